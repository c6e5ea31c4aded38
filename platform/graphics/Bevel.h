#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <array>

namespace platform {

class TCanvas;

// One ring of a bevel frame as four fills: the left column and top row take the
// top-left colour, the right column and bottom row the bottom-right colour (so the
// top-right and bottom-left corner pixels go to the bottom-right colour).
struct TBevelRing {
    TRect Left;
    TRect Top;
    TRect Right;
    TRect Bottom;
};

// Ring i (0 = outermost) of a frame drawn inside r.
TBevelRing BevelRing(const TRect &r, int ring);

// Draws width nested 1-pixel rings inside r and leaves r inset by width; a width of 0
// or less draws nothing and leaves r unchanged.
void DrawBevelFrame(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight, int width);

} // namespace platform
