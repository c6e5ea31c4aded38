#include "platform/pictures/metafile/MetafilePainter.h"

#include "platform/graphics/CompositionScope.h"
#include "platform/graphics/GdiTables.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/pictures/metafile/MetafileText.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int kMaxSaveDepth = 1024;
// Far outside any target, the extent of "no clip" when a clip is first combined.
constexpr int kUnclippedExtent = 1 << 22;
// Text taller or wider than this many device sizes is not drawn.
constexpr double kMaxTextToTarget = 8;
constexpr double kDefaultFontPixels = 12;

constexpr quint32 PS_STYLE_MASK = 0x0F;
constexpr quint32 PS_USERSTYLE = 7;
constexpr quint32 PS_ALTERNATE = 8;
constexpr quint32 PS_ENDCAP_SQUARE = 0x0100;
constexpr quint32 PS_ENDCAP_FLAT = 0x0200;
constexpr quint32 PS_JOIN_BEVEL = 0x1000;
constexpr quint32 PS_JOIN_MITER = 0x2000;
constexpr quint32 PS_ENDCAP_MASK = 0x0F00;
constexpr quint32 PS_JOIN_MASK = 0xF000;

constexpr quint32 TA_UPDATECP = 1;

// A dash pattern as the toolkit's pens take it.
QList<qreal> DashList(std::span<const int> dashes) { return QList<qreal>(dashes.begin(), dashes.end()); }

QRegion UnclippedRegion()
{
    return QRegion(-kUnclippedExtent, -kUnclippedExtent, 2 * kUnclippedExtent, 2 * kUnclippedExtent);
}

QRect PixelRect(const QRectF &r)
{
    return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                 QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
}

// Unites many rectangles pairwise, so that a long list costs n log n and not n squared.
QRegion UniteAll(std::vector<QRegion> parts)
{
    if (parts.empty())
        return {};
    while (parts.size() > 1) {
        std::vector<QRegion> next;
        next.reserve(parts.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            next.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2)
            next.push_back(parts.back());
        parts.swap(next);
    }
    return parts.front();
}

// The kinds of the points of a point-by-point figure; a closing bit may join the last two.
constexpr quint8 PT_CLOSEFIGURE = 0x01;
constexpr quint8 PT_LINETO = 0x02;
constexpr quint8 PT_BEZIERTO = 0x04;
constexpr quint8 PT_MOVETO = 0x06;

// A mask that breaks into more runs than this is not followed.
constexpr std::size_t kMaxMaskRuns = 1 << 16;

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// The parameter of the ellipse point that lies on the ray from the centre at screen angle
// `degrees` (counter-clockwise from 3 o'clock), which is what Qt's arc angles measure.
double EllipseParameter(const QRectF &box, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return Degrees(std::atan2(box.width() * std::sin(radians), box.height() * std::cos(radians)));
}

} // namespace

TMetafilePainter::TMetafilePainter(QPainter &painter, const QRectF &frame, const QRectF &target,
                                   QSizeF devicePerMillimetre)
    : painter_(painter), base_(painter.worldTransform()), devicePerMillimetre_(devicePerMillimetre),
      baseClipped_(painter.hasClipping()), baseClip_(baseClipped_ ? painter.clipPath() : QPainterPath())
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPaintDevice *device = painter.device();
    const QRectF deviceRect(0, 0, device->width(), device->height());
    regionLimit_ = (base_.isInvertible() ? base_.inverted().mapRect(deviceRect) : target).adjusted(-2, -2, 2, 2);
    const double scaleX = target.width() / frame.width();
    const double scaleY = target.height() / frame.height();
    deviceToTarget_ = QTransform(scaleX, 0, 0, scaleY, target.left() - frame.left() * scaleX,
                                 target.top() - frame.top() * scaleY);
}

TMetafilePainter::~TMetafilePainter()
{
    painter_.restore();
}

void TMetafilePainter::SaveDC()
{
    if (saved_.size() < kMaxSaveDepth)
        saved_.push_back(dc_);
}

void TMetafilePainter::RestoreDC(int which)
{
    const qint64 index = which < 0 ? qint64(saved_.size()) + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= qint64(saved_.size()))
        return;
    dc_ = saved_[std::size_t(index)];
    saved_.resize(std::size_t(index));
}

