/*
 * Checks the signature, lets TDibDecoder parse the headers and tables that start at byte 14, and
 * then decodes the rows from the offset stored at byte 10, which must not point into those tables.
 */
#include "platform/pictures/raster/BmpImage.h"

#include "platform/core/ByteReader.h"
#include "platform/pictures/raster/DibDecoder.h"

namespace platform {

namespace {
constexpr quint16 kBitmapSignature = 0x4D42; // "BM"
constexpr qint64 kFileHeaderSize = 14;
} // namespace

QImage DecodeBmp(const QByteArray &data)
{
    const TByteReader reader(data, QString::fromLatin1(kInvalidBitmapMessage));
    if (reader.U16(0) != kBitmapSignature)
        reader.Fail();
    const qint64 bitsOffset = reader.U32(10);
    const TDibDecoder dib(reader, kFileHeaderSize, TDibDecoder::TLayout::dlFile);
    if (bitsOffset < dib.TablesEnd())
        reader.Fail();
    return dib.Decode(bitsOffset, false);
}

} // namespace platform
