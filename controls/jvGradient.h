#pragma once

#include "controls/jvShapeTypes.h"
#include "platform/core/Color.h"

namespace platform {
class TCanvas;
}

namespace controls {

// Paints the bands of the pattern over (0, 0) to (width, height); the canvas's clip region
// confines them to the figure. Changes the brush colour and the pen's style and mode, and
// leaves the pen solid and in copy mode.
void PaintGradient(platform::TCanvas &canvas, platform::TColor brushColor, platform::TColor gradientColor,
                   TjvFillDirection direction, int width, int height);

} // namespace controls
