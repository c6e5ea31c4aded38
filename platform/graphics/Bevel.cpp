/*
 * Draws a bevel as nested one-pixel rings, working out the four strips of a ring apart from
 * filling them. The frame's rectangle stays unchanged during the loop, because each ring is
 * counted from the outer edge; it shrinks once at the end.
 */
#include "platform/graphics/Bevel.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include <algorithm>

namespace platform {

// For r = 0,0,10,8 and ring 1 the left column spans rows 1 to 5, the top row columns 1 to 7, the
// right column is 8 and the bottom row 6.
TBevelRing BevelRing(const TRect &r, int ring)
{
    const int left = r.Left + ring;
    const int top = r.Top + ring;
    const int right = r.Right - 1 - ring;  // the ring's last column
    const int bottom = r.Bottom - 1 - ring; // and its last row
    // Ranges whose end lies before their start are empty, never inverted.
    return TBevelRing{
        Rect(left, top, left + 1, std::max(bottom, top)),
        Rect(left, top, std::max(right, left), top + 1),
        Rect(right, top, right + 1, std::max(bottom + 1, top)),
        Rect(left, bottom, std::max(right + 1, left), bottom + 1),
    };
}

void DrawBevelFrame(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight, int width)
{
    if (width <= 0)
        return;
    const TCanvasStateGuard guard(canvas);
    TBrush &brush = canvas.Brush();
    for (int ring = 0; ring < width; ++ring) {
        const TBevelRing pixels = BevelRing(r, ring);
        brush.SetColor(topLeft);
        canvas.FillRect(pixels.Left);
        canvas.FillRect(pixels.Top);
        brush.SetColor(bottomRight);
        canvas.FillRect(pixels.Right);
        canvas.FillRect(pixels.Bottom);
    }
    r.Inset(width);
}

} // namespace platform
