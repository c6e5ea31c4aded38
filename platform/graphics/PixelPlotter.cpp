/*
 * Plots single pixels in a pen mode by one of two routes. For a 32-bit image without clipping,
 * moved by whole pixels at most, Plot writes into the image's memory. Otherwise it gathers
 * neighbouring pixels of one colour into a run, which Flush paints as a single rectangle. A run
 * stays pending until a pixel that doesn't fit it or a call to Flush. The transform, clipping and
 * image buffer are examined once, so they must not change between plots.
 */
#include "platform/graphics/PixelPlotter.h"

#include "platform/graphics/CompositionScope.h"
#include "platform/graphics/GdiTables.h"

#include <QImage>
#include <cmath>

namespace platform {

namespace {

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
    // Copying is the exception to keeping alpha: the result is opaque.
    return 0xFF000000u | (colour & channels);
}

} // namespace

TPixelPlotter::TPixelPlotter(QPainter &painter, TPenMode mode) : painter_(painter), mode_(mode)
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
    // Counted in pixels: rows of 40 bytes give a stride of 10.
    stride_ = image->bytesPerLine() / int(sizeof(QRgb));
    width_ = image->width();
    height_ = image->height();
    dx_ = int(transform.dx());
    dy_ = int(transform.dy());
}

void TPixelPlotter::Plot(int x, int y, QRgb colour)
{
    if (bits_) {
        x += dx_;
        y += dy_;
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            // Widening y first keeps the product from overflowing int on large images.
            QRgb &pixel = bits_[std::ptrdiff_t(y) * stride_ + x];
            pixel = Combine(pixel, colour, mode_);
        }
        return;
    }
    // Extends goes last because it alters the run when it succeeds.
    if (runLength_ > 0 && colour == runColour_ && Extends(x, y))
        return;
    Flush();
    run_ = QRect(x, y, 1, 1);
    runColour_ = colour;
    runLength_ = 1;
}

void TPixelPlotter::Flush()
{
    if (runLength_ == 0)
        return;
    const TCompositionScope scope(painter_, PenModeComposition(mode_));
    painter_.fillRect(run_, QColor::fromRgb(runColour_));
    // Marks the run as painted, so a second Flush can't apply an xor twice.
    runLength_ = 0;
}

// Grows the run by one pixel at either end if it can. A single pixel may grow along either axis,
// and the second one settles it: after (5,5) and (6,5), the pixel (5,6) is refused. A pixel
// already in the run is refused too, so it is painted again, as xor needs.
bool TPixelPlotter::Extends(int x, int y)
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

} // namespace platform
