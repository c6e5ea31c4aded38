#pragma once

#include "platform/core/Color.h"
#include "platform/graphics/BitmapSource.h"
#include "platform/graphics/GdiTables.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/graphics/Raster.h"
#include "platform/core/Rect.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TextLayout.h"

#include <QBrush>
#include <QFont>
#include <QRgb>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QFontMetrics;
class QImage;
class QPaintDevice;
class QRectF;
class QPainter;

namespace platform {

// What Pixel() answers outside the surface or on a surface that cannot be read.
constexpr TColor clInvalidPixel = TColor(0xFFFFFFFFu);

// Drawing in logical pixels with the pixel rules the controls are written for, over a
// QPainter with antialiasing off. Pen, brush and font are read at every drawing call.
//
// - Boxes (x1, y1, x2, y2) are right/bottom exclusive. A 1-pixel outline lies just inside
//   the box; wider pens are centred on the 1-pixel outline, with round joins and ends.
//   Width 0 draws 1 pixel. Dotted and dashed styles apply to every 1-pixel line and outline;
//   wider pens draw solid.
// - Figures and regions share their pixel sets: an ellipse, round rectangle or polygon
//   covers exactly the pixels of the region built from the same numbers.
// - With a clear pen a figure's fill covers one pixel less on the right and bottom.
// - LineTo and Polyline leave out the end pixel of each segment.
// - Text and hatch gaps use the background mode and colour, which follow the brush
//   (solid: opaque in the brush colour; other styles: transparent) until SetBkMode or
//   SetBkColor overrides them.
// - Pen modes (copy, xor, not, not-xor) apply to lines and figures, not to FillRect,
//   text or block transfers.
// - A monochrome source of a block transfer maps black to the font colour (the text
//   colour) and white to the background colour.
class TCanvas {
public:
    // Begins painting on the device (a widget inside its paint event, or an image) and
    // ends it in the destructor.
    explicit TCanvas(QPaintDevice *device);
    // Draws through a painter that is already active; its state is restored afterwards.
    explicit TCanvas(QPainter &painter);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    QPainter &Painter() { return *painter_; }
    // The pixels behind the canvas when it paints on an image, else nullptr.
    const QImage *Image() const;
    // Device pixels per logical pixel of the surface, so off-screen pictures can match it.
    qreal DevicePixelRatio() const;

    TPen &Pen() { return pen_; }
    TBrush &Brush() { return brush_; }
    TFont &Font() { return font_; }
    const TPen &Pen() const { return pen_; }
    const TBrush &Brush() const { return brush_; }
    const TFont &Font() const { return font_; }

    TBkMode BkMode() const;
    TColor BkColor() const;
    void SetBkMode(TBkMode mode);
    void SetBkColor(TColor colour);

    // Where logical (0, 0) lies in device coordinates, in which clip regions are given
    // and hatch and focus patterns are aligned. A graphic control painting on its own
    // surface sets its position within its parent here.
    TPoint DeviceOrigin() const { return deviceOrigin_; }
    void SetDeviceOrigin(TPoint origin);

    // ---- lines
    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const TPoint> points);

    // ---- figures: filled with the brush, outlined with the pen
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect &r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // The wedge from the radial towards (xs, ys) counter-clockwise to the radial towards (xe, ye).
    // Only the points' directions from the centre count, for the chord and the arc too;
    // coinciding directions give the whole ellipse, of a pie with that one radial drawn.
    void Pie(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
    // The ellipse cut off by the chord between the ends of the arc from the radial towards
    // (xs, ys) counter-clockwise to the radial towards (xe, ye), on the arc's side.
    void Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
    // That arc alone, with the pen; both end pixels are drawn.
    void Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
    void Polygon(std::span<const TPoint> points, TPolyFillMode mode = pfAlternate);

    // ---- brush-only fills
    // An inverted side (Right < Left) covers Right..Left-1; an equal side covers nothing.
    void FillRect(const TRect &r);
    void FillRegion(const TRegion &region);
    // A 1-pixel frame just inside r in the brush colour.
    void FrameRect(const TRect &r);
    // A dotted frame drawn by inverting every other pixel; drawing it twice restores.
    void DrawFocusRect(const TRect &r);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor colour);

