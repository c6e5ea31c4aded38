/*
 * Takes copies of the canvas's drawing state on construction and writes them back in the
 * destructor, so the canvas must outlive the guard.
 */
#include "platform/graphics/CanvasStateGuard.h"

namespace platform {

TCanvasStateGuard::TCanvasStateGuard(TCanvas &canvas)
    : canvas_(canvas), bkMode_(canvas.BkMode()), bkColor_(canvas.BkColor()), penPos_(canvas.PenPos())
{
    pen_.Assign(canvas.Pen());
    brush_.Assign(canvas.Brush());
    font_.Assign(canvas.Font());
    // No clip region leaves clip_ empty, which the destructor hands back as a null region.
    if (const TRegion *clip = canvas.ClipRgn())
        clip_ = *clip;
}

TCanvasStateGuard::~TCanvasStateGuard()
{
    canvas_.Pen().Assign(pen_);
    // The brush first: setting it moves the background with it.
    canvas_.Brush().Assign(brush_);
    canvas_.SetBkMode(bkMode_);
    canvas_.SetBkColor(bkColor_);
    canvas_.Font().Assign(font_);
    canvas_.SelectClipRgn(clip_ ? &*clip_ : nullptr);
    canvas_.MoveTo(penPos_.x(), penPos_.y());
}

} // namespace platform
