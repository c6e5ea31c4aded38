#pragma once

#include <QtGlobal>

namespace platform {

// The largest raster the picture loaders decode: a declared size beyond it is refused
// before anything is allocated, so a few hostile header bytes cannot exhaust memory.
constexpr qint64 kMaxPicturePixels = qint64(64) * 1024 * 1024;

constexpr bool FitsPictureLimit(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels
           && width * height <= kMaxPicturePixels;
}

} // namespace platform
