#pragma once

#include <QRectF>
#include <QString>
#include <QSizeF>
#include <vector>

namespace platform {

// What every metafile that cannot be read says, whichever part of it fails.
inline QString InvalidMetafileMessage() { return QStringLiteral("Metafile is not valid"); }

// What reading a metafile's headers finds: where its records lie, the picture's frame in
// the device units its records draw in, and its size in pixels.
struct TMetafileLayout {
    struct TRecord {
        quint32 Type = 0;
        qsizetype Offset = 0;
        qsizetype Size = 0;
    };

    std::vector<TRecord> Records;
    QRectF Frame;
    QSizeF DevicePerMillimetre;
    int ObjectCapacity = 0;
    int Width = 0;
    int Height = 0;
};

} // namespace platform
