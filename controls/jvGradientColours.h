#pragma once

#include "platform/core/Color.h"

namespace controls {

// The two ends of a shape gradient and the colours of the bands between them.
class TjvGradientColours {
public:
    // System colours are resolved to their current RGB value.
    TjvGradientColours(platform::TColor start, platform::TColor end);

    // Band i of n steps: each channel is start + MulDiv(i, end - start, n), wrapped to a
    // byte, so that i = 0 gives the start colour and i = n the end colour.
    platform::TColor Colour(int i, int n) const;

private:
    int red_;
    int green_;
    int blue_;
    int deltaRed_;
    int deltaGreen_;
    int deltaBlue_;
};

} // namespace controls
