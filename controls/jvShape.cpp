/*
 * Keeps the settings of a figure control and turns them into a paint. A setter returns at once on
 * an unchanged value; otherwise it stores the value and invalidates, and the gradient setters go
 * on to repaint directly. A paint copies the own pen and brush to the canvas, computes the
 * geometry from the size and pen width, and draws the shape's figure plan. With a gradient, the
 * plan's clip terms bound the bands and the figures follow as outlines. The caption or the owner's
 * handler comes last, so it lands on top.
 */
#include "controls/jvShape.h"

#include "controls/jvGradient.h"
#include "controls/jvShapeCaption.h"
#include "controls/jvShapeFigures.h"
#include "platform/graphics/Canvas.h"

using namespace platform;

namespace controls {

namespace {

constexpr int defaultSize = 65;

// Makes the canvas of a paint available to the owner's draw event for the paint's duration.
class TPaintCanvasScope {
public:
    // slot_ refers to the control's own pointer, so the destructor clears that pointer however
    // Paint is left, an exception included.
    TPaintCanvasScope(TCanvas *&slot, TCanvas &canvas) : slot_(slot) { slot_ = &canvas; }
    ~TPaintCanvasScope() { slot_ = nullptr; }
    TPaintCanvasScope(const TPaintCanvasScope &) = delete;
    TPaintCanvasScope &operator=(const TPaintCanvasScope &) = delete;

private:
    TCanvas *&slot_;
};

} // namespace

TjvShape::TjvShape(QWidget *parent) : TGraphicControl(parent)
{
    resize(defaultSize, defaultSize);
    pen_.OnChange = [this] { StyleChanged(); };
    brush_.OnChange = [this] { StyleChanged(); };
    font_.OnChange = [this] { update(); };
}

void TjvShape::SetShape(TjvShapeType value)
{
    if (shape_ == value)
        return;
    shape_ = value;
    update();
}

void TjvShape::SetCaption(const QString &value)
{
    if (caption_ == value)
        return;
    caption_ = value;
    update();
}

void TjvShape::SetCaptionAngle(int value)
{
    if (captionAngle_ == value)
        return;
    captionAngle_ = value;
    update();
}

void TjvShape::SetCaptionY(int value)
{
    if (captionY_ == value)
        return;
    captionY_ = value;
    update();
}

void TjvShape::SetCaptionX(int value)
{
    if (captionX_ == value)
        return;
    captionX_ = value;
    update();
}

void TjvShape::SetCaptionCentered(bool value)
{
    if (captionCentered_ == value)
        return;
    captionCentered_ = value;
    update();
}

void TjvShape::SetByUser(bool value)
{
    if (byUser_ == value)
        return;
    byUser_ = value;
    update();
}

void TjvShape::SetFillDirection(TjvFillDirection value)
{
    if (fillDirection_ == value)
        return;
    fillDirection_ = value;
    RepaintAtOnce();
}

void TjvShape::SetGradientColor(TColor value)
{
    if (gradientColor_ == value)
        return;
    gradientColor_ = value;
    RepaintAtOnce();
}

void TjvShape::SetGradient(bool value)
{
    if (gradient_ == value)
        return;
    gradient_ = value;
    RepaintAtOnce();
}

void TjvShape::StyleChanged() { update(); }

void TjvShape::RepaintAtOnce()
{
    update();
    repaint();
}

void TjvShape::Paint(TCanvas &canvas)
{
    const TPaintCanvasScope scope(paintCanvas_, canvas);
    canvas.Pen().Assign(pen_);
    canvas.Brush().Assign(brush_);
    // The pen width is read from the canvas, so the Assign above has to come first.
    const TShapeGeometry g = ComputeShapeGeometry(shape_, width(), height(), canvas.Pen().Width());
    DrawShape(canvas, g);
    if (byUser_)
        DoUserDraw();
    else
        DrawShapeCaption(canvas, {caption_, captionX_, captionY_, captionCentered_, captionAngle_}, font_, width(),
                         height(), g);
}

void TjvShape::DrawShape(TCanvas &canvas, const TShapeGeometry &g)
{
    const TFigurePlan plan = FigurePlan(shape_, g);
    // A shape value past the dispatch table gives an empty plan: no gradient and no outline, but
    // Paint still goes on to the caption.
    if (plan.Figures.empty())
        return;
    if (gradient_) {
        FillWithGradient(canvas, ClipRegion(plan.Clip));
        // Only the outlines go over the gradient; holes show what lies behind the control.
        canvas.Brush().SetStyle(bsClear);
        // PaintGradient works on this same canvas, so the pen is set from pen_ again before the
        // outlines.
        canvas.Pen().SetColor(pen_.Color());
        canvas.Pen().SetWidth(pen_.Width());
        canvas.Pen().SetStyle(pen_.Style());
    }
    for (const TFigure &figure : plan.Figures)
        DrawFigure(canvas, figure);
}

void TjvShape::FillWithGradient(TCanvas &canvas, const TRegion &figureRegion)
{
    // Replaces the style copied from brush_, so a hatched or clear own brush does not carry over
    // to the bands.
    canvas.Brush().SetStyle(bsSolid);
    // The canvas takes clip regions in its parent's coordinates: the figure's region moves by
    // the control's left and top.
    TRegion clip = figureRegion;
    clip.Offset(canvas.DeviceOrigin().x(), canvas.DeviceOrigin().y());
    canvas.SelectClipRgn(&clip);
    PaintGradient(canvas, brush_.Color(), gradientColor_, fillDirection_, width(), height());
    // Lifting the clip here keeps the outlines and the caption from being cut to the figure's
    // region.
    canvas.SelectClipRgn(nullptr);
}

void TjvShape::DoUserDraw() { platform::Fire(onUserDraw, this); }

} // namespace controls
