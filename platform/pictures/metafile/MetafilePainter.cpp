// The painter's state, lines and figures, pens and brushes, text and paths; its bitmap
// transfers and its regions and clipping are in MetafilePainterBitmaps.cpp and
// MetafilePainterRegions.cpp.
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

// Saves beyond this depth are dropped, which bounds the memory that a long run of save records can
// take.
constexpr int kMaxSaveDepth = 1024;
// Text taller or wider than this many device sizes is not drawn.
constexpr double kMaxTextToTarget = 8;
constexpr double kDefaultFontPixels = 12;

constexpr quint32 TA_UPDATECP = 1;

// A dash pattern as the toolkit's pens take it.
QList<qreal> DashList(std::span<const int> dashes) { return QList<qreal>(dashes.begin(), dashes.end()); }

// The kinds of the points of a point-by-point figure; a closing bit may join the last two.
constexpr quint8 PT_CLOSEFIGURE = 0x01;
constexpr quint8 PT_LINETO = 0x02;
constexpr quint8 PT_BEZIERTO = 0x04;
constexpr quint8 PT_MOVETO = 0x06;

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// The parameter of the ellipse point that lies on the ray from the centre at screen angle
// `degrees` (counter-clockwise from 3 o'clock), which is what Qt's arc angles measure.
double EllipseParameter(const QRectF &box, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    // On a box 200 wide and 100 high, the ray at 45 degrees meets the ellipse at atan2(200, 100),
    // about 63.4 degrees.
    return Degrees(std::atan2(box.width() * std::sin(radians), box.height() * std::cos(radians)));
}

} // namespace

// Takes over the caller's painter until the destructor runs, so the painter must outlive this
// object. The transform and clip found here are remembered as the base that playback works on top
// of.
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
    // The device's area in the painter's own coordinates, widened by two units on each side. When
    // the base transform cannot be inverted, the target rectangle stands in for it.
    regionLimit_ = (base_.isInvertible() ? base_.inverted().mapRect(deviceRect) : target).adjusted(-2, -2, 2, 2);
    const double scaleX = target.width() / frame.width();
    const double scaleY = target.height() / frame.height();
    // Maps the frame onto the target. A frame from 100 to 300 and a target from 0 to 400 give a
    // scale of 2 and an offset of -200, so 100 goes to 0 and 300 to 400.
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
    // Negative numbers count back from the latest save and positive ones up from the first. With
    // three saves, -1 gives index 2 and 1 gives index 0.
    const qint64 index = which < 0 ? qint64(saved_.size()) + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= qint64(saved_.size()))
        return;
    dc_ = saved_[std::size_t(index)];
    // The restored state leaves the stack together with those saved after it, so it cannot be
    // restored a second time.
    saved_.resize(std::size_t(index));
}

// Logical units go through the world and page transforms to the frame's device units, then to the
// target. The base transform is not included, because the painter itself applies it.
QTransform TMetafilePainter::ToTarget() const
{
    return dc_.Transform(devicePerMillimetre_) * deviceToTarget_;
}

double TMetafilePainter::PenScale() const
{
    // The geometric mean of the two scales: 2 across and 8 down give a pen scale of 4. The
    // absolute value covers mappings that mirror.
    return std::sqrt(std::abs(ToTarget().determinant()));
}

// ---- lines and figures

void TMetafilePainter::MoveTo(QPointF point)
{
    dc_.Position = point;
    // The next connected line in a path must start a new subpath here instead of joining the last
    // one.
    figureOpen_ = false;
}

void TMetafilePainter::LineTo(QPointF point)
{
    PolylineTo(QPolygonF{point});
}

// Neither reads nor moves the current position, unlike PolylineTo.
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
    // The position is stored in logical units and mapped only now, so a change of mapping since
    // the last line also moves this one's start.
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
    // One start point and then three points a curve: 7 points make two curves, and with 9 the last
    // two are left out.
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
    // After the loop i is just past the last whole curve, so with 5 points the position becomes
    // points[2], not the unused last one.
    Continue(path, points[i - 1]);
}

void TMetafilePainter::PolyPolyline(const QList<QPolygonF> &lines)
{
    for (const QPolygonF &line : lines)
        Polyline(line);
}

void TMetafilePainter::PolyPolygon(const QList<QPolygonF> &polygons)
{
    // The polygons share one path so that the fill rule works across them; under the odd-even rule
    // an inner polygon cuts a hole.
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
    // A box may come with its corners swapped, so it is put in order before the path is built.
    path.addRect(box.normalized());
    Figure(path, true);
}

