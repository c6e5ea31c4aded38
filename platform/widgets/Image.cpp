/*
 * Draws the control's picture in Paint and asks for a repaint whenever the picture reports a
 * change through OnChange or SetStretch really switches the scaling.
 */
#include "platform/widgets/Image.h"

namespace platform {

TImage::TImage(QWidget *parent) : TGraphicControl(parent)
{
    resize(105, 105);
    picture_.OnChange = [this] { update(); };
}

void TImage::SetStretch(bool value)
{
    if (value == stretch_)
        return;
    stretch_ = value;
    update();
}

void TImage::Paint(TCanvas &canvas)
{
    if (picture_.IsEmpty())
        return;
    if (stretch_)
        picture_.StretchDraw(canvas, {0, 0, width(), height()});
    else
        picture_.Draw(canvas, 0, 0);
}

} // namespace platform