QTransform TMetafilePainter::ToTarget() const
{
    return dc_.Transform(devicePerMillimetre_) * deviceToTarget_;
}

double TMetafilePainter::PenScale() const
{
    return std::sqrt(std::abs(ToTarget().determinant()));
}

// ---- lines and figures

void TMetafilePainter::MoveTo(QPointF point)
{
    dc_.Position = point;
    figureOpen_ = false;
}

void TMetafilePainter::LineTo(QPointF point)
{
    PolylineTo(QPolygonF{point});
}

void TMetafilePainter::Polyline(const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    Figure(path, false);
}

void TMetafilePainter::PolylineTo(const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    const QTransform t = ToTarget();
    QPainterPath path(t.map(dc_.Position));
    for (const QPointF &p : points)
        path.lineTo(t.map(p));
    Continue(path, points.last());
}

void TMetafilePainter::PolyBezier(const QPolygonF &points)
{
    if (points.size() < 4)
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    Figure(path, false);
}

void TMetafilePainter::PolyBezierTo(const QPolygonF &points)
{
    if (points.size() < 3)
        return;
    const QTransform t = ToTarget();
    QPainterPath path(t.map(dc_.Position));
    qsizetype i = 0;
    for (; i + 2 < points.size(); i += 3)
        path.cubicTo(t.map(points[i]), t.map(points[i + 1]), t.map(points[i + 2]));
    Continue(path, points[i - 1]);
}

void TMetafilePainter::PolyPolyline(const QList<QPolygonF> &lines)
{
    for (const QPolygonF &line : lines)
        Polyline(line);
}

void TMetafilePainter::PolyPolygon(const QList<QPolygonF> &polygons)
{
    QPainterPath path;
    for (const QPolygonF &polygon : polygons)
        if (!polygon.isEmpty()) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
    Figure(path, true);
}

void TMetafilePainter::Rectangle(const QRectF &box)
{
    QPainterPath path;
    path.addRect(box.normalized());
    Figure(path, true);
}

void TMetafilePainter::RoundRect(const QRectF &box, QSizeF corner)
{
    QPainterPath path;
    path.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    Figure(path, true);
}

void TMetafilePainter::Ellipse(const QRectF &box)
{
    QPainterPath path;
    path.addEllipse(box.normalized());
    Figure(path, true);
}

QPainterPath TMetafilePainter::ArcPath(TArcKind kind, const QRectF &box, QPointF start, QPointF end, bool clockwise)
{
    const QRectF r = box.normalized();
    const QPointF centre = r.center();
    const double startAngle = Degrees(std::atan2(-(start.y() - centre.y()), start.x() - centre.x()));
    const double endAngle = Degrees(std::atan2(-(end.y() - centre.y()), end.x() - centre.x()));
    double sweep = endAngle - startAngle;
    if (clockwise) {
        while (sweep >= 0)
            sweep -= 360;
    } else {
        while (sweep <= 0)
            sweep += 360;
    }
    const double from = EllipseParameter(r, startAngle);
    double to = EllipseParameter(r, startAngle + sweep);
    // The parameter turns the same way as the angle, by up to a whole turn.
    while (clockwise ? to >= from : to <= from)
        to += clockwise ? -360 : 360;
    QPainterPath path;
    if (kind == TArcKind::akPie)
        path.moveTo(centre);
    else
        path.arcMoveTo(r, from);
    path.arcTo(r, from, to - from);
    if (kind == TArcKind::akPie || kind == TArcKind::akChord)
        path.closeSubpath();
    return path;
}

void TMetafilePainter::Arc(TArcKind kind, const QRectF &box, QPointF start, QPointF end)
{
    const QPainterPath arc = ArcPath(kind, box, start, end, dc_.Clockwise);
    if (kind != TArcKind::akArcTo) {
        Figure(arc, kind != TArcKind::akArc);
        return;
    }
    Continue(FromPosition(ToTarget().map(arc)), arc.currentPosition());
}

QPainterPath TMetafilePainter::FromPosition(const QPainterPath &target) const
{
    // A path of a lone point would take the other path in whole, without the joining line.
    QPainterPath path(ToTarget().map(dc_.Position));
    // A figure without elements (an arc in an empty box) adds nothing to the position.
    if (target.elementCount() == 0)
        return path;
    path.lineTo(target.elementAt(0));
    path.connectPath(target);
    return path;
}

