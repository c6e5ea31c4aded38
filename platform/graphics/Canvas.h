#pragma once

#include "platform/core/Color.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/graphics/Raster.h"
#include "platform/core/Rect.h"
#include "platform/graphics/Region.h"

#include <QBrush>
#include <QFont>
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

class TBitmap;

// DrawText format flags.
constexpr unsigned DT_TOP = 0;
constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 1;
constexpr unsigned DT_RIGHT = 2;
constexpr unsigned DT_VCENTER = 4;
constexpr unsigned DT_BOTTOM = 8;
constexpr unsigned DT_WORDBREAK = 16;
constexpr unsigned DT_SINGLELINE = 32;
constexpr unsigned DT_NOCLIP = 256;
constexpr unsigned DT_CALCRECT = 1024;
constexpr unsigned DT_NOPREFIX = 2048;

// Raster operations of block transfers (source S, destination D).
enum TRasterOp : unsigned {
    SRCCOPY = 0x00CC0020,   // S; a source with an alpha channel (an icon) is blended
    SRCPAINT = 0x00EE0086,  // S or D
    SRCAND = 0x008800C6,    // S and D
    SRCINVERT = 0x00660046, // S xor D
};

// Whether text and hatch gaps paint the background colour.
enum TBkMode { bkTransparent = 1, bkOpaque = 2 };

// What Pixel() answers outside the surface or on a surface that cannot be read.
constexpr TColor clInvalidPixel = TColor(0xFFFFFFFFu);

// Drawing in logical pixels with the pixel rules the controls are written for, over a
// QPainter with antialiasing off. Pen, brush and font are read at every drawing call.
//
// - Boxes (x1, y1, x2, y2) are right/bottom exclusive. A 1-pixel outline lies just inside
//   the box; wider pens are centred on the 1-pixel outline, with round joins and ends.
//   Width 0 draws 1 pixel. Dotted and dashed styles apply to 1-pixel lines, polylines and
//   polygon outlines; other outlines and wide pens are solid.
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
    void Pie(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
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
    void BitBlt(int destX, int destY, int width, int height, const TBitmap &source, int srcX, int srcY,
                TRasterOp rop = SRCCOPY);
    // Copies source's rectangle src into dest, stretching when the sizes differ.
    void CopyRect(const TRect &dest, const TCanvas &source, const TRect &src, TRasterOp rop = SRCCOPY);
    void StretchDraw(const TRect &dest, const QImage &image, TRasterOp rop = SRCCOPY);
    void StretchDraw(const TRect &dest, const TBitmap &bitmap, TRasterOp rop = SRCCOPY);
    // Draws the bitmap at its size; a transparent bitmap leaves its transparent colour out.
    void Draw(int x, int y, const TBitmap &bitmap);
    // Every source pixel of exactly transparentColour leaves the destination untouched.
    void DrawTransparent(int x, int y, const TBitmap &bitmap, TColor transparentColour);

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
    void BeginWideStroke();
    void EndWideStroke();
    void FigureSpans(const TRect &box, const TFigure &figure, TSpans &out) const;
    void DrawFigure(TRect box, const TFigure &figure);
    void FillSpans(const TSpans &spans);
    void PaintSpans(const TSpans &spans, const QBrush &brush, TPenMode mode);
    void PaintRects(const QRect *rects, int count, const QBrush &brush, TPenMode mode);
    void PaintText(int x, int y, const QString &text, const QFontMetrics &metrics);
    QImage SourceImage(const QImage &source) const;
    void Transfer(const QRectF &dest, const QImage &source, const QRectF &sourceRect, TRasterOp rop);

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
    std::vector<QRect> rects_;
};

} // namespace platform
