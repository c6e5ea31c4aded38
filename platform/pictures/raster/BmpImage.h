#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a bitmap file (file header, then a device-independent bitmap) to RGB32; raises
// "Bitmap image is not valid" for anything that is not a complete, consistent bitmap.
QImage DecodeBmp(const QByteArray &data);

} // namespace platform
