#pragma once

#include "platform/core/Rect.h"

#include <QRegion>
#include <span>

namespace platform {

// How a polygon that crosses itself is filled: alternate (even-odd) or winding (non-zero).
enum TPolyFillMode { pfAlternate = 1, pfWinding = 2 };

enum TRegionOp { rgnAnd = 1, rgnOr, rgnXor, rgnDiff };

// a op b: the rule of the canvas's regions and of the metafiles' clip alike.
QRegion CombineRegions(const QRegion &a, const QRegion &b, TRegionOp op);

// A set of pixels for clipping, built from the same pixel rules as the canvas's figures:
// boxes are right/bottom exclusive, and a polygon region covers exactly the pixels that
// the canvas's polygon fill paints.
class TRegion {
public:
    TRegion() = default;

    static TRegion Rectangle(int x1, int y1, int x2, int y2);
    static TRegion RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    static TRegion Ellipse(int x1, int y1, int x2, int y2);
    static TRegion Polygon(std::span<const TPoint> points, TPolyFillMode mode);

    // this := this op other.
    void Combine(const TRegion &other, TRegionOp op);
    static TRegion Combined(const TRegion &a, const TRegion &b, TRegionOp op);
    void Offset(int dx, int dy);

    bool Contains(int x, int y) const;
    bool IsEmpty() const;
    TRect Bounds() const;
    bool operator==(const TRegion &other) const { return region_ == other.region_; }

    const QRegion &ToQRegion() const { return region_; }

private:
    explicit TRegion(QRegion region) : region_(std::move(region)) {}
    QRegion region_;
};

} // namespace platform
