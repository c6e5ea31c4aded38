#include "platform/pictures/metafile/MetafileBitmap.h"

#include "platform/core/ByteReader.h"
#include "platform/pictures/raster/DibDecoder.h"
#include "platform/core/Error.h"

#include <QtEndian>

namespace platform {

namespace {

// A metafile may hold many bitmaps; each is held to a quarter of what a bitmap file may be.
constexpr qint64 kMaxMetafileBitmapPixels = qint64(16) * 1024 * 1024;
constexpr qsizetype kInfoHeaderHeightOffset = 8;
constexpr quint32 kCoreHeaderSize = 12;
constexpr qint64 kAfterTables = -1;

} // namespace

TMetafileBitmap TMetafileBitmap::FromPacked(QByteArrayView packed)
{
    return Decode(packed, 0, kAfterTables);
}

TMetafileBitmap TMetafileBitmap::FromRecord(QByteArrayView record, quint64 infoOffset, quint64 infoSize,
                                            quint64 bitsOffset, quint64 bitsSize)
{
    const auto size = quint64(record.size());
    if (infoSize == 0 || infoOffset > size || infoSize > size - infoOffset || bitsOffset > size
        || bitsSize > size - bitsOffset)
        return {};
    return Decode(record, qint64(infoOffset), qint64(bitsOffset));
}

TMetafileBitmap TMetafileBitmap::Decode(QByteArrayView bytes, qint64 infoOffset, qint64 bitsOffset)
{
    // The decoder reads a QByteArray; this one borrows the record's bytes.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    const TByteReader reader(data, QStringLiteral("Metafile is not valid"));
    TMetafileBitmap bitmap;
    try {
        const TDibDecoder decoder(reader, infoOffset, TDibDecoder::TLayout::dlFile);
        if (qint64(decoder.Width()) * decoder.Height() > kMaxMetafileBitmapPixels)
            return {};
        bitmap.image_ = decoder.Decode(bitsOffset == kAfterTables ? decoder.TablesEnd() : bitsOffset, false);
        const quint32 headerSize = reader.U32(infoOffset);
        bitmap.bottomUp_ = headerSize == kCoreHeaderSize || reader.I32(infoOffset + kInfoHeaderHeightOffset) > 0;
    } catch (const Error &) {
        return {};
    }
    return bitmap;
}

QRectF TMetafileBitmap::Source(const QRectF &rows) const
{
    if (!bottomUp_)
        return rows;
    return QRectF(rows.x(), image_.height() - rows.y() - rows.height(), rows.width(), rows.height());
}

} // namespace platform
