/*
 * Draws a figure into the box that FigureBox computes from the control's size and pen width, and
 * repaints when the shape, pen or brush changes.
 */
#include "platform/widgets/Shape.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>

namespace platform {

TShape::TShape(QWidget *parent) : TGraphicControl(parent)
{
    resize(65, 65);
    pen_.OnChange = [this] { update(); };
    brush_.OnChange = [this] { update(); };
}

void TShape::SetShape(TShapeType value)
{
    if (value == shape_)
        return;
    shape_ = value;
    update();
}

TRect TShape::FigureBox(TShapeType shape, int width, int height, int penWidth)
{
    // Half a wide pen falls outside the box, so the box is inset to keep the line within the
    // control: width 65 with pen 3 gives 1 to 64.
    int x = penWidth / 2;
    int y = x;
    int w = width - penWidth + 1;
    int h = height - penWidth + 1;
    // A pen of 0 gets the same box as a pen of 1.
    if (penWidth == 0) {
        --w;
        --h;
    }
    const int s = std::min(w, h);
    // These figures take the shorter side and are centred: 100 by 60 with pen 1 gives left 20,
    // right 80.
    if (shape == stSquare || shape == stRoundSquare || shape == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    return {x, y, x + w, y + h};
}

void TShape::Paint(TCanvas &canvas)
{
    canvas.Pen().Assign(pen_);
    canvas.Brush().Assign(brush_);
    const TRect box = FigureBox(shape_, width(), height(), pen_.Width());
    const int corner = std::min(box.Width(), box.Height()) / 4;
    switch (shape_) {
    case stRectangle:
    case stSquare: canvas.Rectangle(box); break;
    case stRoundRect:
    case stRoundSquare: canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner); break;
    case stEllipse:
    case stCircle: canvas.Ellipse(box); break;
    }
}

} // namespace platform
