/*
 * Decoding has two stages: the directory is scanned for the best entry, then that entry's bytes
 * are cut out and decoded on their own, as a PNG if they start with its signature and otherwise as
 * a bitmap without a file header. Offsets in the second stage therefore count from the start of
 * the entry, not of the file. Failures in both stages raise the same message.
 */
#include "platform/pictures/raster/IconImage.h"

#include "platform/core/ByteReader.h"
#include "platform/pictures/raster/DibDecoder.h"
#include "platform/pictures/raster/PictureLimits.h"

#include <QtEndian>

#include <cstdlib>

namespace platform {

namespace {

constexpr quint16 kIconType = 1;
constexpr qint64 kDirectoryHeaderSize = 6;
constexpr qint64 kDirectoryEntrySize = 16;
constexpr int kStandardIconSize = 32;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr qint64 kPngWidthOffset = 16; // inside the IHDR chunk, which comes first

QString InvalidMessage()
{
    return QString::fromLatin1(kInvalidBitmapMessage);
}

// The directory stores 256 as 0.
int EntrySize(quint8 stored)
{
    return stored == 0 ? 256 : stored;
}

int ChooseEntry(const TByteReader &reader, int count)
{
    int best = 0;
    int bestDistance = 0;
    int bestDepth = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = kDirectoryHeaderSize + i * kDirectoryEntrySize;
        // Sums the differences in width and height: a 48 x 48 entry is 32 away, a 24 x 24 entry
        // 16, so the smaller one wins.
        const int distance = std::abs(EntrySize(reader.U8(entry)) - kStandardIconSize)
                             + std::abs(EntrySize(reader.U8(entry + 1)) - kStandardIconSize);
        const int depth = reader.U16(entry + 6);
        // The first entry sets the starting values. The comparisons are strict, so of entries
        // equal in both distance and depth the earliest stays chosen.
        if (i == 0 || distance < bestDistance || (distance == bestDistance && depth > bestDepth)) {
            best = i;
            bestDistance = distance;
            bestDepth = depth;
        }
    }
    return best;
}

QImage DecodePngEntry(const QByteArray &bytes)
{
    const TByteReader reader(bytes, InvalidMessage());
    const uchar *size = reader.Bytes(kPngWidthOffset, 8);
    // The size is read straight from the PNG header, big-endian, so that an oversized picture is
    // refused before the library decodes it.
    if (!FitsPictureLimit(qFromBigEndian<quint32>(size), qFromBigEndian<quint32>(size + 4)))
        reader.Fail();
    QImage image;
    if (!image.loadFromData(bytes, "PNG"))
        reader.Fail();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Tells whether a 32-bit bitmap really uses its alpha byte; if it is zero in every pixel, the
// caller turns to the mask instead.
bool HasAlpha(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return true;
    }
    return false;
}

// Set bits of the AND mask mark the transparent pixels.
void ApplyMask(QImage &image, const TByteReader &reader, qint64 maskOffset)
{
    // Mask rows have one bit per pixel and the same four-byte padding as colour rows: 48 pixels
    // take 8 bytes, not 6.
    const qint64 stride = TDibDecoder::RowStride(image.width(), 1);
    const uchar *mask = reader.Bytes(maskOffset, TDibDecoder::PackedSize(image.width(), image.height(), 1));
    for (int y = 0; y < image.height(); ++y) {
        // Mask rows run from the bottom up; the decoder rejects top-down icons, so no other order
        // can occur here.
        const uchar *maskRow = mask + stride * (image.height() - 1 - y);
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The highest bit is the leftmost pixel. Visible pixels must be made opaque
            // explicitly, because 32-bit colour that gets here has zero alpha throughout.
            if ((maskRow[x / 8] >> (7 - x % 8)) & 1)
                row[x] = 0;
            else
                row[x] |= 0xFF000000;
        }
    }
}

QImage DecodeBitmapEntry(const QByteArray &bytes)
{
    const TByteReader reader(bytes, InvalidMessage());
    const TDibDecoder dib(reader, 0, TDibDecoder::TLayout::dlIcon);
    QImage image = dib.Decode(dib.TablesEnd(), true);
    if (dib.BitCount() == 32 && HasAlpha(image))
        return image; // the alpha channel wins; the mask is then only a fallback
    // The mask follows the padded colour rows: 32 x 32 pixels at 4 bits have rows of 16 bytes, so
    // it starts 512 bytes after the tables.
    const qint64 maskOffset = dib.TablesEnd() + TDibDecoder::RowStride(dib.Width(), dib.BitCount()) * dib.Height();
    ApplyMask(image, reader, maskOffset);
    return image;
}

} // namespace

QImage DecodeIcon(const QByteArray &data)
{
    const TByteReader reader(data, InvalidMessage());
    if (reader.U16(0) != 0 || reader.U16(2) != kIconType)
        reader.Fail();
    const int count = reader.U16(4);
    if (count == 0)
        reader.Fail();
    // The whole directory must be present before ChooseEntry walks it.
    reader.Require(kDirectoryHeaderSize, count * kDirectoryEntrySize);

    const qint64 entry = kDirectoryHeaderSize + ChooseEntry(reader, count) * kDirectoryEntrySize;
    const qint64 size = reader.U32(entry + 8);
    const qint64 offset = reader.U32(entry + 12);
    reader.Require(offset, size);
    // The entry's bytes alone, so that no read strays into its neighbours.
    const QByteArray bytes = data.mid(offset, size);
    // The array's size includes the terminating zero, which is not part of the signature.
    if (bytes.startsWith(QByteArrayView(kPngSignature, sizeof kPngSignature - 1)))
        return DecodePngEntry(bytes);
    return DecodeBitmapEntry(bytes);
}

} // namespace platform