void TMetafilePainter::RoundRect(const QRectF &box, QSizeF corner)
{
    QPainterPath path;
    // The corner is given as the full width and height of its ellipse, while Qt takes radii.
    path.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    Figure(path, true);
}

void TMetafilePainter::Ellipse(const QRectF &box)
{
    QPainterPath path;
    path.addEllipse(box.normalized());
    Figure(path, true);
}

// The start and end points need not lie on the ellipse; only their directions from the centre
// count. If both have the same direction, the result is a whole turn.
QPainterPath TMetafilePainter::ArcPath(TArcKind kind, const QRectF &box, QPointF start, QPointF end, bool clockwise)
{
    const QRectF r = box.normalized();
    const QPointF centre = r.center();
    // The y difference is negated because y grows downwards here while the angles run
    // counter-clockwise.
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
    // The arc tangent gives at most half a turn either way, so a sweep from 0 to 270 degrees ends
    // at -90, and the loop below lifts it back to 270.
    double to = EllipseParameter(r, startAngle + sweep);
    // The parameter turns the same way as the angle, by up to a whole turn.
    while (clockwise ? to >= from : to <= from)
        to += clockwise ? -360 : 360;
    QPainterPath path;
    if (kind == TArcKind::akPie)
        path.moveTo(centre);
    else
        path.arcMoveTo(r, from);
    // For a pie the path still stands at the centre, so arcTo first draws the line out to the
    // arc's start.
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
    // The path is mapped to the target, but the new position stays logical.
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
    // The figure is built in local variables, so a return from inside the loop leaves the path and
    // the current position as they were.
    const QTransform t = ToTarget();
    QPainterPath path(t.map(dc_.Position));
    QPointF position = dc_.Position;
    QPointF figureStart = position;
    for (qsizetype i = 0; i < points.size(); ++i) {
        // The closing bit is masked off to find the kind: 0x03 is a line that also closes its
        // figure.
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
            // Moves on to the curve's end point, from which the position and the closing bit are
            // then read.
            i += 2;
            break;
        default:
            // A point of no known kind makes the whole record fail, as a call would.
            return;
        }
        position = points[i];
        if (quint8(types[i]) & PT_CLOSEFIGURE) {
            path.closeSubpath();
            // Closing draws back to the figure's start, so the next segment sets out from there.
            position = figureStart;
        }
    }
    Continue(path, position);
}

void TMetafilePainter::AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    // std::clamp lets a NaN through, so the angles are tested first.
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
    // Rounding down picks the cell that holds the point, also left of or above the origin: (3.7,
    // -0.4) fills the cell at (3, -1).
    painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colour);
}

// Takes figures that stand apart from the current position. Outside a path they are drawn at once,
// and closed says whether they are filled too.
void TMetafilePainter::Figure(const QPainterPath &logical, bool closed)
{
    const QPainterPath target = ToTarget().map(logical);
    if (collecting_) {
        // Paths are collected in target units, so later changes of the mapping do not move what is
        // already in them.
        path_.addPath(target);
        figureOpen_ = false;
        return;
    }
    Draw(target, closed, true);
}

