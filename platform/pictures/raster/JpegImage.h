#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a JPEG file with libjpeg to RGB32. A file cut inside its image data decodes
// with the missing rows grey, as the library delivers them; header damage raises
// "JPEG error #%d" with the library's message code, and so does a declared size beyond
// the picture limit (the library's "image too big" code).
QImage DecodeJpeg(const QByteArray &data);

} // namespace platform
