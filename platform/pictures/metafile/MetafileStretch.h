#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// How a bitmap shrinks: the dark pixels of each block win (their colours and-ed), the light
// ones win (or-ed), the nearest pixel stays, or the block's pixels are averaged.
enum TStretchMode { smBlackOnWhite = 1, smWhiteOnBlack, smColorOnColor, smHalftone };

// The image shrunk to size (no larger than the image in either direction), each pixel made
// from the block of source pixels it covers by the mode's rule; the nearest-pixel mode
// takes the block's first pixel.
QImage ShrinkBitmap(const QImage &image, QSize size, TStretchMode mode);

} // namespace platform
