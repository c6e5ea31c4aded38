/*
 * Keeps an off-screen image and the canvas painting on it in step. Changes of size, format or
 * pixel ratio go through Rebuild, which makes a fresh white image and drops the old pixels;
 * setters given the current value skip it, so the picture survives. The canvas is made on first
 * use and then moved from image to image.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CompositionScope.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

TBitmap::TBitmap() { Rebuild(0, 0, false, 1.0); }

TBitmap::TBitmap(int width, int height, bool monochrome, qreal devicePixelRatio)
{
    Rebuild(width, height, monochrome, devicePixelRatio);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int value) { SetSize(value, height_); }

void TBitmap::SetHeight(int value) { SetSize(width_, value); }

void TBitmap::SetSize(int width, int height)
{
    if (width != width_ || height != height_)
        Rebuild(width, height, monochrome_, devicePixelRatio_);
}

void TBitmap::SetMonochrome(bool value)
{
    if (value != monochrome_)
        Rebuild(width_, height_, value, devicePixelRatio_);
}

void TBitmap::SetDevicePixelRatio(qreal value)
{
    if (value != devicePixelRatio_)
        Rebuild(width_, height_, monochrome_, value);
}

TCanvas &TBitmap::Canvas()
{
    if (!canvas_) {
        canvas_.reset(new TCanvas());
        canvas_->Attach(&image_);
    }
    return *canvas_;
}

void TBitmap::Assign(const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    // An image 300 pixels wide at ratio 1.5 becomes 200 logical pixels wide.
    Rebuild(int(image.width() / ratio), int(image.height() / ratio), monochrome_, ratio);
    TCanvas &canvas = Canvas();
    const TCompositionScope scope(canvas.Painter(), QPainter::CompositionMode_Source);
    canvas.Painter().drawImage(QRectF(0, 0, width_, height_), image);
}

void TBitmap::Rebuild(int width, int height, bool monochrome, qreal devicePixelRatio)
{
    // The painter must end before its image is replaced below.
    if (canvas_)
        canvas_->Detach();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    monochrome_ = monochrome;
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // A painter needs pixels: an empty bitmap keeps one that nothing ever shows.
    const int deviceWidth = std::max(1, int(std::ceil(width_ * devicePixelRatio_)));
    // Rounding up gives a partly covered pixel room: 5 at ratio 1.5 needs 7.5, so 8.
    const int deviceHeight = std::max(1, int(std::ceil(height_ * devicePixelRatio_)));
    if (monochrome_) {
        image_ = QImage(deviceWidth, deviceHeight, QImage::Format_Mono);
        image_.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Index 1 is white in the table above.
        image_.fill(1);
    } else {
        image_ = QImage(deviceWidth, deviceHeight, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    // Set before the canvas attaches, so that its painter starts out in logical pixels.
    image_.setDevicePixelRatio(devicePixelRatio_);
    if (canvas_)
        canvas_->Attach(&image_);
}

} // namespace platform
