#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes one image of an icon file to ARGB32: the entry nearest to the standard icon size
// of 32 x 32 (the deepest colour on a tie). Bitmap entries take their transparency from the
// alpha channel of 32-bit colour or else from the AND mask; PNG entries from the PNG.
// Raises "Bitmap image is not valid" for a damaged file.
QImage DecodeIcon(const QByteArray &data);

} // namespace platform
