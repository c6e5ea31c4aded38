#pragma once

#include "platform/widgets/Control.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/core/Rect.h"

#include <vector>

class QEnterEvent;
class QMouseEvent;

namespace controls {

enum TArrowDirection { adUp, adDown };

// The rows of a triangle glyph, one fill each, so that it stays crisp at small sizes: `rows`
// rows whose widths grow by two pixels to a base of 2 * rows - 1, centred in bounds, with the
// point at the top for adUp and at the bottom for adDown.
std::vector<platform::TRect> ArrowGlyphRows(const platform::TRect &bounds, TArrowDirection direction, int rows);

// The glyph drawn in a font is as many rows tall as half the font's character height.
int ArrowGlyphSize(const platform::TFont &font);

// A flat speed button showing an up or down arrow. It draws no face of its own: a raised
// edge while the pointer is over it, a sunken edge and the glyph one pixel down and right
// while the left button holds it down, and the embossed glyph of a disabled button.
class TArrowButton : public platform::TGraphicControl {
    Q_OBJECT
public:
    TArrowButton(QWidget *parent, TArrowDirection direction);

    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    platform::TFont &Font() { return font_; }

protected:
    void Paint(platform::TCanvas &canvas) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool ShowsDown() const { return held_ && hot_; }
    void SetHot(bool value);
    void PaintEdge(platform::TCanvas &canvas) const;
    void PaintGlyph(platform::TCanvas &canvas) const;

    TArrowDirection direction_;
    int tag_ = 0;
    platform::TFont font_;
    bool held_ = false; // the left button went down here and has not been released
    bool hot_ = false;  // the pointer is over the button
};

} // namespace controls
