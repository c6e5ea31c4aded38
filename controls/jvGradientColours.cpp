#include "controls/jvGradientColours.h"

using namespace platform;

namespace controls {

TjvGradientColours::TjvGradientColours(TColor start, TColor end)
{
    const TColor from = ColorToRGB(start);
    const TColor to = ColorToRGB(end);
    red_ = GetRValue(from);
    green_ = GetGValue(from);
    blue_ = GetBValue(from);
    deltaRed_ = GetRValue(to) - red_;
    deltaGreen_ = GetGValue(to) - green_;
    deltaBlue_ = GetBValue(to) - blue_;
}

TColor TjvGradientColours::Colour(int i, int n) const
{
    // RGB keeps the low byte of each channel: the sum wraps modulo 256 (MulDiv gives -1
    // for n = 0).
    return RGB(red_ + MulDiv(i, deltaRed_, n), green_ + MulDiv(i, deltaGreen_, n), blue_ + MulDiv(i, deltaBlue_, n));
}

} // namespace controls