// Takes segments that begin at the current position. The target path must have at least one
// element, which callers ensure by starting it at that position; newPosition is in logical units.
void TMetafilePainter::Continue(const QPainterPath &target, QPointF newPosition)
{
    dc_.Position = newPosition;
    if (!collecting_) {
        Draw(target, false, true);
        return;
    }
    // Without an open figure, connecting would draw a line from the previous figure to this one.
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
    // The fill comes before the stroke so that the outline lies on top.
    if (fill && dc_.Brush.Style != BS_NULL) {
        // target is this call's own copy, so setting its fill rule does not touch path_.
        target.setFillRule(dc_.WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
        painter_.fillPath(target, MakeBrush());
    }
    if (stroke && (dc_.Pen.Style & PS_STYLE_MASK) != PS_NULL)
        painter_.strokePath(target, MakePen());
}

QPen TMetafilePainter::MakePen() const
{
    const TMetafilePen &pen = dc_.Pen;
    // Paths reach the painter already mapped, so the width has to be scaled here to match.
    const double width = pen.Width * PenScale();
    const bool thin = pen.Width <= 0 || width < 1.5;
    // Qt draws a pen of width 0 one pixel wide at any scale. A width of 3 at a scale of 0.4 comes
    // to 1.2, below the limit, and is drawn this way.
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
        // Qt measures dashes in pen widths. A dash of 6 at a scale of 2 with a pen 4 wide becomes
        // 6 * 2 / 4 = 3 widths, and the lower bound of 0.1 keeps zeros out.
        const double unit = thin ? 1 : width;
        for (double d : pen.Dashes)
            dashes.append(std::max(d * PenScale() / unit, 0.1));
        // Qt expects dashes and gaps in pairs, so an odd list repeats its last entry: 4, 2, 1
        // becomes 4, 2, 1, 1.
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
    // A null image falls through to the plain colour below. Null brushes do not get here, since
    // Draw tests for them first.
    if (!brush.Pattern.isNull())
        return QBrush(brush.Pattern);
    return QBrush(brush.Color);
}

// ---- text

double TMetafilePainter::DefaultFontHeight() const
{
    const QTransform toDevice = dc_.Transform(devicePerMillimetre_);
    const double deviceUnitsDown = std::hypot(toDevice.m21(), toDevice.m22());
    // Gives the logical height of 12 device units: at half a device unit to each logical one that
    // is 24. A mapping that flattens y gives 0 instead of a division by zero.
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
    // Narrows the clip already in force; with none set, the box becomes the clip.
    painter_.setClipPath(ToTarget().map(area), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

bool TMetafilePainter::Drawable(const TMetafileTextLine &line, const QTransform &toTarget) const
{
    // A mapping that flattens the text to a line or has no finite size leaves nothing to draw.
    if (!toTarget.isInvertible() || !std::isfinite(toTarget.determinant()))
        return false;
    // Letters far larger than the device cannot show and cost much.
    const double height = line.Cell().height();
    const QPaintDevice *device = painter_.device();
    const double limit = kMaxTextToTarget * std::max(device->width(), device->height());
    // The height is measured along both axes, since a mapping may stretch one far more than the
    // other. On a device of 800 by 600 the limit is 8 * 800 = 6400.
    return toTarget.map(QLineF(0, 0, 0, height)).length() <= limit
           && toTarget.map(QLineF(0, 0, height, 0)).length() <= limit;
}

void TMetafilePainter::DrawLine(const TMetafileTextLine &line, const QTransform &toTarget)
{
    // Text is drawn through the painter's transform, while figures are mapped beforehand, so base_
    // has to be put back before anything else is drawn.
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
    // Comes before the test for empty text, so a record without any letters can still paint its
    // box.
    if (options & ETO_OPAQUE)
        FillLogicalBox(box, dc_.BkColor);
    if (text.isEmpty())
        return;
    const TMetafileTextLine line(dc_.Font, DefaultFontHeight(), text, advances, options & ETO_GLYPH_INDEX);
    const bool fromPosition = dc_.TextAlign & TA_UPDATECP;
    // A negative determinant means that the mapping mirrors, as the modes that count y upwards do;
    // the line is told so when it is placed.
    const QTransform logicalToTarget = ToTarget();
    const QTransform toLogical =
        line.ToLogical(fromPosition ? dc_.Position : reference, logicalToTarget.determinant() < 0);
    const QPointF shift = line.AlignmentOffset(dc_.TextAlign);
    // Read from left to right: alignment in the line's own units, then placement in logical units,
    // then the target.
    const QTransform toTarget = QTransform::fromTranslate(shift.x(), shift.y()) * toLogical * logicalToTarget;
    // The position moves on even when the line proves too large to draw, so the text that follows
    // keeps its place.
    if (fromPosition)
        dc_.Position = toLogical.map(line.End(dc_.TextAlign));
    if (!Drawable(line, toTarget))
        return;
    if (options & ETO_CLIPPED)
        ClipToLogicalBox(box);
    DrawLine(line, toTarget);
}

// ---- paths

void TMetafilePainter::BeginPath()
{
    // Whatever an earlier path held is dropped, and figures are collected instead of drawn from
    // here on.
    path_ = QPainterPath();
    collecting_ = true;
    figureOpen_ = false;
}

void TMetafilePainter::EndPath()
{
    // Stops collecting but keeps path_, which the fill and stroke calls still need.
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
    // Closes only a figure built up from connected lines. Clearing the flag makes the next line
    // start a subpath of its own.
    if (collecting_ && figureOpen_) {
        path_.closeSubpath();
        figureOpen_ = false;
    }
}

void TMetafilePainter::FillPath()
{
    // The pen, brush and modes used are those current now, not those in force while the path was
    // collected.
    Draw(path_, true, false);
    // Drawing uses the path up, so a second call finds it empty.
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
