#pragma once

#include "platform/core/Rect.h"

#include <QPointF>
#include <cstdlib>
#include <vector>

// Pixel sets of the canvas's figures as numbers, without a surface: the canvas fills
// them, regions are built from them, and tests check them directly.
namespace platform {

// Columns Left..Right-1 of row Y.
struct TSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
    constexpr bool operator==(const TSpan &) const = default;
};
// Ordered by row, then by column, never overlapping.
using TSpans = std::vector<TSpan>;

// The ellipse inscribed in box (right/bottom exclusive): it touches all four sides and is
// symmetric in both axes. out is replaced.
void EllipseSpans(const TRect &box, TSpans &out);

// A rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse; corner
// sizes are limited to the box, and below 2 give square corners.
void RoundRectSpans(const TRect &box, int cornerWidth, int cornerHeight, TSpans &out);

// The turn between the rays from the centre of box towards start and towards end,
// counter-clockwise from start (y pointing up); equal directions give the whole turn.
// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1) and lies in the wedge when its
// middle does.
class TWedge {
public:
    TWedge(const TRect &box, TPoint start, TPoint end);
    bool Whole() const { return whole_; }
    // Radians, counter-clockwise from 3 o'clock.
    double From() const { return from_; }
    double Sweep() const { return sweep_; }
    QPointF Centre() const { return centre_; }
    bool Contains(int x, int y) const;
    // Where the ray at `angle` from the centre crosses the ellipse about the centre with
    // half axes a and b.
    QPointF Towards(double angle, double a, double b) const;

private:
    double AngleOf(double x, double y) const;
    QPointF centre_;
    double from_ = 0;
    double sweep_ = 0;
    bool whole_ = false;
};

// The ellipse's wedge from the radial towards start counter-clockwise to the radial
// towards end; equal directions give the whole ellipse.
void PieSpans(const TRect &box, TPoint start, TPoint end, TSpans &out);

// A pie whose radials coincide is the whole ellipse with that one radial drawn: its pixels,
// a 1-pixel line from the centre to where the ray towards start crosses the ellipse, both
// ends included. Empty when the radials differ.
void CoincidentRadialSpans(const TRect &box, TPoint start, TPoint end, TSpans &out);

// The 1-pixel outline of the ellipse within the wedge from start to end, both ends included.
void ArcSpans(const TRect &box, TPoint start, TPoint end, TSpans &out);

// The part of the ellipse cut off by the chord between the points where the rays towards
// start and end cross it, on the side of the arc from start counter-clockwise to end; equal
// directions give the whole ellipse.
void ChordSpans(const TRect &box, TPoint start, TPoint end, TSpans &out);

// The pixels in either of a and b; both ordered by row, then by column.
void UniteSpans(const TSpans &a, const TSpans &b, TSpans &out);

// The pixels of `from` that are not in `cut`; both ordered by row, then by column.
void SubtractSpans(const TSpans &from, const TSpans &cut, TSpans &out);

// Splits a figure into its 1-pixel outline (pixels with a left, right, upper or lower
// neighbour outside the figure) and the rest.
void SplitOutline(const TSpans &figure, TSpans &outline, TSpans &inside);

// Calls plot(x, y) for each pixel of the line from `from` towards `to`, the end pixel
// left out, stepping like Bresenham's algorithm.
template <typename Plot>
void ForEachLinePixel(TPoint from, TPoint to, Plot &&plot)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

} // namespace platform
