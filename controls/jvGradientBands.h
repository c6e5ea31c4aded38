#pragma once

#include "controls/jvShapeTypes.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace controls {

// How a band is painted: Fill without the pen, the figures with a clear pen (so that only
// their inside is filled, one pixel short on the right and bottom).
enum class TjvBandKind : std::uint8_t { Fill, Rectangle, Ellipse, RoundRect, Polygon };

// One piece of a gradient in one solid colour. Several pieces may share a band index.
struct TjvGradientBand {
    static constexpr int maxPoints = 8;

    TjvBandKind Kind = TjvBandKind::Fill;
    int Index = 0;
    platform::TColor Colour = platform::clBlack;
    // Fill and the figures: the box as computed, right and bottom excluded, possibly inverted.
    platform::TRect Box;
    int CornerWidth = 0;
    int CornerHeight = 0;
    // Polygon: the first PointCount vertices, in order.
    std::array<platform::TPoint, maxPoints> Points{};
    int PointCount = 0;

    std::span<const platform::TPoint> Vertices() const { return {Points.data(), std::size_t(PointCount)}; }
};

// What a pattern does at a control size: band indices 0 .. Bands - 1 coloured over Steps
// steps, which end it starts from, and whether its figures need a clear pen.
struct TjvPatternRule {
    int Bands = 0;
    int Steps = 0;
    bool SwapColours = false;
    bool ClearPen = false;
};

// The rule of a pattern; a value beyond the last pattern has no bands.
TjvPatternRule PatternRule(TjvFillDirection direction, int width, int height);

// Every piece of the pattern over a width x height control, in painting order. The start
// colour is brushColor (gradientColor for the patterns that swap their ends).
std::vector<TjvGradientBand> GradientBands(TjvFillDirection direction, platform::TColor brushColor,
                                           platform::TColor gradientColor, int width, int height);

} // namespace controls
