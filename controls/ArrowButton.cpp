/*
 * Paints a flat arrow button and follows the pointer for it. The mouse handlers change two flags,
 * held and hot, and painting reads them: both together give the sunken look, hot alone the raised
 * edge. The triangle is worked out as rectangles one pixel high, their number taken from the font
 * size, and then filled in the colours of the enabled or disabled look.
 */
#include "controls/ArrowButton.h"

#include "platform/graphics/Bevel.h"
#include "platform/graphics/Canvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <algorithm>

using namespace platform;

namespace controls {

namespace {

void FillRows(TCanvas &canvas, const std::vector<TRect> &rows, TColor colour)
{
    canvas.Brush().SetColor(colour);
    for (const TRect &row : rows)
        canvas.FillRect(row);
}

} // namespace

std::vector<TRect> ArrowGlyphRows(const TRect &bounds, TArrowDirection direction, int rows)
{
    // Right and bottom edges are exclusive. With 4 rows in bounds 15 wide and 20 high from (0, 0),
    // base is 7, centre is 4 + 3 = 7 and top is 8. For adUp the first row is then (7, 8, 8, 9),
    // one pixel, and the last (4, 11, 11, 12), the full 7.
    const int base = 2 * rows - 1;
    const int centre = bounds.Left + (bounds.Width() - base) / 2 + rows - 1;
    const int top = bounds.Top + (bounds.Height() - rows) / 2;
    std::vector<TRect> result;
    result.reserve(std::max(rows, 0));
    for (int i = 0; i < rows; ++i) {
        // how far the row reaches to either side of the centre column
        const int reach = direction == adUp ? i : rows - 1 - i;
        result.push_back(Rect(centre - reach, top + i, centre + reach + 1, top + i + 1));
    }
    return result;
}

// A pixel size of 8 gives 4 rows. QFont reports -1 when its size was set in points; the lower
// limit still leaves one row then.
int ArrowGlyphSize(const TFont &font) { return std::max(1, font.ToQFont().pixelSize() / 2); }

TArrowButton::TArrowButton(QWidget *parent, TArrowDirection direction) : TGraphicControl(parent), direction_(direction)
{
    font_.OnChange = [this] { update(); };
}

void TArrowButton::Paint(TCanvas &canvas)
{
    PaintEdge(canvas);
    PaintGlyph(canvas);
}

void TArrowButton::PaintEdge(TCanvas &canvas) const
{
    if (!isEnabled())
        return;
    TRect r = TRect::FromQRect(rect());
    if (ShowsDown())
        DrawBevelFrame(canvas, r, clBtnShadow, clBtnHighlight, 1);
    else if (hot_)
        DrawBevelFrame(canvas, r, clBtnHighlight, clBtnShadow, 1);
}

void TArrowButton::PaintGlyph(TCanvas &canvas) const
{
    TRect bounds = TRect::FromQRect(rect());
    if (ShowsDown())
        bounds.Offset(1, 1);
    const int size = ArrowGlyphSize(font_);
    if (isEnabled()) {
        FillRows(canvas, ArrowGlyphRows(bounds, direction_, size), clBtnText);
        return;
    }
    // disabled: a highlight copy one pixel down and right under a shadow copy
    TRect embossed = bounds;
    embossed.Offset(1, 1);
    FillRows(canvas, ArrowGlyphRows(embossed, direction_, size), clBtnHighlight);
    FillRows(canvas, ArrowGlyphRows(bounds, direction_, size), clBtnShadow);
}

void TArrowButton::SetHot(bool value)
{
    // Mouse moves inside the button arrive here constantly; only a real change costs a repaint.
    if (hot_ == value)
        return;
    hot_ = value;
    update();
}

void TArrowButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        held_ = true;
        hot_ = true;
        // Paints at once instead of scheduling, so the sunken look is on screen before the base
        // class handles the press.
        repaint();
    }
    TGraphicControl::mousePressEvent(event);
}

void TArrowButton::mouseMoveEvent(QMouseEvent *event)
{
    // Qt keeps sending moves here while a mouse button is held, even from outside. Dragging off
    // therefore raises the button while held_ stays set, and dragging back sinks it again.
    SetHot(rect().contains(event->position().toPoint()));
    TGraphicControl::mouseMoveEvent(event);
}

void TArrowButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The left button captured the pointer when it went down here, so its release counts
    // wherever the pointer is; the release of any other button counts only over the button.
    const bool left = event->button() == Qt::LeftButton;
    // The flag is cleared before the base class sees the release, so a handler run from there
    // finds the button already up.
    if (left && held_) {
        held_ = false;
        update();
    }
    if (left || rect().contains(event->position().toPoint()))
        TGraphicControl::mouseReleaseEvent(event);
}

void TArrowButton::enterEvent(QEnterEvent *event)
{
    SetHot(true);
    TGraphicControl::enterEvent(event);
}

void TArrowButton::leaveEvent(QEvent *event)
{
    SetHot(false);
    TGraphicControl::leaveEvent(event);
}

} // namespace controls