void TMetafilePainter::PolyDraw(const QPolygonF &points, const QByteArray &types)
{
    if (types.size() < points.size())
        return;
    const QTransform t = ToTarget();
    QPainterPath path(t.map(dc_.Position));
    QPointF position = dc_.Position;
    QPointF figureStart = position;
    for (qsizetype i = 0; i < points.size(); ++i) {
        switch (quint8(types[i]) & ~PT_CLOSEFIGURE) {
        case PT_MOVETO:
            path.moveTo(t.map(points[i]));
            figureStart = points[i];
            break;
        case PT_LINETO:
            path.lineTo(t.map(points[i]));
            break;
        case PT_BEZIERTO:
            if (i + 2 >= points.size())
                return;
            path.cubicTo(t.map(points[i]), t.map(points[i + 1]), t.map(points[i + 2]));
            i += 2;
            break;
        default:
            // A point of no known kind makes the whole record fail, as a call would.
            return;
        }
        position = points[i];
        if (quint8(types[i]) & PT_CLOSEFIGURE) {
            path.closeSubpath();
            position = figureStart;
        }
    }
    Continue(path, position);
}

void TMetafilePainter::AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees))
        return;
    // Beyond a whole turn the arc only goes over itself again.
    const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    // Of no radius, the arc is its centre, which the joining line still reaches.
    if (radius > 0) {
        arc.arcMoveTo(box, startDegrees);
        arc.arcTo(box, startDegrees, sweep);
    } else {
        arc.moveTo(centre);
    }
    // A line joins the current position to the arc's start.
    Continue(FromPosition(ToTarget().map(arc)), arc.currentPosition());
}

void TMetafilePainter::SetPixel(QPointF point, const QColor &colour)
{
    if (collecting_ || dc_.Rop2 == R2_NOP)
        return;
    ApplyClip();
    const QPointF p = ToTarget().map(point);
    painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colour);
}

void TMetafilePainter::Figure(const QPainterPath &logical, bool closed)
{
    const QPainterPath target = ToTarget().map(logical);
    if (collecting_) {
        path_.addPath(target);
        figureOpen_ = false;
        return;
    }
    Draw(target, closed, true);
}

void TMetafilePainter::Continue(const QPainterPath &target, QPointF newPosition)
{
    dc_.Position = newPosition;
    if (!collecting_) {
        Draw(target, false, true);
        return;
    }
    if (!figureOpen_)
        path_.moveTo(target.elementAt(0));
    path_.connectPath(target);
    figureOpen_ = true;
}

