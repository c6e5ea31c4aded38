#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

// Region helpers of the metafile painter's clipping and masks, in target pixels.

// Far larger than any target: the clip before any clip is set.
QRegion UnclippedRegion();
// The pixels that r covers, its edges rounded to the nearest pixel boundary.
QRect PixelRect(const QRectF &r);
// Unites many regions pairwise, so that a long list costs n log n and not n squared.
QRegion UniteAll(std::vector<QRegion> parts);

} // namespace platform
