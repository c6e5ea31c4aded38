/*
 * Turns the bitmaps inside metafile records into images. Device-independent ones end in Decode,
 * either straight from the record's bytes or, when their table holds palette indices, from a
 * rebuilt copy that WithPaletteColours makes first. Device-dependent ones are unpacked row by row
 * in FromDevice. Checks that fail give a null image, and Decode turns the decoder's errors into
 * one too. Decode also notes the row order, which Source needs to place a source rectangle.
 */
#include "platform/pictures/metafile/MetafileBitmap.h"

#include "platform/core/ByteReader.h"
#include "platform/pictures/raster/DibDecoder.h"
#include "platform/core/Error.h"
#include "platform/pictures/metafile/MetafileLayout.h"

#include <QtEndian>
#include <algorithm>

namespace platform {

namespace {

// A metafile may hold many bitmaps; each is held to a quarter of what a bitmap file may be.
constexpr qint64 kMaxMetafileBitmapPixels = qint64(16) * 1024 * 1024;
constexpr qsizetype kInfoHeaderHeightOffset = 8;
constexpr qsizetype kInfoHeaderBitCountOffset = 14;
constexpr qsizetype kInfoHeaderColoursUsedOffset = 32;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kDeviceHeaderSize = 10;
constexpr quint32 kCoreHeaderSize = 12;
constexpr qint64 kAfterTables = -1;

} // namespace

TMetafileBitmap TMetafileBitmap::FromPacked(QByteArrayView packed, TPalette palette)
{
    if (!palette)
        return Decode(packed, 0, kAfterTables, false);
    // The indices take two bytes each where colours take four: the rows follow them.
    const QByteArray colours = WithPaletteColours(packed, {}, *palette);
    if (colours.isEmpty())
        return {};
    return Decode(colours, 0, kAfterTables, false);
}

TMetafileBitmap TMetafileBitmap::FromRecord(QByteArrayView record, quint64 infoOffset, quint64 infoSize,
                                            quint64 bitsOffset, quint64 bitsSize, TPalette palette, bool keepAlpha)
{
    const auto size = quint64(record.size());
    // Each length is compared with what is left after its offset, and only once the offset is
    // known to fit, so neither a sum nor a difference can wrap.
    if (infoSize == 0 || infoOffset > size || infoSize > size - infoOffset || bitsOffset > size
        || bitsSize > size - bitsOffset)
        return {};
    if (!palette)
        return Decode(record, qint64(infoOffset), qint64(bitsOffset), keepAlpha);
    // The rebuilt copy is packed, so the record's own offsets no longer apply and decoding starts
    // at 0 with the rows after the table.
    const QByteArray colours = WithPaletteColours(record.sliced(qsizetype(infoOffset), qsizetype(infoSize)),
                                                  record.sliced(qsizetype(bitsOffset), qsizetype(bitsSize)), *palette);
    if (colours.isEmpty())
        return {};
    return Decode(colours, 0, kAfterTables, keepAlpha);
}

QByteArray TMetafileBitmap::WithPaletteColours(QByteArrayView info, QByteArrayView rows, const QList<QColor> &palette)
{
    if (info.size() < kInfoHeaderSize)
        return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(info.data());
    const quint16 bitCount = qFromLittleEndian<quint16>(info.data() + kInfoHeaderBitCountOffset);
    const quint32 used = qFromLittleEndian<quint32>(info.data() + kInfoHeaderColoursUsedOffset);
    if (headerSize < kInfoHeaderSize || headerSize > quint64(info.size()))
        return {};
    // Only bitmaps of up to 8 bits a pixel have a table; larger ones keep their colours.
    const quint32 possible = bitCount <= 8 ? 1u << bitCount : 0;
    // A count of 0 means a full table. At 4 bits a pixel that is 16 entries, and a declared count
    // of 20 is cut to 16.
    const quint32 entries = used != 0 ? std::min(used, possible) : possible;
    // Indices take two bytes each: a 40-byte header with 16 entries ends its table at 40 + 32 =
    // 72.
    const qint64 tableEnd = qint64(headerSize) + 2 * qint64(entries);
    if (tableEnd > info.size())
        return {};
    QByteArray bytes(info.first(headerSize).data(), headerSize);
    for (quint32 i = 0; i < entries; ++i) {
        const quint16 index = qFromLittleEndian<quint16>(info.data() + headerSize + 2 * i);
        // An index past the end of the palette gives black instead of failing the bitmap.
        const QColor colour = index < palette.size() ? palette[index] : QColor(Qt::black);
        // Table entries are stored as blue, green, red and a zero byte.
        bytes.append(char(colour.blue())).append(char(colour.green())).append(char(colour.red())).append('\0');
    }
    // Packed, the rows follow the indices straight away.
    const QByteArrayView after = rows.isNull() ? info.sliced(tableEnd) : rows;
    // A null view, as FromPacked passes, marks a packed bitmap. A view cut from a record is not
    // null even when it has no bytes, so the two cases stay apart.
    bytes.append(after.data(), after.size());
    return bytes;
}

TMetafileBitmap TMetafileBitmap::FromDevice(QByteArrayView header, QByteArrayView rows, QColor zero, QColor one)
{
    if (header.size() < kDeviceHeaderSize)
        return {};
    const qint16 width = qFromLittleEndian<qint16>(header.data() + 2);
    const qint16 height = qFromLittleEndian<qint16>(header.data() + 4);
    const qint16 rowBytes = qFromLittleEndian<qint16>(header.data() + 6);
    const int planes = quint8(header[8]);
    const int bitsPixel = quint8(header[9]);
    if (width <= 0 || height <= 0 || planes != 1 || (bitsPixel != 1 && bitsPixel != 24 && bitsPixel != 32))
        return {};
    // Rows are padded to 16 bits; a writer's own count may only be larger.
    const qint64 stride = std::max<qint64>(rowBytes, ((qint64(width) * bitsPixel + 15) >> 4) << 1);
    // At 1 bit a pixel a row of 17 pixels needs ((17 + 15) >> 4) << 1 = 4 bytes. Both products are
    // 64-bit, and the test comes before the image is allocated.
    if (stride * height > rows.size() || qint64(width) * height > kMaxMetafileBitmapPixels)
        return {};
    TMetafileBitmap bitmap;
    bitmap.image_ = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const uchar *>(rows.data()) + stride * y;
        auto *out = reinterpret_cast<QRgb *>(bitmap.image_.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitsPixel == 1) {
                // The leftmost pixel is the highest bit: pixel 10 is in byte 1, shifted down by 7
                // - 2 = 5.
                out[x] = ((row[x / 8] >> (7 - x % 8)) & 1 ? one : zero).rgb();
            } else {
                const uchar *p = row + x * (bitsPixel / 8);
                out[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    return bitmap;
}

TMetafileBitmap TMetafileBitmap::Decode(QByteArrayView bytes, qint64 infoOffset, qint64 bitsOffset, bool keepAlpha)
{
    // The decoder reads a QByteArray; this one borrows the record's bytes.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    const TByteReader reader(data, InvalidMetafileMessage());
    TMetafileBitmap bitmap;
    try {
        const TDibDecoder decoder(reader, infoOffset, TDibDecoder::TLayout::dlFile);
        // Tested before the pixels are decoded, so an oversized bitmap costs only its header and
        // tables.
        if (qint64(decoder.Width()) * decoder.Height() > kMaxMetafileBitmapPixels)
            return {};
        bitmap.image_ = decoder.Decode(bitsOffset == kAfterTables ? decoder.TablesEnd() : bitsOffset, keepAlpha);
        const quint32 headerSize = reader.U32(infoOffset);
        // A core header has no signed height and its rows run bottom-up; in the longer headers a
        // positive height says so.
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
    // In an image 100 rows high, 20 rows starting 10 from the bottom begin at 100 - 10 - 20 = 70
    // from the top.
    return QRectF(rows.x(), image_.height() - rows.y() - rows.height(), rows.width(), rows.height());
}

} // namespace platform
