// The painter's bitmap transfers: block transfers by ternary raster operation, masked and
// blended transfers, and the fills of the operations that read no source.
#include "platform/pictures/metafile/MetafilePainter.h"

#include "platform/graphics/CompositionScope.h"
#include "platform/graphics/GdiTables.h"
#include "platform/pictures/metafile/MetafileRegion.h"
#include "platform/pictures/metafile/MetafileStretch.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A mask that breaks into more runs than this is not followed.
constexpr std::size_t kMaxMaskRuns = 1 << 16;

} // namespace

QTransform TMetafilePainter::SourceToLogical(const QRectF &source, const QRectF &dest)
{
    const double scaleX = dest.width() / source.width();
    const double scaleY = dest.height() / source.height();
    return QTransform(scaleX, 0, 0, scaleY, dest.left() - source.left() * scaleX, dest.top() - source.top() * scaleY);
}

void TMetafilePainter::Bitmap(const QRectF &dest, const TMetafileBitmap &bitmap, const QRectF &rows, quint32 rop)
{
    const QRectF source = bitmap.Source(rows);
    if (!UsesSource(RopCode(rop))) {
        PatternBlt(dest, rop);
        return;
    }
    if (Transferable(bitmap, source))
        Transfer(SourceToLogical(source, dest), bitmap.Image(), source, RopCode(rop));
}

void TMetafilePainter::MaskedBitmap(const QPolygonF &corners, const TMetafileBitmap &bitmap, const QRectF &rows,
                                    const TMetafileBitmap &mask, QPointF maskOrigin, quint32 rop4)
{
    const QRectF source = bitmap.Source(rows);
    if (corners.size() != 3 || !Transferable(bitmap, source))
        return;
    // The corners take the source's top left, top right and bottom left.
    const QPointF across = (corners[1] - corners[0]) / source.width();
    const QPointF down = (corners[2] - corners[0]) / source.height();
    const QTransform sourceToLogical =
        QTransform::fromTranslate(-source.left(), -source.top())
        * QTransform(across.x(), across.y(), down.x(), down.y(), corners[0].x(), corners[0].y());
    const quint8 foreground = RopCode(rop4);
    if (mask.Image().isNull()) {
        Transfer(sourceToLogical, bitmap.Image(), source, foreground);
        return;
    }
    // Where the mask's bits are set the foreground operation applies, elsewhere the
    // background one (the rop's high byte).
    const quint8 background = BackgroundRopCode(rop4);
    const QRegion set = MaskRegion(sourceToLogical, source, mask, mask.Source(QRectF(maskOrigin, rows.size())));
    const std::optional<QRegion> clip = dc_.Clip;
    const QRegion all = clip ? *clip : UnclippedRegion();
    const std::pair<quint8, QRegion> parts[] = {{foreground, all.intersected(set)}, {background, all.subtracted(set)}};
    for (const auto &[code, part] : parts) {
        if (code == RopCode(DSTCOPY))
            continue;
        dc_.Clip = part;
        Transfer(sourceToLogical, bitmap.Image(), source, code);
    }
    dc_.Clip = clip;
}

