// The painter's regions and clipping: regions in logical units become target pixels, and
// every clip combines into the device context's clip region.
#include "platform/pictures/metafile/MetafilePainter.h"

#include "platform/graphics/CompositionScope.h"
#include "platform/pictures/metafile/MetafileRegion.h"

#include <QPainter>
#include <cmath>

namespace platform {

QRegion TMetafilePainter::TargetRegion(const QList<QRectF> &logicalRects) const
{
    std::vector<QRegion> parts;
    parts.reserve(std::size_t(logicalRects.size()));
    for (const QRectF &r : logicalRects)
        parts.push_back(TargetRegion(r));
    return UniteAll(std::move(parts));
}

void TMetafilePainter::PaintRegion(const QList<QRectF> &rects)
{
    // Inside a path bracket nothing is painted, and the region does not join the path either.
    if (collecting_)
        return;
    QPainterPath area;
    area.addRegion(TargetRegion(rects));
    Draw(area, true, false);
}

void TMetafilePainter::FillRegion(const QList<QRectF> &rects, const TMetafileBrush &brush)
{
    // PaintRegion takes no brush, so the given one stands in the device context during the call.
    // The old one must go back, or later figures would be filled with it.
    const TMetafileBrush current = dc_.Brush;
    dc_.Brush = brush;
    PaintRegion(rects);
    dc_.Brush = current;
}

void TMetafilePainter::FrameRegion(const QList<QRectF> &rects, const TMetafileBrush &brush, QSizeF frame)
{
    // The frame is what the region loses when it shrinks by the frame's size on each side.
    const QTransform t = ToTarget();
    // Measuring a mapped line leaves out the translation and holds under rotation too. A frame
    // that rounds to 0 pixels, say 0.3, still gets 1.
    const int across = std::max(1, int(std::lround(t.map(QLineF(0, 0, frame.width(), 0)).length())));
    const int down = std::max(1, int(std::lround(t.map(QLineF(0, 0, 0, frame.height())).length())));
    const QRegion region = TargetRegion(rects);
    // A pixel stays in inner only if the region also holds the pixels that far to its left, right,
    // top and bottom. For columns 0 to 9 and across 2, the shifted copies cover 2 to 11 and -2 to
    // 7, so inner keeps 2 to 7 and the frame is columns 0, 1, 8 and 9.
    const QRegion inner = region.intersected(region.translated(across, 0))
                              .intersected(region.translated(-across, 0))
                              .intersected(region.translated(0, down))
                              .intersected(region.translated(0, -down));
    if (collecting_)
        return;
    QPainterPath area;
    area.addRegion(region.subtracted(inner));
    const TMetafileBrush current = dc_.Brush;
    dc_.Brush = brush;
    Draw(area, true, false);
    dc_.Brush = current;
}

void TMetafilePainter::InvertRegion(const QList<QRectF> &rects)
{
    if (collecting_)
        return;
    QPainterPath area;
    area.addRegion(TargetRegion(rects));
    ApplyClip();
    // This mode inverts the destination whatever the source, so the white below does not show.
    const TCompositionScope invert(painter_, QPainter::RasterOp_NotDestination);
    painter_.fillPath(area, Qt::white);
}

void TMetafilePainter::SelectClipRegion(const QList<QRectF> &rects)
{
    // An empty list does not remove the clip here, as it does in SelectClip: a clip is set in any
    // case.
    CombineClip(TargetRegion(rects), kRgnCopy);
}

// ---- clipping

QRegion TMetafilePainter::TargetRegion(const QRectF &logicalBox) const
{
    const QTransform t = ToTarget();
    const QRectF box = logicalBox.normalized();
    // Without rotation or shear the box stays a rectangle and maps straight to pixels; otherwise
    // its four corners go through RegionOf as a polygon.
    if (!t.isRotating())
        return QRegion(PixelRect(t.mapRect(box)));
    QPainterPath path;
    path.addPolygon(t.map(QPolygonF(box)));
    return RegionOf(path);
}

QRegion TMetafilePainter::RegionOf(QPainterPath target) const
{
    // A region of a polygon costs memory for every row it spans: what lies beyond the
    // device is cut off first.
    if (!regionLimit_.contains(target.boundingRect())) {
        QPainterPath limit;
        limit.addRect(regionLimit_);
        target = target.intersected(limit);
    }
    const Qt::FillRule rule = target.fillRule();
    QRegion region;
    for (const QPolygonF &polygon : target.toFillPolygons()) {
        const QRegion part(polygon.toPolygon(), rule);
        // Polygons add up under the winding rule; under the odd-even rule an area covered twice
        // cancels out, which keeps holes open.
        region = rule == Qt::WindingFill ? region.united(part) : region.xored(part);
    }
    return region;
}

void TMetafilePainter::CombineClip(const QRegion &region, int mode)
{
    if (mode == kRgnCopy)
        dc_.Clip = region;
    else if (mode >= rgnAnd && mode <= rgnDiff)
        dc_.Clip = CombineRegions(dc_.Clip ? *dc_.Clip : UnclippedRegion(), region, TRegionOp(mode));
}

void TMetafilePainter::IntersectClip(const QRectF &box)
{
    CombineClip(TargetRegion(box), rgnAnd);
}

void TMetafilePainter::ExcludeClip(const QRectF &box)
{
    CombineClip(TargetRegion(box), rgnDiff);
}

void TMetafilePainter::OffsetClip(QPointF offset)
{
    if (!dc_.Clip)
        return;
    const QTransform t = ToTarget();
    // Subtracting the mapped origin leaves only the movement: at scale 2 with a translation of
    // 100, an offset of 5 gives 110 - 100 = 10 pixels.
    const QPointF moved = t.map(offset) - t.map(QPointF(0, 0));
    dc_.Clip->translate(int(std::lround(moved.x())), int(std::lround(moved.y())));
}

void TMetafilePainter::SelectClip(const QList<QRectF> &deviceRects, int mode)
{
    if (deviceRects.isEmpty() && mode == kRgnCopy) {
        dc_.Clip.reset();
        return;
    }
    std::vector<QRegion> parts;
    parts.reserve(std::size_t(deviceRects.size()));
    for (const QRectF &r : deviceRects)
        parts.emplace_back(PixelRect(deviceToTarget_.mapRect(r.normalized())));
    CombineClip(UniteAll(std::move(parts)), mode);
}

void TMetafilePainter::SelectClipPath(int mode)
{
    path_.setFillRule(dc_.WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
    // The path is already in target units, so it is not mapped again.
    CombineClip(RegionOf(path_), mode);
    AbortPath();
}

void TMetafilePainter::ApplyClip()
{
    if (dc_.Clip) {
        // Setting the region replaces the painter's clip, so the base clip must be intersected
        // after it; the other way round it would be lost.
        painter_.setClipRegion(*dc_.Clip);
        if (baseClipped_)
            painter_.setClipPath(baseClip_, Qt::IntersectClip);
    } else if (baseClipped_) {
        painter_.setClipPath(baseClip_);
    } else {
        painter_.setClipping(false);
    }
}

} // namespace platform