void TMetafilePainter::Draw(QPainterPath target, bool fill, bool stroke)
{
    if (dc_.Rop2 == R2_NOP)
        return;
    ApplyClip();
    const TCompositionScope rop2(painter_, Rop2Mode(dc_.Rop2));
    painter_.setBackgroundMode(dc_.OpaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.BkColor);
    if (fill && dc_.Brush.Style != BS_NULL) {
        target.setFillRule(dc_.WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
        painter_.fillPath(target, MakeBrush());
    }
    if (stroke && (dc_.Pen.Style & PS_STYLE_MASK) != PS_NULL)
        painter_.strokePath(target, MakePen());
}

QPen TMetafilePainter::MakePen() const
{
    const TMetafilePen &pen = dc_.Pen;
    const double width = pen.Width * PenScale();
    const bool thin = pen.Width <= 0 || width < 1.5;
    QPen result(pen.Color, thin ? 0 : width);
    const quint32 style = pen.Style & PS_STYLE_MASK;
    const quint32 cap = pen.Style & PS_ENDCAP_MASK;
    const quint32 join = pen.Style & PS_JOIN_MASK;
    result.setCapStyle(cap == PS_ENDCAP_FLAT ? Qt::FlatCap : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap);
    result.setJoinStyle(join == PS_JOIN_MITER ? Qt::MiterJoin : join == PS_JOIN_BEVEL ? Qt::BevelJoin : Qt::RoundJoin);
    // Plain pens wider than one unit are always solid.
    const bool dashed = pen.Extended || pen.Width <= 1;
    if (dashed && style >= 1 && style <= 4)
        result.setDashPattern(DashList(thin ? ThinDashes(int(style)) : WideDashes(int(style))));
    else if (style == PS_ALTERNATE)
        result.setDashPattern({1, 1});
    else if (style == PS_USERSTYLE && !pen.Dashes.isEmpty()) {
        QList<qreal> dashes;
        const double unit = thin ? 1 : width;
        for (double d : pen.Dashes)
            dashes.append(std::max(d * PenScale() / unit, 0.1));
        if (dashes.size() % 2)
            dashes.append(dashes.last());
        result.setDashPattern(dashes);
    }
    return result;
}

QBrush TMetafilePainter::MakeBrush() const
{
    const TMetafileBrush &brush = dc_.Brush;
    if (brush.Style == BS_SOLID)
        return QBrush(brush.Color);
    if (brush.Style == BS_HATCHED)
        return QBrush(brush.Color, HatchStyle(int(brush.Hatch)));
    if (!brush.Pattern.isNull())
        return QBrush(brush.Pattern);
    return QBrush(brush.Color);
}

// ---- text

double TMetafilePainter::DefaultFontHeight() const
{
    const QTransform toDevice = dc_.Transform(devicePerMillimetre_);
    const double deviceUnitsDown = std::hypot(toDevice.m21(), toDevice.m22());
    return deviceUnitsDown > 0 ? kDefaultFontPixels / deviceUnitsDown : 0;
}

void TMetafilePainter::FillLogicalBox(const QRectF &box, const QColor &colour)
{
    if (box.isEmpty())
        return;
    QPainterPath area;
    area.addRect(box.normalized());
    painter_.fillPath(ToTarget().map(area), colour);
}

void TMetafilePainter::ClipToLogicalBox(const QRectF &box)
{
    if (box.isEmpty())
        return;
    QPainterPath area;
    area.addRect(box.normalized());
    painter_.setClipPath(ToTarget().map(area), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

bool TMetafilePainter::Drawable(const TMetafileTextLine &line, const QTransform &toTarget) const
{
    if (!toTarget.isInvertible() || !std::isfinite(toTarget.determinant()))
        return false;
    // Letters far larger than the device cannot show and cost much.
    const double height = line.Cell().height();
    const QPaintDevice *device = painter_.device();
    const double limit = kMaxTextToTarget * std::max(device->width(), device->height());
    return toTarget.map(QLineF(0, 0, 0, height)).length() <= limit
           && toTarget.map(QLineF(0, 0, height, 0)).length() <= limit;
}

void TMetafilePainter::DrawLine(const TMetafileTextLine &line, const QTransform &toTarget)
{
    painter_.setWorldTransform(toTarget * base_);
    if (dc_.OpaqueBackground)
        painter_.fillRect(line.Cell(), dc_.BkColor);
    // The letters go in as outlines: a file's text may name any characters at any size, and
    // the toolkit's glyph cache would grow without bound for some of them.
    painter_.fillPath(line.Letters(), dc_.TextColor);
    painter_.setWorldTransform(base_);
}

void TMetafilePainter::Text(QPointF reference, const QString &text, const QList<double> &advances, quint32 options,
                            const QRectF &box)
{
    if (collecting_ || dc_.Rop2 == R2_NOP)
        return;
    ApplyClip();
    if (options & ETO_OPAQUE)
        FillLogicalBox(box, dc_.BkColor);
    if (text.isEmpty())
        return;
    const TMetafileTextLine line(dc_.Font, DefaultFontHeight(), text, advances, options & ETO_GLYPH_INDEX);
    const bool fromPosition = dc_.TextAlign & TA_UPDATECP;
    const QTransform logicalToTarget = ToTarget();
    const QTransform toLogical =
        line.ToLogical(fromPosition ? dc_.Position : reference, logicalToTarget.determinant() < 0);
    const QPointF shift = line.AlignmentOffset(dc_.TextAlign);
    const QTransform toTarget = QTransform::fromTranslate(shift.x(), shift.y()) * toLogical * logicalToTarget;
    if (fromPosition)
        dc_.Position = toLogical.map(line.End(dc_.TextAlign));
    if (!Drawable(line, toTarget))
        return;
    if (options & ETO_CLIPPED)
        ClipToLogicalBox(box);
    DrawLine(line, toTarget);
}

// ---- bitmaps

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
    if (collecting_)
        return;
    QBrush brush = MakeBrush();
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (code == RopCode(BLACKNESS))
        brush = QBrush(Qt::black);
    else if (code == RopCode(WHITENESS))
        brush = QBrush(Qt::white);
    else if (code == RopCode(DSTINVERT))
        mode = QPainter::RasterOp_NotDestination;
    else if (code == RopCode(PATINVERT))
        mode = QPainter::RasterOp_SourceXorDestination;
    else if (code != RopCode(PATCOPY) || dc_.Brush.Style == BS_NULL)
        return;
    ApplyClip();
    const TCompositionScope rop(painter_, mode);
    painter_.fillPath(ToTarget().map(logicalArea), brush);
}

// ---- regions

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
    if (collecting_)
        return;
    QPainterPath area;
    area.addRegion(TargetRegion(rects));
    Draw(area, true, false);
}

void TMetafilePainter::FillRegion(const QList<QRectF> &rects, const TMetafileBrush &brush)
{
    const TMetafileBrush current = dc_.Brush;
    dc_.Brush = brush;
    PaintRegion(rects);
    dc_.Brush = current;
}

void TMetafilePainter::FrameRegion(const QList<QRectF> &rects, const TMetafileBrush &brush, QSizeF frame)
{
    // The frame is what the region loses when it shrinks by the frame's size on each side.
    const QTransform t = ToTarget();
    const int across = std::max(1, int(std::lround(t.map(QLineF(0, 0, frame.width(), 0)).length())));
    const int down = std::max(1, int(std::lround(t.map(QLineF(0, 0, 0, frame.height())).length())));
    const QRegion region = TargetRegion(rects);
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
    const TCompositionScope invert(painter_, QPainter::RasterOp_NotDestination);
    painter_.fillPath(area, Qt::white);
}

void TMetafilePainter::SelectClipRegion(const QList<QRectF> &rects)
{
    CombineClip(TargetRegion(rects), kRgnCopy);
}

// ---- clipping

QRegion TMetafilePainter::TargetRegion(const QRectF &logicalBox) const
{
    const QTransform t = ToTarget();
    const QRectF box = logicalBox.normalized();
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
        region = rule == Qt::WindingFill ? region.united(part) : region.xored(part);
    }
    return region;
}

