/*
 * Builds clipping regions from the pixel runs of Raster or directly from Qt shapes, and combines,
 * moves and queries them. The box-based factories first put their corners in order; rounded
 * rectangles and ellipses then go through span lists and FromSpans, while rectangles and polygons
 * become a QRegion at once. Set operations run through CombineRegions, which leaves its operands
 * unchanged and returns a new region.
 */
#include "platform/graphics/Region.h"

#include "platform/graphics/Raster.h"

#include <QPolygon>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Rows with the same columns as the row above are merged into one band, the form
// QRegion keeps its own results in, so that equal pixel sets compare equal.
QRegion FromSpans(const TSpans &spans)
{
    std::vector<QRect> rects;
    rects.reserve(spans.size());
    // Index in rects of the first rectangle of the latest band; that band always reaches to the
    // end of rects.
    std::size_t bandStart = 0;
    std::size_t i = 0;
    while (i < spans.size()) {
        std::size_t rowEnd = i;
        while (rowEnd < spans.size() && spans[rowEnd].Y == spans[i].Y)
            ++rowEnd;
        const std::size_t rowSize = rowEnd - i;
        // A row joins the band if it has as many spans, lies directly below and matches column for
        // column. A 10 x 8 rounded box with 4 x 4 corners gives three rectangles: row 0, rows 1 to
        // 6 and row 7.
        const bool continuesBand = !rects.empty() && rects.size() - bandStart == rowSize
            && rects[bandStart].bottom() + 1 == spans[i].Y
            && std::equal(spans.begin() + std::ptrdiff_t(i), spans.begin() + std::ptrdiff_t(rowEnd),
                          rects.begin() + std::ptrdiff_t(bandStart), [](const TSpan &s, const QRect &r) {
                              // QRect's right edge is inclusive, the span's is exclusive.
                              return s.Left == r.left() && s.Right == r.right() + 1;
                          });
        if (continuesBand) {
            for (std::size_t k = bandStart; k < rects.size(); ++k)
                rects[k].setBottom(spans[i].Y);
        } else {
            bandStart = rects.size();
            for (std::size_t k = i; k < rowEnd; ++k)
                rects.emplace_back(spans[k].Left, spans[k].Y, spans[k].Right - spans[k].Left, 1);
        }
        i = rowEnd;
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

// Lets callers pass opposite corners in any order: (5, 7) and (2, 3) give the box from (2, 3) to
// (5, 7).
TRect Normalised(int x1, int y1, int x2, int y2)
{
    return Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

} // namespace

TRegion TRegion::Rectangle(int x1, int y1, int x2, int y2)
{
    const TRect r = Normalised(x1, y1, x2, y2);
    return r.IsEmpty() ? TRegion() : TRegion(QRegion(r.ToQRect()));
}

TRegion TRegion::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    TSpans spans;
    RoundRectSpans(Normalised(x1, y1, x2, y2), cornerWidth, cornerHeight, spans);
    return TRegion(FromSpans(spans));
}

TRegion TRegion::Ellipse(int x1, int y1, int x2, int y2)
{
    TSpans spans;
    EllipseSpans(Normalised(x1, y1, x2, y2), spans);
    return TRegion(FromSpans(spans));
}

TRegion TRegion::Polygon(std::span<const TPoint> points, TPolyFillMode mode)
{
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    // Any mode other than pfWinding is filled by the even-odd rule.
    return TRegion(QRegion(polygon, mode == pfWinding ? Qt::WindingFill : Qt::OddEvenFill));
}

QRegion CombineRegions(const QRegion &a, const QRegion &b, TRegionOp op)
{
    switch (op) {
    case rgnAnd:
        return a.intersected(b);
    case rgnOr:
        return a.united(b);
    case rgnXor:
        return a.xored(b);
    case rgnDiff:
        return a.subtracted(b);
    }
    // Reached with a value outside the enum: a comes back unchanged.
    return a;
}

// The result is complete before it is assigned, so other may be this same region; rgnXor and
// rgnDiff then leave it empty.
void TRegion::Combine(const TRegion &other, TRegionOp op) { region_ = CombineRegions(region_, other.region_, op); }

TRegion TRegion::Combined(const TRegion &a, const TRegion &b, TRegionOp op)
{
    TRegion result = a;
    result.Combine(b, op);
    return result;
}

void TRegion::Offset(int dx, int dy) { region_.translate(dx, dy); }

bool TRegion::Contains(int x, int y) const { return region_.contains(QPoint(x, y)); }

bool TRegion::IsEmpty() const { return region_.isEmpty(); }

TRect TRegion::Bounds() const
{
    return region_.isEmpty() ? TRect() : TRect::FromQRect(region_.boundingRect());
}

} // namespace platform
