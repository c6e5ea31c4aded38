/*
 * Paints with a pen, brush and font through a QPainter while deciding itself which pixels a figure
 * covers. A boxed figure becomes rows of pixels, split into outline and inside and filled as
 * rectangles; dashed pens visit pixels one by one, and wide pens mostly use the painter's strokes.
 * The span and rectangle buffers are members shared by these steps, so a helper may overwrite what
 * an earlier one left there. The background mode and colour follow the brush until set explicitly.
 * Clip regions are kept in device coordinates and applied again when the painter, origin or region
 * changes.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/CompositionScope.h"
#include "platform/graphics/GdiTables.h"
#include "platform/graphics/PixelPlotter.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

bool IsMonochrome(const QImage &image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

// Orders the corners, so callers may pass them either way round and later code can rely on left <=
// right and top <= bottom.
TRect Normalised(int x1, int y1, int x2, int y2)
{
    return Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

Qt::BrushStyle QtStyleOf(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsSolid:
        return Qt::SolidPattern;
    default:
        // Hatches are passed on as an index counted from bsHorizontal, so the order of the enum's
        // values from there on matters.
        return HatchStyle(style - bsHorizontal);
    }
}

// On and off lengths of the dotted 1-pixel pens; solid pens have none.
std::span<const int> DashPattern(TPenStyle style) { return ThinDashes(style); }

// Wide pens are centred on the 1-pixel outline: a line through pixel p covers
// p - w/2 .. p + (w-1)/2, so odd widths sit on pixel centres and even ones on pixel edges.
double WideOffset(int width) { return width % 2 ? 0.5 : 0.0; }

// Where the ellipse in box, drawn with a wide pen, is crossed by the ray at `angle` from its
// centre, in the painter's coordinates for that pen.
QPointF WideArcPoint(const TWedge &wedge, const TRect &box, double angle, int width)
{
    // The radii run through the centres of the edge pixels: a box 0..10 has centre 5 and radius
    // 4.5, so 0.5 to 9.5. An odd width keeps that; an even one shifts it by -0.5, to 0 and 9.
    const double shift = WideOffset(width) - 0.5;
    return wedge.Towards(angle, (box.Width() - 1) / 2.0, (box.Height() - 1) / 2.0) + QPointF(shift, shift);
}

// The arc from `from` turning `sweep` counter-clockwise as a line through points at most a
// pixel or so apart, for a wide pen.
QPolygonF WideArc(const TWedge &wedge, const TRect &box, double from, double sweep, int width)
{
    // The sweep is in radians, so a quarter turn in a box of 100 gives 157 steps for an arc of
    // about 78 pixels. The lower bound keeps tiny arcs round, the upper one limits the work.
    const int steps = std::clamp(int(sweep * std::max(box.Width(), box.Height())), 8, 4096);
    QPolygonF arc;
    arc.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        arc.append(WideArcPoint(wedge, box, from + sweep * i / steps, width));
    return arc;
}

// Pixels in the order a dashed pen walks them: counter-clockwise about `origin`, from the
// direction `from` on, each step to a touching pixel where one is left, so that a staircase
// of pixels is walked as one line.
std::vector<TPoint> WalkOrder(const TSpans &pixels, QPointF origin, double from)
{
    constexpr double fullTurn = 2 * std::numbers::pi;
    std::vector<std::pair<double, TPoint>> keyed;
    for (const TSpan &span : pixels)
        for (int x = span.Left; x < span.Right; ++x) {
            // Rows grow downwards, so y is negated to make a positive angle turn
            // counter-clockwise. Negative turns are brought up by whole turns below, which puts
            // the pixels just before the start direction at the end of the order.
            double turn = std::atan2(-(span.Y + 0.5 - origin.y()), x + 0.5 - origin.x()) - from;
            while (turn < 0)
                turn += fullTurn;
            keyed.emplace_back(turn, TPoint(x, span.Y));
        }
    // Pixels on the same ray keep their row order, so equal input gives an equal walk.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Packs both coordinates into one key. The step through quint32 keeps a negative y from
    // spreading its sign bits over the half that holds x.
    const auto keyOf = [](TPoint p) { return (quint64(quint32(p.x())) << 32) | quint32(p.y()); };
    QHash<quint64, std::size_t> index;
    index.reserve(qsizetype(keyed.size()));
    for (std::size_t i = 0; i < keyed.size(); ++i)
        index.insert(keyOf(keyed[i].second), i);
    std::vector<bool> visited(keyed.size(), false);
    std::vector<TPoint> walk;
    walk.reserve(keyed.size());
    std::size_t first = 0;
    std::optional<std::size_t> current;
    while (walk.size() < keyed.size()) {
        std::optional<std::size_t> next;
        if (current) {
            const TPoint at = keyed[*current].second;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto found = index.constFind(keyOf(at + TPoint(dx, dy)));
                    // Among the touching pixels still left, the one earliest in angle order is
                    // taken. The centre of the 3 by 3 block is the current pixel, already visited,
                    // so it drops out.
                    if (found != index.constEnd() && !visited[*found] && (!next || *found < *next))
                        next = *found;
                }
        }
        if (!next) {
            // No neighbour is left, or the walk is just beginning: go on from the earliest
            // unvisited pixel. `first` moves forward only, so these searches together pass over
            // the list once, and the outer condition guarantees that one is found.
            while (visited[first])
                ++first;
            next = first;
        }
        visited[*next] = true;
        walk.push_back(keyed[*next].second);
        current = next;
    }
    return walk;
}

double AngleFrom(QPointF origin, QPointF p) { return std::atan2(-(p.y() - origin.y()), p.x() - origin.x()); }

// Plots the pixels of a 1-pixel line one after the other, in the pen's colour where the
// pattern is on and, with opaque gaps, in the gap colour where it is off.
class TDashedPlotter {
public:
    TDashedPlotter(TPixelPlotter &plotter, std::span<const int> pattern, QRgb colour, std::optional<QRgb> gapColour)
        : plotter_(plotter), pattern_(pattern), colour_(colour), gapColour_(gapColour),
          left_(pattern.empty() ? 0 : pattern[0])
    {
    }

    // Even entries of the pattern are dashes and odd ones gaps. With 3, 1 three pixels are
    // plotted, the fourth counts as gap, and the pattern starts over. The place in the pattern
    // carries over from call to call.
    void operator()(int x, int y)
    {
        if (pattern_.empty()) {
            plotter_.Plot(x, y, colour_);
            return;
        }
        if (dash_ % 2 == 0)
            plotter_.Plot(x, y, colour_);
        else if (gapColour_)
            plotter_.Plot(x, y, *gapColour_);
        if (--left_ == 0) {
            dash_ = (dash_ + 1) % pattern_.size();
            left_ = pattern_[dash_];
        }
    }

private:
    TPixelPlotter &plotter_;
    std::span<const int> pattern_;
    QRgb colour_;
    // Empty means that gaps leave the pixels beneath as they are.
    std::optional<QRgb> gapColour_;
    std::size_t dash_ = 0;
    // Pixels still to come in the current dash or gap; it starts at 0 for an empty pattern, where
    // it is not used.
    int left_;
};

} // namespace

// The kinds of boxed figure and their extra parameters.
struct TCanvas::TFigure {
    enum TKind { rectangle, roundRect, ellipse, pie, chord } Kind = rectangle;
    // The corner sizes matter for roundRect alone, Start and End for pie and chord.
    int CornerWidth = 0;
    int CornerHeight = 0;
    TPoint Start;
    TPoint End;
};

// ---- construction

TCanvas::TCanvas(QPaintDevice *device) { Attach(device); }

// Borrows a painter whose state is saved here and restored in the destructor, so the painter must
// outlive the canvas. Its clip is remembered with the transform it was read under, because the
// region is expressed in those coordinates.
TCanvas::TCanvas(QPainter &painter)
{
    painter_ = &painter;
    painter.save();
    if (painter.hasClipping()) {
        baseClip_ = painter.clipRegion();
        baseTransform_ = painter.worldTransform();
    }
    PreparePainter();
}

TCanvas::~TCanvas()
{
    // An owned painter is ended; a borrowed one gets back the state saved in its constructor.
    if (ownPainter_)
        Detach();
    else if (painter_)
        painter_->restore();
}

qreal TCanvas::DevicePixelRatio() const
{
    const QPaintDevice *device = painter_->device();
    return device ? device->devicePixelRatioF() : 1.0;
}

// The new painter begins before an older one is released, so a canvas still painting on the same
// device has to be detached first. The clip region outlives the painter and is therefore applied
// anew.
void TCanvas::Attach(QPaintDevice *device)
{
    ownPainter_ = std::make_unique<QPainter>(device);
    painter_ = ownPainter_.get();
    PreparePainter();
    ApplyClip();
}

// Pen, brush, font and clip region stay in the canvas for the next Attach; drawing calls need a
// painter and have to wait for it.
void TCanvas::Detach()
{
    ownPainter_.reset();
    painter_ = nullptr;
}

void TCanvas::PreparePainter()
{
    // With antialiasing off, a shape's pixel is either painted or left alone, which the division
    // into outline and inside depends on.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

const QImage *TCanvas::Image() const
{
    // Pixels can be read back from an image alone. On any other device this gives null, so Pixel
    // returns clInvalidPixel and CopyRect from such a canvas copies nothing.
    QPaintDevice *device = painter_ ? painter_->device() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}

// ---- background

void TCanvas::FollowBrush() const
{
    // bkBrush_ is the brush as last seen here. A changed brush sets the background anew: solid
    // makes it opaque in the brush's colour, other styles make it transparent and keep the colour.
    // Values set explicitly therefore hold until the next brush change.
    if (brush_ == bkBrush_)
        return;
    bkBrush_.Assign(brush_);
    if (brush_.Style() == bsSolid) {
        bkMode_ = bkOpaque;
        bkColor_ = brush_.Color();
    } else {
        bkMode_ = bkTransparent;
    }
}

TBkMode TCanvas::BkMode() const
{
    FollowBrush();
    return bkMode_;
}

TColor TCanvas::BkColor() const
{
    FollowBrush();
    return bkColor_;
}

void TCanvas::SetBkMode(TBkMode mode)
{
    // Takes in a pending brush change first; otherwise the next query would notice that older
    // change and overwrite the mode set here.
    FollowBrush();
    bkMode_ = mode;
}

void TCanvas::SetBkColor(TColor colour)
{
    FollowBrush();
    bkColor_ = colour;
}

void TCanvas::SetDeviceOrigin(TPoint origin)
{
    // The clip region is in device coordinates, so its place relative to the painter's coordinates
    // moves with the origin.
    deviceOrigin_ = origin;
    ApplyClip();
}

QBrush TCanvas::CurrentBrush() const
{
    FollowBrush();
    // In opaque mode the painter fills a hatch's gaps with its background colour. As that is
    // painter state and not part of the returned brush, fetch the brush right before each fill.
    painter_->setBackgroundMode(bkMode_ == bkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_->setBackground(ToQColor(bkColor_));
    // Hatches line up with the device grid, whatever the origin.
    painter_->setBrushOrigin(-deviceOrigin_);
    return QBrush(ToQColor(brush_.Color()), QtStyleOf(brush_.Style()));
}

// ---- lines

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const std::array<TPoint, 2> points{penPos_, TPoint(x, y)};
    Polyline(points);
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    // The position moves even if a clear pen draws nothing, so that the next LineTo starts from
    // the right place.
    penPos_ = points.back();
    if (points.size() < 2 || pen_.Style() == psClear)
        return;
    const int width = PenWidth();
    if (width == 1) {
        StrokeThin(points, false);
        return;
    }
    QPolygonF line;
    line.reserve(qsizetype(points.size()));
    const double offset = WideOffset(width);
    for (const TPoint &p : points)
        line.append(QPointF(p.x() + offset, p.y() + offset));
    StrokeWide([&line](QPainter &painter) { painter.drawPolyline(line); });
}

int TCanvas::PenWidth() const { return std::max(1, pen_.Width()); }

void TCanvas::StrokeThin(std::span<const TPoint> points, bool closed)
{
    // One plotter serves all segments, rather than a new one starting the pattern again at each
    // corner.
    TPixelPlotter plotter(*painter_, pen_.Mode());
    TDashedPlotter plot(plotter, DashPattern(pen_.Style()), ToQColor(pen_.Color()).rgb(), DashGapColour());
    for (std::size_t i = 1; i < points.size(); ++i)
        ForEachLinePixel(points[i - 1], points[i], plot);
    if (closed)
        ForEachLinePixel(points.back(), points.front(), plot);
}

std::optional<QRgb> TCanvas::DashGapColour() const
{
    // An opaque background shows through the gaps as its own colour. Since a solid brush makes the
    // background opaque, a dashed outline then gets gaps in the brush's colour unless the mode is
    // changed after the brush.
    return BkMode() == bkOpaque ? std::optional<QRgb>(ToQColor(BkColor()).rgb()) : std::nullopt;
}

void TCanvas::StrokeWalk(const std::vector<TPoint> &walk)
{
    TPixelPlotter plotter(*painter_, pen_.Mode());
    TDashedPlotter plot(plotter, DashPattern(pen_.Style()), ToQColor(pen_.Color()).rgb(), DashGapColour());
    for (const TPoint &p : walk)
        plot(p.x(), p.y());
}

// Sets up a solid pen with round caps and joins, whatever the pen's style, and lets the caller
// supply the geometry. The empty brush makes closed shapes add their outline alone, since their
// fill is painted beforehand. Callers deal with a clear pen before coming here.
template <typename Drawing>
void TCanvas::StrokeWide(Drawing &&draw)
{
    const TCompositionScope scope(*painter_, PenModeComposition(pen_.Mode()));
    painter_->setPen(QPen(ToQColor(pen_.Color()), PenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_->setBrush(Qt::NoBrush);
    draw(*painter_);
    painter_->setPen(Qt::NoPen);
}

// ---- figures

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { DrawFigure(Normalised(x1, y1, x2, y2), TFigure{}); }

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    DrawFigure(Normalised(x1, y1, x2, y2), TFigure{TFigure::roundRect, cornerWidth, cornerHeight, {}, {}});
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawFigure(Normalised(x1, y1, x2, y2), TFigure{TFigure::ellipse, 0, 0, {}, {}});
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye)
{
    DrawFigure(Normalised(x1, y1, x2, y2), TFigure{TFigure::pie, 0, 0, TPoint(xs, ys), TPoint(xe, ye)});
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye)
{
    DrawFigure(Normalised(x1, y1, x2, y2), TFigure{TFigure::chord, 0, 0, TPoint(xs, ys), TPoint(xe, ye)});
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye)
{
    if (pen_.Style() == psClear)
        return;
    TRect box = Normalised(x1, y1, x2, y2);
    const int width = PenWidth();
    if (pen_.Style() == psInsideFrame && width > 1)
        box = Inset(box, width);
    const TWedge wedge(box, TPoint(xs, ys), TPoint(xe, ye));
    if (width > 1) {
        const QPolygonF arc = WideArc(wedge, box, wedge.From(), wedge.Sweep(), width);
        StrokeWide([&arc](QPainter &painter) { painter.drawPolyline(arc); });
        return;
    }
    // A solid thin arc is filled at once, as the order of its pixels does not matter; dashes need
    // them in walking order.
    ArcSpans(box, TPoint(xs, ys), TPoint(xe, ye), outline_);
    if (DashPattern(pen_.Style()).empty())
        PaintSpans(outline_, QBrush(ToQColor(pen_.Color())), pen_.Mode());
    else
        StrokeWalk(WalkOrder(outline_, wedge.Centre(), wedge.From()));
}

// Moves the outline inwards so that a wide pen centred on it stays within the old box. For width 4
// a box 0..10 becomes 2..9: the pen on column 2 covers 0 to 3 and on column 8 covers 6 to 9.
TRect TCanvas::Inset(const TRect &box, int width)
{
    return Rect(box.Left + width / 2, box.Top + width / 2, box.Right - (width - 1) / 2, box.Bottom - (width - 1) / 2);
}

void TCanvas::FigureSpans(const TRect &box, const TFigure &figure, TSpans &out) const
{
    switch (figure.Kind) {
    case TFigure::rectangle:
        RoundRectSpans(box, 0, 0, out);
        break;
    case TFigure::roundRect:
        RoundRectSpans(box, figure.CornerWidth, figure.CornerHeight, out);
        break;
    case TFigure::ellipse:
        EllipseSpans(box, out);
        break;
    case TFigure::pie:
        PieSpans(box, figure.Start, figure.End, out);
        break;
    case TFigure::chord:
        ChordSpans(box, figure.Start, figure.End, out);
        break;
    }
}

// Common path of the closed boxed figures, chosen by pen: a clear pen leaves just the fill, a wide
// pen goes to DrawWideFigure, and a thin one has the region split into outline and inside, each
// painted by its own tool.
void TCanvas::DrawFigure(TRect box, const TFigure &figure)
{
    const int width = PenWidth();
    if (pen_.Style() == psClear) {
        // Without an outline the fill stops one pixel short on the right and bottom.
        FigureSpans(Rect(box.Left, box.Top, box.Right - 1, box.Bottom - 1), figure, figure_);
        FillSpans(figure_);
        return;
    }
    if (pen_.Style() == psInsideFrame && width > 1)
        box = Inset(box, width);
    if (width > 1) {
        DrawWideFigure(box, figure, width);
        return;
    }
    FigureSpans(box, figure, figure_);
    // Fill and outline are both painted in the pen's mode, so the fill gets the inside alone: a
    // pixel painted by both would come out wrong in a mode such as pmXor.
    SplitOutline(figure_, outline_, inside_);
    if (figure.Kind == TFigure::pie)
        AddCoincidentRadial(box, figure);
    FillSpans(inside_);
    if (DashPattern(pen_.Style()).empty())
        PaintSpans(outline_, QBrush(ToQColor(pen_.Color())), pen_.Mode());
    else
        StrokeDashedOutline(box, figure);
}

// Moves the pixels reported as a coincident radial from the inside to the outline, keeping the two
// apart. centreLine_ and centreInside_ are scratch buffers here: each result is built there and
// swapped in.
void TCanvas::AddCoincidentRadial(const TRect &box, const TFigure &figure)
{
    CoincidentRadialSpans(box, figure.Start, figure.End, band_);
    if (band_.empty())
        return;
    UniteSpans(outline_, band_, centreLine_);
    outline_.swap(centreLine_);
    SubtractSpans(inside_, band_, centreInside_);
    inside_.swap(centreInside_);
}

void TCanvas::StrokeDashedOutline(const TRect &box, const TFigure &figure)
{
    // A dashed pen walks the outline counter-clockwise: a rectangle from its top-left corner
    // like a polygon, round figures from 3 o'clock about their centre, and the figures cut
    // from an ellipse from the start of their arc, about a point from which the whole
    // outline is seen.
    const QPointF centre((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0);
    switch (figure.Kind) {
    case TFigure::rectangle: {
        // Right and bottom are exclusive, hence the -1: a box 0,0,10,8 is walked through (0,0),
        // (0,7), (9,7) and (9,0).
        const std::array corners{TPoint(box.Left, box.Top), TPoint(box.Left, box.Bottom - 1),
                                 TPoint(box.Right - 1, box.Bottom - 1), TPoint(box.Right - 1, box.Top)};
        StrokeThin(corners, true);
        return;
    }
    case TFigure::roundRect:
    case TFigure::ellipse:
        StrokeWalk(WalkOrder(outline_, centre, 0));
        return;
    case TFigure::pie:
    case TFigure::chord: {
        const TWedge wedge(box, figure.Start, figure.End);
        const double a = box.Width() / 2.0;
        const double b = box.Height() / 2.0;
        const QPointF arcStart = wedge.Towards(wedge.From(), a, b);
        const QPointF arcMiddle = wedge.Towards(wedge.From() + wedge.Sweep() / 2, a, b);
        // A quarter of the way from the centre to the arc's middle lies within the pie. The centre
        // itself is where the radials meet, so angles about it would not order their pixels.
        QPointF inside = centre + (arcMiddle - centre) / 4;
        if (figure.Kind == TFigure::chord) {
            const QPointF chordMiddle = (arcStart + wedge.Towards(wedge.From() + wedge.Sweep(), a, b)) / 2;
            // The point halfway between the middle of the straight side and the middle of the arc
            // lies within the chord.
            inside = (chordMiddle + arcMiddle) / 2;
        }
        // Seen from this point the arc starts in another direction than wedge.From(), so the
        // starting angle is measured again.
        StrokeWalk(WalkOrder(outline_, inside, AngleFrom(inside, arcStart)));
        return;
    }
    }
}

// Fills first and strokes afterwards, so that the pen's band lies on top. Ellipses and pies have
// paths of their own, which build the band from pixels.
void TCanvas::DrawWideFigure(const TRect &box, const TFigure &figure, int width)
{
    if (figure.Kind == TFigure::ellipse) {
        DrawWideEllipse(box, width);
        return;
    }
    if (figure.Kind == TFigure::pie) {
        DrawWidePie(box, figure.Start, figure.End, width);
        return;
    }
    FigureSpans(box, figure, figure_);
    if (figure.Kind == TFigure::chord) {
        // The whole chord is filled; the pen's band lies over its edge.
        FillSpans(figure_);
        const TWedge wedge(box, figure.Start, figure.End);
        QPolygonF outline = WideArc(wedge, box, wedge.From(), wedge.Sweep(), width);
        // drawPolygon joins the arc's end to its start, and that line is the chord's straight
        // side.
        StrokeWide([&outline](QPainter &painter) { painter.drawPolygon(outline); });
        return;
    }
    SplitOutline(figure_, outline_, inside_);
    FillSpans(inside_);
    const double offset = WideOffset(width);
    // The line runs through the outline pixels, so it is one pixel shorter than the box: for 0..10
    // and width 3 it goes from 0.5 to 9.5.
    const QRectF line(box.Left + offset, box.Top + offset, box.Width() - 1, box.Height() - 1);
    StrokeWide([&](QPainter &painter) {
        if (figure.Kind == TFigure::rectangle)
            painter.drawRect(line);
        else
            painter.drawRoundedRect(line, std::min(figure.CornerWidth, box.Width()) / 2.0,
                                    std::min(figure.CornerHeight, box.Height()) / 2.0);
    });
}

void TCanvas::WideRing(const TRect &box, int width)
{
    // The pen's band is the ring between two ellipses, one grown by the pen's outer half and
    // one shrunk by its inner half: filled as pixels, it has no gaps whatever the size. It
    // also takes in the whole 1-pixel outline it is centred on, which the other two can miss
    // by a pixel where they round off differently, so that the band always hides the edge
    // of the figure's region.
    const int outside = width / 2;
    // For width 3 outside is 1 and inside 2: a box 0..10 grows to -1..11 and its hole shrinks to
    // 2..8, so at its widest the band covers columns -1 to 1 and 8 to 10.
    const int inside = (width - 1) / 2 + 1;
    // These are other names for figure_ and inside_, so a caller must be done with both before the
    // call. The results are left in outline_, the band, and inside_, the area to fill.
    TSpans &grown = figure_;
    TSpans &shrunk = inside_;
    EllipseSpans(Rect(box.Left - outside, box.Top - outside, box.Right + width - 1 - outside,
                      box.Bottom + width - 1 - outside),
                 grown);
    EllipseSpans(Rect(box.Left + inside, box.Top + inside, box.Right - 1 - outside, box.Bottom - 1 - outside),
                 shrunk);
    SubtractSpans(grown, shrunk, band_);
    EllipseSpans(box, grown);
    SplitOutline(grown, centreLine_, centreInside_);
    UniteSpans(band_, centreLine_, outline_);
    // Takes the pixels just added to the band out of the hole, so that fill and band share none.
    // band_ is free by now and serves as the buffer for the result.
    SubtractSpans(shrunk, outline_, band_);
    inside_ = band_;
}

void TCanvas::DrawWideEllipse(const TRect &box, int width)
{
    WideRing(box, width);
    FillSpans(inside_);
    PaintSpans(outline_, QBrush(ToQColor(pen_.Color())), pen_.Mode());
}

void TCanvas::DrawWidePie(const TRect &box, TPoint start, TPoint end, int width)
{
    // The wedge is filled up to its 1-pixel outline; the pen's band over it is the part of
    // the ring between the two rays, and the radials are straight wide lines from the centre
    // to where the rays cross the ellipse.
    PieSpans(box, start, end, figure_);
    FillSpans(figure_);
    // Overwrites figure_, whose fill is finished by now, and leaves the full ring in outline_ for
    // the loop below to cut down to the wedge.
    WideRing(box, width);
    const TWedge wedge(box, start, end);
    rects_.clear();
    for (const TSpan &span : outline_)
        for (int x = span.Left; x < span.Right; ++x)
            if (wedge.Contains(x, span.Y))
                rects_.emplace_back(x, span.Y, 1, 1);
    PaintRects(rects_.data(), int(rects_.size()), QBrush(ToQColor(pen_.Color())), pen_.Mode());
    const double shift = WideOffset(width) - 0.5;
    // One line through the centre rather than two, so that the radials meet there in a round join.
    const QPointF radials[] = {WideArcPoint(wedge, box, wedge.From(), width), wedge.Centre() + QPointF(shift, shift),
                               WideArcPoint(wedge, box, wedge.From() + wedge.Sweep(), width)};
    StrokeWide([&radials](QPainter &painter) { painter.drawPolyline(radials, 3); });
}

void TCanvas::FillSpans(const TSpans &spans)
{
    // The pen's mode governs the fill of a figure as well as its outline.
    if (brush_.Style() != bsClear)
        PaintSpans(spans, CurrentBrush(), pen_.Mode());
}

void TCanvas::PaintSpans(const TSpans &spans, const QBrush &brush, TPenMode mode)
{
    // Kept as a member so that its storage is reused from one figure to the next.
    rects_.clear();
    for (const TSpan &span : spans)
        rects_.emplace_back(span.Left, span.Y, span.Right - span.Left, 1);
    PaintRects(rects_.data(), int(rects_.size()), brush, mode);
}

void TCanvas::PaintRects(const QRect *rects, int count, const QBrush &brush, TPenMode mode)
{
    // One call for all of them: a painter call per row costs more than the filling.
    const TCompositionScope scope(*painter_, PenModeComposition(mode));
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brush);
    painter_->drawRects(rects, count);
    painter_->setBrush(Qt::NoBrush);
}

void TCanvas::Polygon(std::span<const TPoint> points, TPolyFillMode mode)
{
    if (points.size() < 2)
        return;
    // The fill is the polygon's region, so that a figure and its clip region cover the
    // same pixels; the outline adds the right and bottom edges.
    if (brush_.Style() != bsClear) {
        // Held in a variable because PaintRects reads the rectangles straight from the region's
        // own memory.
        const QRegion region = TRegion::Polygon(points, mode).ToQRegion();
        PaintRects(region.begin(), int(region.rectCount()), CurrentBrush(), pen_.Mode());
    }
    if (pen_.Style() == psClear)
        return;
    const int width = PenWidth();
    if (width == 1) {
        StrokeThin(points, true);
        return;
    }
    QPolygonF outline;
    outline.reserve(qsizetype(points.size()));
    const double offset = WideOffset(width);
    for (const TPoint &p : points)
        outline.append(QPointF(p.x() + offset, p.y() + offset));
    StrokeWide([&outline](QPainter &painter) { painter.drawPolygon(outline); });
}

// ---- brush-only fills

void TCanvas::FillRect(const TRect &r)
{
    const TRect box = Normalised(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty() || brush_.Style() == bsClear)
        return;
    // Unlike the fill of a figure, this one does not take the pen's mode.
    painter_->fillRect(box.ToQRect(), CurrentBrush());
}

void TCanvas::FillRegion(const TRegion &region)
{
    if (brush_.Style() == bsClear)
        return;
    // The region is in device coordinates: with the origin at 5, a region starting at column 20 is
    // painted from logical column 15.
    const QRegion logical = region.ToQRegion().translated(-deviceOrigin_);
    PaintRects(logical.begin(), int(logical.rectCount()), CurrentBrush(), pmCopy);
}

void TCanvas::FrameRect(const TRect &r)
{
    const TRect box = Normalised(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty())
        return;
    // The frame is one pixel thick and takes the brush, not the pen. In a box 0,0,10,8 the full
    // rows are 0 and 7, and the sides run from row 1 to row 6.
    FillRect(Rect(box.Left, box.Top, box.Right, box.Top + 1));
    FillRect(Rect(box.Left, box.Bottom - 1, box.Right, box.Bottom));
    FillRect(Rect(box.Left, box.Top + 1, box.Left + 1, box.Bottom - 1));
    FillRect(Rect(box.Right - 1, box.Top + 1, box.Right, box.Bottom - 1));
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    const TRect box = Normalised(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty())
        return;
    // Every other pixel of the frame, on the device's checkerboard, inverted.
    TPixelPlotter plotter(*painter_, pmXor);
    const auto invert = [&](int x, int y) {
        // Adding the origin ties the pattern to the device, so drawing the same frame again hits
        // the same pixels, and the second inversion removes it.
        if ((x + deviceOrigin_.x() + y + deviceOrigin_.y()) % 2 == 0)
            plotter.Plot(x, y, 0xFFFFFFu);
    };
    for (int x = box.Left; x < box.Right; ++x) {
        invert(x, box.Top);
        // In a box one row high the top is also the bottom, and inverting it twice would cancel
        // it. The column loop has the same check for a box one column wide and leaves out the
        // corners, which are done here.
        if (box.Bottom - 1 > box.Top)
            invert(x, box.Bottom - 1);
    }
    for (int y = box.Top + 1; y < box.Bottom - 1; ++y) {
        invert(box.Left, y);
        if (box.Right - 1 > box.Left)
            invert(box.Right - 1, y);
    }
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage *image = Image();
    if (!image)
        return clInvalidPixel;
    // Maps the middle of the pixel rather than its corner, to stay clear of rounding at the edges:
    // at ratio 2 without an offset, pixel (3, 4) has its middle at device position (7, 9).
    const QPointF centre = painter_->deviceTransform().map(QPointF(x + 0.5, y + 0.5));
    const QPoint device(int(std::floor(centre.x())), int(std::floor(centre.y())));
    if (!image->rect().contains(device))
        return clInvalidPixel;
    return FromQColor(QColor::fromRgb(image->pixel(device)));
}

// A logical pixel may be several device pixels, two by two at ratio 2, so it is filled as a
// rectangle.
void TCanvas::SetPixel(int x, int y, TColor colour) { painter_->fillRect(QRect(x, y, 1, 1), ToQColor(colour)); }

// ---- text

const QFont &TCanvas::CurrentFont() const
{
    // The converted font is kept with a copy of the font it came from. Comparing the two at each
    // use catches any change to font_ without a notification.
    if (!qFontValid_ || !(cachedFont_ == font_)) {
        cachedFont_.Assign(font_);
        cachedQFont_ = font_.ToQFont();
        qFontValid_ = true;
    }
    return cachedQFont_;
}

int TCanvas::TextWidth(const QString &text) const { return QFontMetrics(CurrentFont()).horizontalAdvance(text); }

// The height belongs to the font, whatever the text, so an empty string has a height too.
int TCanvas::TextHeight(const QString &) const { return QFontMetrics(CurrentFont()).height(); }

QSize TCanvas::TextExtent(const QString &text) const { return QSize(TextWidth(text), TextHeight(text)); }

void TCanvas::PaintText(int x, int y, const QString &text, const QFontMetrics &metrics)
{
    if (BkMode() == bkOpaque)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(BkColor()));
    // The background box, if any, is filled above; the painter's own would follow the last
    // hatched fill instead.
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(ToQColor(font_.Color()));
    // y is the top of the line, but the painter wants the baseline: top 10 and ascent 12 put it at
    // 22.
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
    painter_->setPen(Qt::NoPen);
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFont &font = CurrentFont();
    const QFontMetrics metrics(font);
    painter_->setFont(font);
    if (font_.Escapement() == 0) {
        PaintText(x, y, text, metrics);
        return;
    }
    painter_->save();
    painter_->translate(x, y);
    // Escapement counts tenths of a degree counter-clockwise, while the painter turns clockwise:
    // 900 becomes -90 degrees, and the text runs upwards. The translation before it makes the
    // text's top-left corner the pivot.
    painter_->rotate(-font_.Escapement() / 10.0);
    PaintText(0, 0, text, metrics);
    painter_->restore();
}

int TCanvas::DrawText(const QString &text, TRect &rect, unsigned flags)
{
    const QFont &font = CurrentFont();
    const QFontMetrics metrics(font);
    const auto measure = [&metrics](const QString &line) { return metrics.horizontalAdvance(line); };
    const std::vector<TTextLine> lines = LayoutText(text, flags, rect.Width(), measure);
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;
    int widest = 0;
    for (const TTextLine &line : lines)
        widest = std::max(widest, measure(line.Text));
    // Measures without drawing: left and top stay, and the right and bottom edges move to fit the
    // widest line and the height of all lines.
    if (flags & DT_CALCRECT) {
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + height;
        return height;
    }
    int top = rect.Top;
    // Vertical placing applies to single-line text; several lines start at the top whatever the
    // flags. A line of 16 centred in a height of 30 starts 7 below the top.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            top = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            top = rect.Bottom - lineHeight;
    }
    painter_->save();
    // Intersecting keeps a clip already in force; the save above and the restore below limit this
    // one to the call.
    if (!(flags & DT_NOCLIP))
        painter_->setClipRect(Normalised(rect.Left, rect.Top, rect.Right, rect.Bottom).ToQRect(), Qt::IntersectClip);
    painter_->setFont(font);
    int y = top;
    for (const TTextLine &line : lines) {
        const int lineWidth = measure(line.Text);
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (rect.Width() - lineWidth) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - lineWidth;
        PaintText(x, y, line.Text, metrics);
        // Each entry is a character's index. Its left and right edges come from measuring the text
        // before it and the text including it.
        for (int index : line.Underlined) {
            const int from = x + metrics.horizontalAdvance(line.Text.left(index));
            const int to = x + metrics.horizontalAdvance(line.Text.left(index + 1));
            const int underlineY = y + metrics.ascent() + metrics.underlinePos();
            painter_->fillRect(QRect(from, underlineY, to - from, std::max(1, metrics.lineWidth())),
                               ToQColor(font_.Color()));
        }
        y += lineHeight;
    }
    painter_->restore();
    // For a line placed at the middle or bottom the result reaches from the rectangle's top to the
    // text's lower edge: 7 + 16 = 23 in the example of 16 in 30.
    return (flags & DT_SINGLELINE) && (flags & (DT_VCENTER | DT_BOTTOM)) ? top + height - rect.Top : height;
}

// ---- clipping

void TCanvas::SelectClipRgn(const TRegion *region)
{
    // A null region drops the canvas's own clip; the clip of a borrowed painter stays in force.
    if (region)
        clip_ = *region;
    else
        clip_.reset();
    ApplyClip();
}

void TCanvas::ApplyClip()
{
    // Between Detach and Attach there is no painter; the region is kept and Attach applies it.
    if (!painter_)
        return;
    Qt::ClipOperation operation = Qt::ReplaceClip;
    if (baseClip_) {
        // The painter's own clip, as it was handed over, bounds every clip region.
        const QTransform current = painter_->worldTransform();
        // The base clip has to be set under the transform it was read with. The current transform
        // returns before the canvas's own region is added.
        painter_->setWorldTransform(baseTransform_);
        painter_->setClipRegion(*baseClip_);
        painter_->setWorldTransform(current);
        operation = Qt::IntersectClip;
    }
    if (clip_)
        painter_->setClipRegion(clip_->ToQRegion().translated(-deviceOrigin_), operation);
    else if (!baseClip_)
        painter_->setClipping(false);
}

// ---- block transfers

QImage TCanvas::SourceImage(const QImage &source) const
{
    if (!IsMonochrome(source))
        return source;
    // A monochrome source takes the text colour for black and the background colour for white.
    QImage mapped = source;
    // Index 0 is black and 1 white, so a new colour table recolours the picture without touching
    // its pixels. It goes to a copy; the source keeps its own table.
    mapped.setColorTable({ToQColor(font_.Color()).rgb(), ToQColor(BkColor()).rgb()});
    return mapped;
}

// All block transfers end here. `dest` is in this canvas's logical coordinates, `sourceRect` in
// the image's own pixels, and a difference in size stretches the picture.
void TCanvas::Transfer(const QRectF &dest, const QImage &source, const QRectF &sourceRect, TRasterOp rop)
{
    if (dest.isEmpty() || sourceRect.isEmpty())
        return;
    // Operations that ignore the source become a plain fill, so no image is read for them.
    if (!UsesSource(RopCode(rop))) {
        FillByRop(dest, RopCode(rop));
        return;
    }
    const TCompositionScope scope(*painter_, SourceRopMode(RopCode(rop)).value_or(QPainter::CompositionMode_SourceOver));
    // Reading the surface being painted on needs a copy of it first. Any other colour source
    // is read where it lies: a bitmap keeps a painter open on its image, and a handle to such
    // an image is a deep copy of all of it, however little of it is drawn.
    if (&source == Image())
        painter_->drawImage(dest, source.copy(), sourceRect);
    else if (IsMonochrome(source))
        painter_->drawImage(dest, SourceImage(source), sourceRect);
    else
        painter_->drawImage(dest, source, sourceRect);
}

void TCanvas::FillByRop(const QRectF &dest, quint8 code)
{
    const std::optional<TPatternRop> rop = PatternRop(code);
    // An operation without a pattern form draws nothing. Otherwise the fill takes the operation's
    // fixed colour where it has one, else the current brush.
    if (!rop)
        return;
    const QBrush brush = rop->Colour ? QBrush(*rop->Colour) : CurrentBrush();
    const TCompositionScope scope(*painter_, rop->Mode);
    painter_->fillRect(dest, brush);
}

void TCanvas::BitBlt(int destX, int destY, int width, int height, const TCanvas &source, int srcX, int srcY,
                     TRasterOp rop)
{
    CopyRect(Rect(destX, destY, destX + width, destY + height), source,
             Rect(srcX, srcY, srcX + width, srcY + height), rop);
}

void TCanvas::BitBlt(int destX, int destY, int width, int height, const TBitmapSource &source, int srcX, int srcY,
                     TRasterOp rop)
{
    const QImage &image = source.Image();
    const qreal ratio = image.devicePixelRatio();
    // Source positions are logical, the image's are not: at ratio 2, srcX 10 and width 20 read
    // image columns 20 to 59.
    Transfer(QRectF(destX, destY, width, height), image,
             QRectF(srcX * ratio, srcY * ratio, width * ratio, height * ratio), rop);
}

void TCanvas::CopyRect(const TRect &dest, const TCanvas &source, const TRect &src, TRasterOp rop)
{
    const QImage *image = source.Image();
    if (!image)
        return;
    // The source painter's own transform turns logical coordinates into image pixels, taking in
    // its offset and pixel ratio.
    const QRectF sourceRect = source.painter_->deviceTransform().mapRect(QRectF(src.Left, src.Top, src.Width(), src.Height()));
    Transfer(QRectF(dest.Left, dest.Top, dest.Width(), dest.Height()), *image, sourceRect, rop);
}

void TCanvas::StretchDraw(const TRect &dest, const QImage &image, TRasterOp rop)
{
    Transfer(QRectF(dest.Left, dest.Top, dest.Width(), dest.Height()), image, QRectF(image.rect()), rop);
}

void TCanvas::StretchDraw(const TRect &dest, const TBitmapSource &bitmap, TRasterOp rop)
{
    // An empty bitmap can still hold an image of one pixel, so the logical size decides; without
    // this check that pixel would be stretched over `dest`.
    if (!bitmap.Empty())
        StretchDraw(dest, bitmap.Image(), rop);
}

void TCanvas::Draw(int x, int y, const TBitmapSource &bitmap)
{
    if (bitmap.Transparent())
        DrawTransparent(x, y, bitmap, bitmap.TransparentColor());
    else
        BitBlt(x, y, bitmap.Width(), bitmap.Height(), bitmap, 0, 0);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmapSource &bitmap, TColor transparentColour)
{
    if (bitmap.Empty())
        return;
    // Makes a private copy with an alpha channel. Monochrome pictures get their text and
    // background colours first, so the transparent colour is compared with those rather than with
    // black and white.
    QImage image = SourceImage(bitmap.Image()).convertToFormat(QImage::Format_ARGB32);
    constexpr QRgb channels = 0x00FFFFFFu;
    // Alpha is masked off on both sides, so the comparison is by red, green and blue. Matching
    // pixels become 0, fully transparent, and leave the canvas as it is when the copy is drawn.
    const QRgb key = ToQColor(transparentColour).rgb() & channels;
    for (int row = 0; row < image.height(); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if ((line[col] & channels) == key)
                line[col] = 0;
    }
    painter_->drawImage(QRectF(x, y, bitmap.Width(), bitmap.Height()), image);
}

} // namespace platform