void TMetafilePainter::CombineClip(const QRegion &region, int mode)
{
    const QRegion current = dc_.Clip ? *dc_.Clip : UnclippedRegion();
    switch (mode) {
    case rgnAnd:
        dc_.Clip = current.intersected(region);
        break;
    case rgnOr:
        dc_.Clip = current.united(region);
        break;
    case rgnXor:
        dc_.Clip = current.xored(region);
        break;
    case rgnDiff:
        dc_.Clip = current.subtracted(region);
        break;
    case kRgnCopy:
        dc_.Clip = region;
        break;
    default:
        break;
    }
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
    CombineClip(RegionOf(path_), mode);
    AbortPath();
}

void TMetafilePainter::ApplyClip()
{
    if (dc_.Clip) {
        painter_.setClipRegion(*dc_.Clip);
        if (baseClipped_)
            painter_.setClipPath(baseClip_, Qt::IntersectClip);
    } else if (baseClipped_) {
        painter_.setClipPath(baseClip_);
    } else {
        painter_.setClipping(false);
    }
}

// ---- paths

void TMetafilePainter::BeginPath()
{
    path_ = QPainterPath();
    collecting_ = true;
    figureOpen_ = false;
}

void TMetafilePainter::EndPath()
{
    collecting_ = false;
}

void TMetafilePainter::AbortPath()
{
    path_ = QPainterPath();
    collecting_ = false;
    figureOpen_ = false;
}

void TMetafilePainter::CloseFigure()
{
    if (collecting_ && figureOpen_) {
        path_.closeSubpath();
        figureOpen_ = false;
    }
}

void TMetafilePainter::FillPath()
{
    Draw(path_, true, false);
    AbortPath();
}

void TMetafilePainter::StrokePath()
{
    Draw(path_, false, true);
    AbortPath();
}

void TMetafilePainter::StrokeAndFillPath()
{
    Draw(path_, true, true);
    AbortPath();
}

} // namespace platform
