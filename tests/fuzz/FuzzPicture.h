#pragma once

#include "platform/core/Error.h"
#include "platform/pictures/Picture.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Loads the fuzzer's bytes as a picture of the given format. Refusing them with the
// platform's error is a valid outcome; a crash, a sanitizer report or a hang is not.
inline int FuzzPicture(const uint8_t *data, size_t size, const QString &extension)
{
    platform::TPicture picture;
    try {
        picture.LoadFromData(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
                             extension);
    } catch (const platform::Error &) {
    }
    return 0;
}
