#pragma once

#include "platform/core/Color.h"
#include "platform/graphics/BitmapSource.h"

#include <QImage>
#include <memory>

namespace platform {

class TCanvas;

// An off-screen picture, colour (32 bits a pixel) or monochrome (black and white), with
// its own canvas. Sizes are logical pixels; at a device pixel ratio above 1 the pixels
// behind them are that many times denser, so drawing stays crisp on such screens.
// A new or resized bitmap is white.
class TBitmap : public TBitmapSource {
public:
    TBitmap();
    TBitmap(int width, int height, bool monochrome = false, qreal devicePixelRatio = 1.0);
    ~TBitmap() override;
    TBitmap(const TBitmap &) = delete;
    TBitmap &operator=(const TBitmap &) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetWidth(int value);
    void SetHeight(int value);
    void SetSize(int width, int height);

    bool Monochrome() const { return monochrome_; }
    void SetMonochrome(bool value);
    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    void SetDevicePixelRatio(qreal value);

    // A transparent bitmap is drawn by TCanvas::Draw without its transparent colour.
    bool Transparent() const override { return transparent_; }
    TColor TransparentColor() const override { return transparentColor_; }
    void SetTransparent(bool value) { transparent_ = value; }
    void SetTransparentColor(TColor value) { transparentColor_ = value; }

    // The same canvas for the bitmap's whole life; it keeps its pen, brush and font
    // across size changes.
    TCanvas &Canvas();

    // The pixels as they are now (RGB32, or Mono with black at index 0 and white at 1).
    // The reference stays valid until the next size or format change.
    const QImage &Image() const override { return image_; }
    // Replaces size and pixels by a copy of the image, at its device pixel ratio.
    void Assign(const QImage &image);

private:
    void Rebuild(int width, int height, bool monochrome, qreal devicePixelRatio);

    int width_ = 0;
    int height_ = 0;
    bool monochrome_ = false;
    qreal devicePixelRatio_ = 1.0;
    bool transparent_ = false;
    TColor transparentColor_ = clWhite;
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace platform