void TMetafilePainter::AlphaBlend(const QRectF &dest, const TMetafileBitmap &bitmap, const QRectF &rows,
                                  int constantAlpha, bool sourceAlpha)
{
    const QRectF source = bitmap.Source(rows);
    if (!Transferable(bitmap, source))
        return;
    // Per-pixel alpha comes premultiplied; without it the bitmap is opaque.
    QImage image = bitmap.Image().convertToFormat(sourceAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (sourceAlpha)
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    painter_.setOpacity(std::clamp(constantAlpha, 0, 255) / 255.0);
    Transfer(SourceToLogical(source, dest), image, source, RopCode(SRCCOPY));
    painter_.setOpacity(1);
}

bool TMetafilePainter::Transferable(const TMetafileBitmap &bitmap, const QRectF &source) const
{
    return !collecting_ && !bitmap.Image().isNull() && source.width() != 0 && source.height() != 0;
}

void TMetafilePainter::Transfer(QTransform sourceToLogical, QImage image, QRectF source, quint8 code)
{
    if (!UsesSource(code)) {
        QPainterPath area;
        area.addRect(source);
        FillByRop(sourceToLogical.map(area), code);
        return;
    }
    ShrinkByStretchMode(image, source, sourceToLogical);
    ApplyClip();
    const TCompositionScope rop(painter_, SourceRopMode(code).value_or(QPainter::CompositionMode_SourceOver));
    painter_.setWorldTransform(sourceToLogical * ToTarget() * base_);
    painter_.drawImage(source, image, source);
    painter_.setWorldTransform(base_);
}

QRegion TMetafilePainter::MaskRegion(const QTransform &sourceToLogical, const QRectF &source,
                                     const TMetafileBitmap &mask, const QRectF &maskArea) const
{
    // Runs of light mask pixels, row by row, placed over the source pixels they stand for.
    const QImage &bits = mask.Image();
    const QRect area = maskArea.toRect() & bits.rect();
    const QPointF shift = source.topLeft() - maskArea.topLeft();
    std::vector<QRectF> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int start = -1;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            const bool set = x <= area.right() && qGray(bits.pixel(x, y)) >= 128;
            if (set && start < 0)
                start = x;
            else if (!set && start >= 0) {
                runs.emplace_back(QRectF(start, y, x - start, 1).translated(shift));
                start = -1;
            }
        }
        // A mask of finer grain than this is noise, or an attack on the region's memory:
        // it is taken as set everywhere.
        if (runs.size() > kMaxMaskRuns)
            return UnclippedRegion();
    }
    const QTransform toTarget = sourceToLogical * ToTarget();
    if (!toTarget.isRotating()) {
        std::vector<QRegion> parts;
        parts.reserve(runs.size());
        for (const QRectF &run : runs)
            parts.emplace_back(PixelRect(toTarget.mapRect(run)));
        return UniteAll(std::move(parts));
    }
    QPainterPath path;
    for (const QRectF &run : runs)
        path.addRect(run);
    return RegionOf(toTarget.map(path));
}

void TMetafilePainter::ShrinkByStretchMode(QImage &image, QRectF &source, QTransform &sourceToLogical) const
{
    // Drawing by nearest pixel is what the nearest-pixel mode asks for, and what any mode
    // does where the bitmap grows; a turned bitmap is left to the toolkit.
    const QTransform toTarget = sourceToLogical * ToTarget();
    if (dc_.StretchMode == smColorOnColor || toTarget.isRotating())
        return;
    const QRect pixels = source.toRect();
    if (QRectF(pixels) != source || !image.rect().contains(pixels))
        return;
    const QRectF onTarget = toTarget.mapRect(source);
    const QSize size(std::min<int>(pixels.width(), std::max(1, int(std::lround(onTarget.width())))),
                     std::min<int>(pixels.height(), std::max(1, int(std::lround(onTarget.height())))));
    if (size == pixels.size())
        return;
    image = ShrinkBitmap(image.copy(pixels), size, dc_.StretchMode);
    // The shrunk image stands for the whole source.
    sourceToLogical = QTransform::fromScale(source.width() / size.width(), source.height() / size.height())
                      * QTransform::fromTranslate(source.left(), source.top()) * sourceToLogical;
    source = QRectF(QPointF(0, 0), QSizeF(size));
}

void TMetafilePainter::PatternBlt(const QRectF &dest, quint32 rop)
{
    QPainterPath area;
    area.addRect(dest.normalized());
    FillByRop(area, RopCode(rop));
}

void TMetafilePainter::FillByRop(const QPainterPath &logicalArea, quint8 code)
{
    const std::optional<TPatternRop> rop = PatternRop(code);
    // A clear brush copies nothing.
    if (collecting_ || !rop || (code == RopCode(PATCOPY) && dc_.Brush.Style == BS_NULL))
        return;
    ApplyClip();
    const TCompositionScope scope(painter_, rop->Mode);
    painter_.fillPath(ToTarget().map(logicalArea), rop->Colour ? QBrush(*rop->Colour) : MakeBrush());
}

} // namespace platform
