#include "platform/pictures/metafile/MetafilePainter.h"

#include "platform/graphics/GdiTables.h"
#include "platform/graphics/GraphicsObjects.h"

#include <QFontMetricsF>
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
// Text taller than this many device sizes is not drawn: it cannot show and costs much.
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
constexpr quint32 TA_HORIZONTAL_MASK = 6;
constexpr quint32 TA_RIGHT = 2;
constexpr quint32 TA_CENTER = 6;
constexpr quint32 TA_VERTICAL_MASK = 24;
constexpr quint32 TA_BOTTOM = 8;
constexpr quint32 TA_BASELINE = 24;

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
    const QTransform t = ToTarget();
    QPainterPath path(t.map(dc_.Position));
    path.connectPath(t.map(arc));
    Continue(path, arc.currentPosition());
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
    ApplyRop2();
    painter_.setBackgroundMode(dc_.OpaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.BkColor);
    if (fill && dc_.Brush.Style != BS_NULL) {
        target.setFillRule(dc_.WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
        painter_.fillPath(target, MakeBrush());
    }
    if (stroke && (dc_.Pen.Style & PS_STYLE_MASK) != PS_NULL)
        painter_.strokePath(target, MakePen());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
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

void TMetafilePainter::ApplyRop2()
{
    painter_.setCompositionMode(Rop2Mode(dc_.Rop2));
}

// ---- text

QFont TMetafilePainter::MakeFont(const QTransform &toTarget) const
{
    const TMetafileFont &logical = dc_.Font;
    TFont face;
    face.SetName(logical.Face.isEmpty() ? QStringLiteral("Arial") : logical.Face);
    TFontStyles styles;
    if (logical.Weight >= 600)
        styles |= fsBold;
    if (logical.Italic)
        styles |= fsItalic;
    if (logical.Underline)
        styles |= fsUnderline;
    if (logical.StrikeOut)
        styles |= fsStrikeOut;
    face.SetStyle(styles);
    QFont font = face.ToQFont();
    if (logical.Weight > 0)
        font.setWeight(QFont::Weight(std::clamp(logical.Weight, 100, 900)));

    const double scaleY = std::hypot(toTarget.m21(), toTarget.m22());
    double pixels = logical.Height == 0 ? kDefaultFontPixels * std::abs(deviceToTarget_.m22())
                                        : std::abs(logical.Height) * scaleY;
    const double dpi = painter_.device()->logicalDpiY();
    font.setPointSizeF(std::max(pixels, 1.0) * 72 / dpi);
    if (logical.Height > 0) {
        // A positive height is the cell height: ascent plus descent.
        const double cell = QFontMetricsF(font, painter_.device()).height();
        if (cell > 0)
            pixels = pixels * pixels / cell;
        font.setPointSizeF(std::max(pixels, 1.0) * 72 / dpi);
    }
    return font;
}

void TMetafilePainter::Text(QPointF reference, const QString &text, const QList<double> &advances, quint32 options,
                            const QRectF &box)
{
    if (collecting_ || dc_.Rop2 == R2_NOP)
        return;
    const QTransform t = ToTarget();
    ApplyClip();
    if ((options & ETO_OPAQUE) && !box.isEmpty()) {
        QPainterPath area;
        area.addRect(box.normalized());
        painter_.fillPath(t.map(area), dc_.BkColor);
    }
    if (text.isEmpty())
        return;
    const QFont font = MakeFont(t);
    const QFontMetricsF metrics(font, painter_.device());
    const QPaintDevice *device = painter_.device();
    if (metrics.height() > kMaxTextToTarget * std::max(device->width(), device->height()))
        return;
    if ((options & ETO_CLIPPED) && !box.isEmpty()) {
        QPainterPath area;
        area.addRect(box.normalized());
        painter_.setClipPath(t.map(area), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }

    // Character positions along the baseline, in target pixels.
    const double scaleX = std::hypot(t.m11(), t.m12());
    QList<double> offsets;
    double width = 0;
    if (advances.size() >= text.size()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            offsets.append(width);
            width += advances[i] * scaleX;
        }
    } else {
        width = metrics.horizontalAdvance(text);
    }
    const quint32 horizontal = dc_.TextAlign & TA_HORIZONTAL_MASK;
    const quint32 vertical = dc_.TextAlign & TA_VERTICAL_MASK;
    const double x = horizontal == TA_RIGHT ? -width : horizontal == TA_CENTER ? -width / 2 : 0;
    const double y = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -metrics.descent() : metrics.ascent();

    const bool fromPosition = dc_.TextAlign & TA_UPDATECP;
    const QPointF origin = t.map(fromPosition ? dc_.Position : reference);
    const QTransform &world = dc_.World;
    const double angle = Degrees(std::atan2(world.m12(), world.m11())) - dc_.Font.Escapement / 10.0;
    QTransform frame;
    frame.translate(origin.x(), origin.y());
    frame.rotate(angle);
    painter_.setWorldTransform(frame * base_);
    if (dc_.OpaqueBackground)
        painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()), dc_.BkColor);
    // The letters go in as outlines: a file's text may name any characters at any size, and
    // the toolkit's glyph cache would grow without bound for some of them.
    QPainterPath letters;
    if (offsets.isEmpty()) {
        letters.addText(QPointF(x, y), font, text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i)
            letters.addText(QPointF(x + offsets[i], y), font, QString(text[i]));
    }
    painter_.fillPath(letters, dc_.TextColor);
    painter_.setWorldTransform(base_);
    if (fromPosition && scaleX > 0)
        dc_.Position.rx() += width / scaleX;
}

// ---- bitmaps

void TMetafilePainter::Bitmap(const QRectF &dest, const TMetafileBitmap &bitmap, const QRectF &rows, quint32 rop)
{
    const quint8 code = RopCode(rop);
    if (!UsesSource(code)) {
        PatternBlt(dest, rop);
        return;
    }
    const QImage &image = bitmap.Image();
    const QRectF source = bitmap.Source(rows);
    if (collecting_ || image.isNull() || source.width() == 0 || source.height() == 0)
        return;
    ApplyClip();
    painter_.setCompositionMode(SourceRopMode(code).value_or(QPainter::CompositionMode_SourceOver));
    // Source pixels onto the logical destination, then on to the target.
    const double scaleX = dest.width() / source.width();
    const double scaleY = dest.height() / source.height();
    const QTransform sourceToLogical(scaleX, 0, 0, scaleY, dest.left() - source.left() * scaleX,
                                     dest.top() - source.top() * scaleY);
    painter_.setWorldTransform(sourceToLogical * ToTarget() * base_);
    painter_.drawImage(source, image, source);
    painter_.setWorldTransform(base_);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TMetafilePainter::PatternBlt(const QRectF &dest, quint32 rop)
{
    if (collecting_)
        return;
    const quint8 code = RopCode(rop);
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
    QPainterPath area;
    area.addRect(dest.normalized());
    ApplyClip();
    painter_.setCompositionMode(mode);
    painter_.fillPath(ToTarget().map(area), brush);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
