/*
 * Draws a caption as ornamental text in several passes over whatever is already on the canvas.
 * Setters store a value and repaint; the colour and mode setters also keep a cached table of band
 * colours current while the gradient is in use. Painting lays the shadow first and the fill over
 * it: picture and gradient share one masked transfer, while the outline is repeated text. The
 * drawing helpers rely on the font and transparent background mode that Paint puts on the canvas.
 */
#include "controls/Gradlabl.h"

#include "controls/jvGradientColours.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

using namespace platform;

namespace controls {

namespace {

constexpr int initialWidth = 120;
constexpr int initialHeight = 60;
// 26 points at 96 dots per inch, as a character height.
constexpr int initialFontHeight = -35;
constexpr int maxShadowDeep = 9;
// The caption's top-left corner within the label.
constexpr int captionLeft = 1;
constexpr int captionTop = 1;
// Bands count from 0 to 254, so dividing by 254 lets the last one reach the end colour itself.
constexpr int lastPaletteEntry = gradientBandCount - 1;

// The picture resampled to width x height device pixels.
QImage Resampled(const QImage &picture, int width, int height, qreal ratio)
{
    // Both images use 32 bits a pixel, which is what allows their scan lines to be read and
    // written as QRgb arrays.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage scaled(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(ResampleIndex(y, height, source.height())));
        QRgb *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[ResampleIndex(x, width, source.width())];
    }
    // The size was given in device pixels; the ratio is attached last and changes only how large
    // the picture measures when drawn.
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace

TGradientTable GradientTable(TColor start, TColor end)
{
    const TjvGradientColours colours(start, end);
    TGradientTable table{};
    for (int i = 0; i < gradientBandCount; ++i)
        table[std::size_t(i)] = colours.Colour(i, lastPaletteEntry);
    return table;
}

TRect GradientBand(int band, int width, int height)
{
    // A band's right edge is the same expression as the next band's left edge, so no column is
    // missed or painted twice. At width 510 band 1 covers columns 2 up to 4; below 255 columns
    // some bands are empty.
    return Rect(MulDiv(band, width, gradientBandCount), 0, MulDiv(band + 1, width, gradientBandCount), height);
}

int ResampleIndex(int dest, int destSize, int sourceSize)
{
    // A single pixel has no separate last pixel to line up, and a destSize of 1 would make the
    // divisor below zero.
    if (destSize <= 1 || sourceSize <= 1)
        return 0;
    // Showing 9 source pixels over 5, dest 0 reads pixel 0, dest 2 reads 2 * 8 / 4 = 4 and dest 4
    // reads the last, 8.
    return MulDiv(dest, sourceSize - 1, destSize - 1);
}

TGradLabel::TGradLabel(QWidget *parent) : TGraphicControl(parent)
{
    font_.SetName(QStringLiteral("Arial"));
    font_.SetHeight(initialFontHeight);
    font_.SetStyle(fsBold);
    // Connected after the settings above, so that they do not ask for a repaint during
    // construction.
    font_.OnChange = [this] { repaint(); };
    resize(initialWidth, initialHeight);
    // The label starts in gradient mode, and setting a property to its default value returns
    // early, so the table has to be filled here.
    BuildPalette();
}

void TGradLabel::SetCaption(const QString &value)
{
    if (caption_ == value)
        return;
    caption_ = value;
    repaint();
}

void TGradLabel::SetBorder(bool value)
{
    if (border_ == value)
        return;
    border_ = value;
    repaint();
}

void TGradLabel::SetBorderColor(TColor value)
{
    if (borderColor_ == value)
        return;
    borderColor_ = value;
    // The gradient mode draws no halo.
    if (txType_ != TyGradient)
        repaint();
}

void TGradLabel::SetShadow(bool value)
{
    if (shadow_ == value)
        return;
    shadow_ = value;
    repaint();
}

void TGradLabel::SetShadowColor(TColor value)
{
    if (shadowColor_ == value)
        return;
    shadowColor_ = value;
    if (shadow_)
        repaint();
}

void TGradLabel::SetTexture(const TBitmap &value)
{
    texture_.SetMonochrome(value.Monochrome());
    // An empty bitmap clears the texture. Painting in bitmap mode then has only the mask step
    // left, which turns the letters black.
    if (value.Empty())
        texture_.SetSize(0, 0);
    else
        texture_.Assign(value.Image());
    repaint();
}

void TGradLabel::SetStarTColor(TColor value)
{
    if (starTColor_ == value)
        return;
    starTColor_ = value;
    // Outside gradient mode the table is left out of date; SetTxType rebuilds it on the way back.
    if (txType_ != TyGradient)
        return;
    BuildPalette();
    repaint();
}

void TGradLabel::SetEndColor(TColor value)
{
    if (endColor_ == value)
        return;
    endColor_ = value;
    if (txType_ != TyGradient)
        return;
    BuildPalette();
    repaint();
}

void TGradLabel::SetTxType(TTextureType value)
{
    if (txType_ == value)
        return;
    txType_ = value;
    if (txType_ == TyGradient)
        BuildPalette();
    repaint();
}

void TGradLabel::SetShadowDeep(int value)
{
    if (shadowDeep_ == value || value < 0 || value > maxShadowDeep)
        return;
    shadowDeep_ = value;
    if (shadow_)
        repaint();
}

void TGradLabel::BuildPalette() { palette_ = GradientTable(starTColor_, endColor_); }

void TGradLabel::Paint(TCanvas &canvas)
{
    TCanvasStateGuard guard(canvas);
    // The helpers take only the colour from font_; face, size and style, and so the measured
    // extent, come from this assignment.
    canvas.Font().Assign(font_);
    canvas.SetBkMode(bkTransparent);

    // The shadow pass also draws the caption in the font colour, which the fill chosen below then
    // covers.
    if (shadow_)
        DrawShadowed(canvas, captionLeft, captionTop, shadowDeep_, shadowColor_);
    switch (txType_) {
    case TyBitmap:
        // The halo must come before the masked transfer, which changes only the letters' pixels
        // and so leaves the halo around them.
        if (border_)
            DrawOutlined(canvas, captionLeft, captionTop, borderColor_);
        DrawMasked(canvas, captionLeft, captionTop, texture_);
        break;
    case TyGradient: {
        // The bands span the whole label, and DrawMasked shrinks them to the caption's box, so
        // even a short caption shows the full colour range.
        TBitmap gradient(width(), height(), false, canvas.DevicePixelRatio());
        FillBands(gradient.Canvas(), width(), height());
        DrawMasked(canvas, captionLeft, captionTop, gradient);
        break;
    }
    case TyOutline:
        DrawOutlined(canvas, captionLeft, captionTop, borderColor_);
        break;
    }
}

void TGradLabel::FillBands(TCanvas &canvas, int w, int h) const
{
    TCanvasStateGuard guard(canvas);
    canvas.Brush().SetStyle(bsSolid);
    for (int band = 0; band < gradientBandCount; ++band) {
        canvas.Brush().SetColor(palette_[std::size_t(band)]);
        canvas.FillRect(GradientBand(band, w, h));
    }
}

void TGradLabel::DrawCaption(TCanvas &canvas, int x, int y, TColor colour) const
{
    // The colour stays on the canvas font afterwards, so each call has to name its own.
    canvas.Font().SetColor(colour);
    canvas.TextOut(x, y, caption_);
}

void TGradLabel::DrawShadowed(TCanvas &canvas, int x, int y, int d, TColor colour) const
{
    // At depth 5 a caption at (1, 1) gets its shadow at (6, 6); at depth 0 the caption covers it.
    DrawCaption(canvas, x + d, y + d, colour);
    DrawCaption(canvas, x, y, font_.Color());
}

void TGradLabel::DrawOutlined(TCanvas &canvas, int x, int y, TColor colour) const
{
    // Four copies, each one pixel off diagonally, form the halo; the caption goes last to cover
    // their middle.
    DrawCaption(canvas, x + 1, y + 1, colour);
    DrawCaption(canvas, x - 1, y + 1, colour);
    DrawCaption(canvas, x - 1, y - 1, colour);
    DrawCaption(canvas, x + 1, y - 1, colour);
    DrawCaption(canvas, x, y, font_.Color());
}

void TGradLabel::DrawMasked(TCanvas &canvas, int x, int y, const TBitmap &picture) const
{
    const QSize extent = canvas.TextExtent(caption_);
    const int w = extent.width();
    const int h = extent.height();
    // An empty caption has no width, so there is no box to build a mask for.
    if (w <= 0 || h <= 0)
        return;

    const qreal ratio = canvas.DevicePixelRatio();

    // Mask: the caption in black on white.
    TBitmap mask(w, h, true, ratio);
    // The mask has a canvas of its own, which needs the same font for its letters to fit the
    // extent measured above.
    TCanvas &maskCanvas = mask.Canvas();
    maskCanvas.Font().Assign(font_);
    maskCanvas.SetBkMode(bkTransparent);
    DrawCaption(maskCanvas, 0, 0, clBlack);

    // The picture over the caption's own box; an empty one draws nothing.
    const QImage scaled = picture.Empty()
        ? QImage()
        : Resampled(picture.Image(), int(std::ceil(w * ratio)), int(std::ceil(h * ratio)), ratio);

    // Picture xor, mask and, picture xor: the glyphs take the picture and every other pixel
    // gets its own value back. The transfers work on the surface itself, whose pixels a
    // widget canvas cannot hand out for a separate work copy.
    const TRect box = Rect(x, y, x + w, y + h);
    // For a background byte 0x0F and a picture byte 0x35, this step gives 0x3A. Under a letter the
    // mask makes it 0 and the last step gives 0x35; elsewhere the last step turns 0x3A back into
    // 0x0F. Both picture transfers therefore need the same image and box.
    canvas.StretchDraw(box, scaled, SRCINVERT);
    // The monochrome mask is transferred in the text and background colours, so black must clear
    // the letters' bits and white must keep the rest.
    canvas.Font().SetColor(clBlack);
    canvas.SetBkColor(clWhite);
    canvas.BitBlt(x, y, w, h, mask, 0, 0, SRCAND);
    canvas.StretchDraw(box, scaled, SRCINVERT);
}

void TGradLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    TGraphicControl::mousePressEvent(event);
}

void TGradLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release inside the label.
    const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the handler runs, and also after a release outside, so that the next click
    // needs a new press.
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (click)
        Fire(OnClick, this);
    TGraphicControl::mouseReleaseEvent(event);
}

void TGradLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Fire(OnDblClick, this);
    // Passed to the base class's press handler, which leaves leftPressed_ unset: the release that
    // ends a double click raises no second OnClick.
    TGraphicControl::mousePressEvent(event);
}

} // namespace controls
