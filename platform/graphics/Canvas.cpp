#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/TextLayout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

TRect Normalised(int x1, int y1, int x2, int y2)
{
    return Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

QPainter::CompositionMode CompositionOf(TPenMode mode)
{
    switch (mode) {
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case pmCopy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPainter::CompositionMode CompositionOf(TRasterOp rop)
{
    switch (rop) {
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCCOPY:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

Qt::BrushStyle QtStyleOf(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

// On and off lengths of the dotted 1-pixel pens; solid pens have none.
std::span<const int> DashPattern(TPenStyle style)
{
    static constexpr std::array dash{18, 6};
    static constexpr std::array dot{3, 3};
    static constexpr std::array dashDot{9, 6, 3, 6};
    static constexpr std::array dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash:
        return dash;
    case psDot:
        return dot;
    case psDashDot:
        return dashDot;
    case psDashDotDot:
        return dashDotDot;
    default:
        return {};
    }
}

// A pixel value combined with a colour the way a pen mode does it (alpha kept).
QRgb Combine(QRgb pixel, QRgb colour, TPenMode mode)
{
    constexpr QRgb channels = 0x00FFFFFFu;
    const QRgb alpha = pixel & ~channels;
    switch (mode) {
    case pmXor:
        return alpha | ((pixel ^ colour) & channels);
    case pmNot:
        return alpha | (~pixel & channels);
    case pmNotXor:
        return alpha | (~(pixel ^ colour) & channels);
    case pmCopy:
        break;
    }
    return 0xFF000000u | (colour & channels);
}

// Puts single pixels of 1-pixel pens: straight into a plain image where nothing stands
// between the canvas and the pixels, else as runs of painter fills.
class TPixelPlotter {
public:
    TPixelPlotter(QPainter &painter, TPenMode mode) : painter_(painter), mode_(mode)
    {
        const QTransform transform = painter.deviceTransform();
        QPaintDevice *device = painter.device();
        if (device->devType() != QInternal::Image || painter.hasClipping()
            || transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
            || transform.dy() != std::floor(transform.dy()))
            return;
        QImage *image = static_cast<QImage *>(device);
        const QImage::Format format = image->format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied)
            return;
        // The painter writes into the image's current buffer: write into the same one.
        bits_ = reinterpret_cast<QRgb *>(const_cast<uchar *>(image->constBits()));
        stride_ = image->bytesPerLine() / int(sizeof(QRgb));
        width_ = image->width();
        height_ = image->height();
        dx_ = int(transform.dx());
        dy_ = int(transform.dy());
    }
    ~TPixelPlotter() { Flush(); }
    TPixelPlotter(const TPixelPlotter &) = delete;
    TPixelPlotter &operator=(const TPixelPlotter &) = delete;

    void Plot(int x, int y, QRgb colour)
    {
        if (bits_) {
            x += dx_;
            y += dy_;
            if (x >= 0 && y >= 0 && x < width_ && y < height_) {
                QRgb &pixel = bits_[std::ptrdiff_t(y) * stride_ + x];
                pixel = Combine(pixel, colour, mode_);
            }
            return;
        }
        if (runLength_ > 0 && colour == runColour_ && Extends(x, y))
            return;
        Flush();
        run_ = QRect(x, y, 1, 1);
        runColour_ = colour;
        runLength_ = 1;
    }

    void Flush()
    {
        if (runLength_ == 0)
            return;
        painter_.setCompositionMode(CompositionOf(mode_));
        painter_.fillRect(run_, QColor::fromRgb(runColour_));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        runLength_ = 0;
    }

private:
    // Grows the current run by (x, y) when it lies next to it along the run's direction.
    bool Extends(int x, int y)
    {
        const bool horizontal = y == run_.top() && (runLength_ == 1 || run_.height() == 1);
        const bool vertical = x == run_.left() && (runLength_ == 1 || run_.width() == 1);
        if (horizontal && x == run_.right() + 1)
            run_.setRight(x);
        else if (horizontal && x == run_.left() - 1)
            run_.setLeft(x);
        else if (vertical && y == run_.bottom() + 1)
            run_.setBottom(y);
        else if (vertical && y == run_.top() - 1)
            run_.setTop(y);
        else
            return false;
        ++runLength_;
        return true;
    }

    QPainter &painter_;
    TPenMode mode_;
    QRgb *bits_ = nullptr;
    int stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    int dx_ = 0;
    int dy_ = 0;
    QRect run_;
    QRgb runColour_ = 0;
    int runLength_ = 0;
};

// Wide pens are centred on the 1-pixel outline: a line through pixel p covers
// p - w/2 .. p + (w-1)/2, so odd widths sit on pixel centres and even ones on pixel edges.
double WideOffset(int width) { return width % 2 ? 0.5 : 0.0; }

} // namespace

// The kinds of boxed figure and their extra parameters.
struct TCanvas::TFigure {
    enum TKind { rectangle, roundRect, ellipse, pie } Kind = rectangle;
    int CornerWidth = 0;
    int CornerHeight = 0;
    TPoint Start;
    TPoint End;
};

// ---- construction

TCanvas::TCanvas(QPaintDevice *device) { Attach(device); }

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

void TCanvas::Attach(QPaintDevice *device)
{
    ownPainter_ = std::make_unique<QPainter>(device);
    painter_ = ownPainter_.get();
    PreparePainter();
    ApplyClip();
}

void TCanvas::Detach()
{
    ownPainter_.reset();
    painter_ = nullptr;
}

void TCanvas::PreparePainter()
{
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

const QImage *TCanvas::Image() const
{
    QPaintDevice *device = painter_ ? painter_->device() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}

// ---- background

void TCanvas::FollowBrush() const
{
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
    deviceOrigin_ = origin;
    ApplyClip();
}

QBrush TCanvas::CurrentBrush() const
{
    FollowBrush();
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
    BeginWideStroke();
    painter_->drawPolyline(line);
    EndWideStroke();
}

int TCanvas::PenWidth() const { return std::max(1, pen_.Width()); }

void TCanvas::StrokeThin(std::span<const TPoint> points, bool closed)
{
    const QRgb colour = ToQColor(pen_.Color()).rgb();
    const std::span<const int> pattern = DashPattern(pen_.Style());
    const bool opaqueGaps = BkMode() == bkOpaque;
    const QRgb gapColour = ToQColor(BkColor()).rgb();
    TPixelPlotter plotter(*painter_, pen_.Mode());
    std::size_t dash = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    const auto plot = [&](int x, int y) {
        if (pattern.empty()) {
            plotter.Plot(x, y, colour);
            return;
        }
        if (dash % 2 == 0)
            plotter.Plot(x, y, colour);
        else if (opaqueGaps)
            plotter.Plot(x, y, gapColour);
        if (--left == 0) {
            dash = (dash + 1) % pattern.size();
            left = pattern[dash];
        }
    };
    for (std::size_t i = 1; i < points.size(); ++i)
        ForEachLinePixel(points[i - 1], points[i], plot);
    if (closed)
        ForEachLinePixel(points.back(), points.front(), plot);
}

void TCanvas::BeginWideStroke()
{
    QPen pen(ToQColor(pen_.Color()), PenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->setCompositionMode(CompositionOf(pen_.Mode()));
}

void TCanvas::EndWideStroke()
{
    painter_->setPen(Qt::NoPen);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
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
    }
}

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
        box = Rect(box.Left + width / 2, box.Top + width / 2, box.Right - (width - 1) / 2,
                   box.Bottom - (width - 1) / 2);
    FigureSpans(box, figure, figure_);
    SplitOutline(figure_, outline_, inside_);
    FillSpans(inside_);
    if (width == 1) {
        PaintSpans(outline_, QBrush(ToQColor(pen_.Color())), pen_.Mode());
        return;
    }
    const double offset = WideOffset(width);
    const QRectF line(box.Left + offset, box.Top + offset, box.Width() - 1, box.Height() - 1);
    BeginWideStroke();
    switch (figure.Kind) {
    case TFigure::rectangle:
        painter_->drawRect(line);
        break;
    case TFigure::roundRect:
        painter_->drawRoundedRect(line, std::min(figure.CornerWidth, box.Width()) / 2.0,
                                  std::min(figure.CornerHeight, box.Height()) / 2.0);
        break;
    case TFigure::ellipse:
        painter_->drawEllipse(line);
        break;
    case TFigure::pie: {
        // Qt counts sixteenths of a degree counter-clockwise from 3 o'clock.
        const double cx = (box.Left + box.Right) / 2.0;
        const double cy = (box.Top + box.Bottom) / 2.0;
        const auto degrees = [cx, cy](TPoint p) {
            return std::atan2(-(p.y() - cy), p.x() - cx) * 180.0 / std::numbers::pi;
        };
        const double start = degrees(figure.Start);
        double sweep = degrees(figure.End) - start;
        if (sweep <= 0)
            sweep += 360.0;
        painter_->drawPie(line, int(std::lround(start * 16)), int(std::lround(sweep * 16)));
        break;
    }
    }
    EndWideStroke();
}

void TCanvas::FillSpans(const TSpans &spans)
{
    if (brush_.Style() != bsClear)
        PaintSpans(spans, CurrentBrush(), pen_.Mode());
}

void TCanvas::PaintSpans(const TSpans &spans, const QBrush &brush, TPenMode mode)
{
    rects_.clear();
    for (const TSpan &span : spans)
        rects_.emplace_back(span.Left, span.Y, span.Right - span.Left, 1);
    PaintRects(rects_.data(), int(rects_.size()), brush, mode);
}

void TCanvas::PaintRects(const QRect *rects, int count, const QBrush &brush, TPenMode mode)
{
    // One call for all of them: a painter call per row costs more than the filling.
    painter_->setCompositionMode(CompositionOf(mode));
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brush);
    painter_->drawRects(rects, count);
    painter_->setBrush(Qt::NoBrush);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::Polygon(std::span<const TPoint> points, TPolyFillMode mode)
{
    if (points.size() < 2)
        return;
    // The fill is the polygon's region, so that a figure and its clip region cover the
    // same pixels; the outline adds the right and bottom edges.
    if (brush_.Style() != bsClear) {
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
    BeginWideStroke();
    painter_->drawPolygon(outline);
    EndWideStroke();
}

// ---- brush-only fills

void TCanvas::FillRect(const TRect &r)
{
    const TRect box = Normalised(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty() || brush_.Style() == bsClear)
        return;
    painter_->fillRect(box.ToQRect(), CurrentBrush());
}

void TCanvas::FillRegion(const TRegion &region)
{
    if (brush_.Style() == bsClear)
        return;
    const QRegion logical = region.ToQRegion().translated(-deviceOrigin_);
    PaintRects(logical.begin(), int(logical.rectCount()), CurrentBrush(), pmCopy);
}

void TCanvas::FrameRect(const TRect &r)
{
    const TRect box = Normalised(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty())
        return;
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
        if ((x + deviceOrigin_.x() + y + deviceOrigin_.y()) % 2 == 0)
            plotter.Plot(x, y, 0xFFFFFFu);
    };
    for (int x = box.Left; x < box.Right; ++x) {
        invert(x, box.Top);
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
    const QPointF centre = painter_->deviceTransform().map(QPointF(x + 0.5, y + 0.5));
    const QPoint device(int(std::floor(centre.x())), int(std::floor(centre.y())));
    if (!image->rect().contains(device))
        return clInvalidPixel;
    return FromQColor(QColor::fromRgb(image->pixel(device)));
}

void TCanvas::SetPixel(int x, int y, TColor colour) { painter_->fillRect(QRect(x, y, 1, 1), ToQColor(colour)); }

// ---- text

const QFont &TCanvas::CurrentFont() const
{
    if (!qFontValid_ || !(cachedFont_ == font_)) {
        cachedFont_.Assign(font_);
        cachedQFont_ = font_.ToQFont();
        qFontValid_ = true;
    }
    return cachedQFont_;
}

int TCanvas::TextWidth(const QString &text) const { return QFontMetrics(CurrentFont()).horizontalAdvance(text); }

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
    if (flags & DT_CALCRECT) {
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + height;
        return height;
    }
    int top = rect.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            top = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            top = rect.Bottom - lineHeight;
    }
    painter_->save();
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
    return (flags & DT_SINGLELINE) && (flags & (DT_VCENTER | DT_BOTTOM)) ? top + height - rect.Top : height;
}

// ---- clipping

void TCanvas::SelectClipRgn(const TRegion *region)
{
    if (region)
        clip_ = *region;
    else
        clip_.reset();
    ApplyClip();
}

void TCanvas::ApplyClip()
{
    if (!painter_)
        return;
    Qt::ClipOperation operation = Qt::ReplaceClip;
    if (baseClip_) {
        // The painter's own clip, as it was handed over, bounds every clip region.
        const QTransform current = painter_->worldTransform();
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
    if (source.format() != QImage::Format_Mono && source.format() != QImage::Format_MonoLSB)
        return source;
    // A monochrome source takes the text colour for black and the background colour for white.
    QImage mapped = source;
    mapped.setColorTable({ToQColor(font_.Color()).rgb(), ToQColor(BkColor()).rgb()});
    return mapped;
}

void TCanvas::Transfer(const QRectF &dest, const QImage &source, const QRectF &sourceRect, TRasterOp rop)
{
    if (dest.isEmpty() || sourceRect.isEmpty())
        return;
    // Reading the surface being painted on needs a copy of it first.
    const QImage image = &source == Image() ? source.copy() : SourceImage(source);
    painter_->setCompositionMode(CompositionOf(rop));
    painter_->drawImage(dest, image, sourceRect);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::BitBlt(int destX, int destY, int width, int height, const TCanvas &source, int srcX, int srcY,
                     TRasterOp rop)
{
    CopyRect(Rect(destX, destY, destX + width, destY + height), source,
             Rect(srcX, srcY, srcX + width, srcY + height), rop);
}

void TCanvas::BitBlt(int destX, int destY, int width, int height, const TBitmap &source, int srcX, int srcY,
                     TRasterOp rop)
{
    const QImage &image = source.Image();
    const qreal ratio = image.devicePixelRatio();
    Transfer(QRectF(destX, destY, width, height), image,
             QRectF(srcX * ratio, srcY * ratio, width * ratio, height * ratio), rop);
}

void TCanvas::CopyRect(const TRect &dest, const TCanvas &source, const TRect &src, TRasterOp rop)
{
    const QImage *image = source.Image();
    if (!image)
        return;
    const QRectF sourceRect = source.painter_->deviceTransform().mapRect(QRectF(src.Left, src.Top, src.Width(), src.Height()));
    Transfer(QRectF(dest.Left, dest.Top, dest.Width(), dest.Height()), *image, sourceRect, rop);
}

void TCanvas::StretchDraw(const TRect &dest, const QImage &image, TRasterOp rop)
{
    Transfer(QRectF(dest.Left, dest.Top, dest.Width(), dest.Height()), image, QRectF(image.rect()), rop);
}

void TCanvas::StretchDraw(const TRect &dest, const TBitmap &bitmap, TRasterOp rop)
{
    if (!bitmap.Empty())
        StretchDraw(dest, bitmap.Image(), rop);
}

void TCanvas::Draw(int x, int y, const TBitmap &bitmap)
{
    if (bitmap.Transparent())
        DrawTransparent(x, y, bitmap, bitmap.TransparentColor());
    else
        BitBlt(x, y, bitmap.Width(), bitmap.Height(), bitmap, 0, 0);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap &bitmap, TColor transparentColour)
{
    if (bitmap.Empty())
        return;
    QImage image = SourceImage(bitmap.Image()).convertToFormat(QImage::Format_ARGB32);
    constexpr QRgb channels = 0x00FFFFFFu;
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
