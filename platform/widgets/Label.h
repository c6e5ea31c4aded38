#pragma once

#include "platform/widgets/Control.h"
#include "platform/graphics/GraphicsObjects.h"

namespace platform {

// A line of text. With AutoSize it takes the size of its text whenever the text or the font
// changes; a transparent label draws only its text, otherwise it fills itself with Color,
// which follows the parent's colour until it is set.
// "&" underlines the next letter, as in every caption.
class TLabel : public TGraphicControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);
    TFont &Font() { return font_; }
    const TFont &Font() const { return font_; }
    TColor Color() const;
    void SetColor(TColor value);
    bool ParentColor() const { return parentColor_; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

protected:
    void Paint(TCanvas &canvas) override;

private:
    void AdjustSize();

    QString caption_;
    TFont font_;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    bool transparent_ = false;
    bool autoSize_ = true;
};

} // namespace platform
