#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Control.h"
#include "platform/core/Events.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/core/Rect.h"

#include <QSize>
#include <QString>

class QKeyEvent;

namespace controls {

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TPanelBorderStyle { pbsNone, pbsSingle };

// A plain panel (face, bevels, caption) that publishes its key events, raises OnPaint after
// its own painting and, with WantSpecial, keeps Tab and the arrow keys instead of letting
// them move the focus. Like the platform's panels it is no tab stop and does not take the
// focus on a click; the program gives it the focus when it wants it to have the keys.
class TPanelEx : public platform::TCustomControl {
    Q_OBJECT
public:
    explicit TPanelEx(QWidget *parent);

    platform::TNotifyEvent OnPaint;

    bool WantSpecial() const { return wantSpecial_; }
    void SetWantSpecial(bool value) { wantSpecial_ = value; }

    // Whether the panel keeps a key that would otherwise move the focus.
    bool WantsSpecialKey(int key) const;

    // The canvas of the painting in progress, for OnPaint handlers; null outside painting.
    platform::TCanvas *Canvas() const { return canvas_; }

    // The area inside the window border, in the control's coordinates.
    platform::TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    // The part of the client area that aligned children share: inside the border width and
    // the bevels.
    platform::TRect AlignRect() const;

protected:
    // The panel's settings, which classes built on it set in code.
    platform::TColor Color() const { return color_; }
    void SetColor(platform::TColor value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    TPanelBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TPanelBorderStyle value);
    platform::TFont &Font() { return font_; }

    void SetClientWidth(int value);
    void SetClientHeight(int value);

    // The extent of text in a canvas's initial font, as a panel measures before it has
    // ever painted.
    static QSize InitialTextExtent(const QString &text);

    void Paint(platform::TCanvas &canvas) override;
    bool event(QEvent *event) override;

private:
    // Stores a panel setting and repaints when it changed.
    template <typename T>
    void Store(T &field, const T &value);
    int BorderSize() const { return borderStyle_ == pbsSingle ? 1 : 0; }
    void PaintWindowBorder(platform::TCanvas &canvas) const;
    void PaintFace(platform::TCanvas &canvas) const;
    void PaintCaption(platform::TCanvas &canvas, platform::TRect face) const;
    bool HandleFocusKey(QKeyEvent &event);

    bool wantSpecial_ = false;
    platform::TCanvas *canvas_ = nullptr;
    platform::TColor color_ = platform::clBtnFace;
    QString caption_;
    TPanelBevel bevelOuter_ = bvRaised;
    TPanelBevel bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TPanelBorderStyle borderStyle_ = pbsNone;
    platform::TFont font_;
};

} // namespace controls
