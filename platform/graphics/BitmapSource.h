#pragma once

#include "platform/core/Color.h"

#include <QImage>

namespace platform {

// What a canvas reads from an off-screen picture that it draws: the pixels, their size in
// logical pixels, and the colour left out when the picture is drawn transparently.
class TBitmapSource {
public:
    virtual ~TBitmapSource() = default;
    virtual const QImage &Image() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Transparent() const = 0;
    virtual TColor TransparentColor() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
};

} // namespace platform
