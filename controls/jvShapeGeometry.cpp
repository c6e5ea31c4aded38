#include "controls/jvShapeGeometry.h"

namespace controls {

namespace {

bool IsSquareShape(TjvShapeType shape)
{
    return shape == jstSquare || shape == jstRoundSquare || shape == jstCircle;
}

} // namespace

TShapeGeometry ComputeShapeGeometry(TjvShapeType shape, int width, int height, int penWidth)
{
    TShapeGeometry g;
    g.X0 = penWidth / 2;
    g.Y0 = g.X0;
    g.W = width - penWidth + 1;
    g.H = height - penWidth + 1;
    // A pen of width 0 still draws one pixel, so it takes the box of a 1-pixel pen.
    if (penWidth == 0) {
        --g.W;
        --g.H;
    }
    g.S = g.W < g.H ? g.W : g.H;
    if (IsSquareShape(shape)) {
        g.X0 += (g.W - g.S) / 2;
        g.Y0 += (g.H - g.S) / 2;
        g.W = g.S;
        g.H = g.S;
    }
    g.W2 = g.W / 2;
    g.W3 = g.W / 3;
    g.W4 = g.W / 4;
    g.W8 = g.W / 8;
    g.W16 = g.W / 16;
    g.H2 = g.H / 2;
    g.H3 = g.H / 3;
    g.H4 = g.H / 4;
    g.H8 = g.H / 8;
    g.H16 = g.H / 16;
    g.R = g.X0 + g.W - 1;
    g.B = g.Y0 + g.H - 1;
    return g;
}

} // namespace controls