    // ---- text, in the font colour
    // (x, y) is the top-left corner of the text; a font escapement turns it about that point.
    void TextOut(int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    QSize TextExtent(const QString &text) const;
    // Lays text out in rect by the DT_ flags and returns its height. With DT_CALCRECT only
    // measures: rect.Right becomes rect.Left plus the widest line and rect.Bottom rect.Top
    // plus the height. Unless DT_NOPREFIX, "&x" underlines x and "&&" gives "&".
    int DrawText(const QString &text, TRect &rect, unsigned flags);

    // ---- clipping, in device coordinates; nullptr removes the clip region
    void SelectClipRgn(const TRegion *region);
    const TRegion *ClipRgn() const { return clip_ ? &*clip_ : nullptr; }

    // ---- block transfers
    void BitBlt(int destX, int destY, int width, int height, const TCanvas &source, int srcX, int srcY,
                TRasterOp rop = SRCCOPY);
    void BitBlt(int destX, int destY, int width, int height, const TBitmapSource &source, int srcX, int srcY,
                TRasterOp rop = SRCCOPY);
    // Copies source's rectangle src into dest, stretching when the sizes differ.
    void CopyRect(const TRect &dest, const TCanvas &source, const TRect &src, TRasterOp rop = SRCCOPY);
    void StretchDraw(const TRect &dest, const QImage &image, TRasterOp rop = SRCCOPY);
    void StretchDraw(const TRect &dest, const TBitmapSource &bitmap, TRasterOp rop = SRCCOPY);
    // Draws the bitmap at its size; a transparent bitmap leaves its transparent colour out.
    void Draw(int x, int y, const TBitmapSource &bitmap);
    // Every source pixel of exactly transparentColour leaves the destination untouched.
    void DrawTransparent(int x, int y, const TBitmapSource &bitmap, TColor transparentColour);

private:
    friend class TBitmap;
    struct TFigure;

    TCanvas() = default;
    void Attach(QPaintDevice *device);
    void Detach();
    void PreparePainter();
    void ApplyClip();
    // The background follows the brush as it was when last looked at.
    void FollowBrush() const;
    // The brush as Qt fills with it, the painter's background set to match.
    QBrush CurrentBrush() const;
    const QFont &CurrentFont() const;
    int PenWidth() const;

    void StrokeThin(std::span<const TPoint> points, bool closed);
    // Plots the pixels in the order given, with the pen's dashes.
    void StrokeWalk(const std::vector<TPoint> &walk);
    std::optional<QRgb> DashGapColour() const;
    // Draws with the painter set up for the wide pen: solid, round ends and joins, the pen mode.
    template <typename Drawing>
    void StrokeWide(Drawing &&draw);
    // The box of an inside-frame pen, whose band lies inside the given one.
    static TRect Inset(const TRect &box, int width);
    void FigureSpans(const TRect &box, const TFigure &figure, TSpans &out) const;
    void DrawFigure(TRect box, const TFigure &figure);
    void StrokeDashedOutline(const TRect &box, const TFigure &figure);
    // A pie whose radials coincide draws that radial: its pixels join the outline.
    void AddCoincidentRadial(const TRect &box, const TFigure &figure);
    void DrawWideFigure(const TRect &box, const TFigure &figure, int width);
    // Leaves the band of a wide pen around the ellipse in outline_ and what lies inside it
    // in inside_.
    void WideRing(const TRect &box, int width);
    void DrawWideEllipse(const TRect &box, int width);
    void DrawWidePie(const TRect &box, TPoint start, TPoint end, int width);
    void FillSpans(const TSpans &spans);
    void PaintSpans(const TSpans &spans, const QBrush &brush, TPenMode mode);
    void PaintRects(const QRect *rects, int count, const QBrush &brush, TPenMode mode);
    void PaintText(int x, int y, const QString &text, const QFontMetrics &metrics);
    QImage SourceImage(const QImage &source) const;
    void Transfer(const QRectF &dest, const QImage &source, const QRectF &sourceRect, TRasterOp rop);
    // Fills dest by a raster operation that reads no source.
    void FillByRop(const QRectF &dest, quint8 code);

    std::unique_ptr<QPainter> ownPainter_;
    QPainter *painter_ = nullptr;
    std::optional<QRegion> baseClip_;
    QTransform baseTransform_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    mutable TBrush bkBrush_;
    mutable TBkMode bkMode_ = bkOpaque;
    mutable TColor bkColor_ = clWhite;
    TPoint penPos_;
    TPoint deviceOrigin_;
    std::optional<TRegion> clip_;
    mutable TFont cachedFont_;
    mutable QFont cachedQFont_;
    mutable bool qFontValid_ = false;
    // Reused from figure to figure, so that painting many bands allocates nothing.
    TSpans figure_;
    TSpans outline_;
    TSpans inside_;
    TSpans band_;
    TSpans centreLine_;
    TSpans centreInside_;
    std::vector<QRect> rects_;
};

} // namespace platform
