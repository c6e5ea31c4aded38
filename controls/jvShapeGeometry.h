#pragma once

#include "controls/jvShapeTypes.h"

namespace controls {

// The figure box of a shape control and the fractions of it that the figures are built
// from, in the control's own pixels with (0, 0) at its top-left corner. Computed afresh
// at the start of every paint.
struct TShapeGeometry {
    int X0 = 0;
    int Y0 = 0;
    int W = 0;
    int H = 0;
    int S = 0;
    int W2 = 0;
    int W3 = 0;
    int W4 = 0;
    int W8 = 0;
    int W16 = 0;
    int H2 = 0;
    int H3 = 0;
    int H4 = 0;
    int H8 = 0;
    int H16 = 0;
    int R = 0;
    int B = 0;
    bool operator==(const TShapeGeometry &) const = default;
};

// The box inside a pen of penWidth on a control of width × height; the square figures get
// a square box centred in the longer direction. A pen wider than the control gives a box
// of zero or negative size, used as it is.
TShapeGeometry ComputeShapeGeometry(TjvShapeType shape, int width, int height, int penWidth);

} // namespace controls
