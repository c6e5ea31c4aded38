#pragma once

#include "platform/core/Error.h"
#include "platform/pictures/metafile/Metafile.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

// Text playback needs the font database, which needs an application object.
inline void StartFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// Loads the fuzzer's bytes as a metafile and plays those of the wanted format onto a small
// image. Refusing them with the platform's error is a valid outcome; a crash, a sanitizer
// report or a hang is not.
inline int FuzzMetafile(const uint8_t *data, size_t size, bool enhanced)
{
    try {
        const platform::TMetafile metafile = platform::TMetafile::FromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        if (metafile.Enhanced() != enhanced)
            return 0;
        QImage image(96, 64, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        metafile.Play(painter, QRectF(0, 0, 96, 64));
    } catch (const platform::Error &) {
    }
    return 0;
}
