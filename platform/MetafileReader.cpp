/*
 * Reads a metafile record through a cursor. The number reads go through Bytes and Skip, so one
 * bounds check covers them, and a failed read leaves the position where it was. Slice and Require
 * do not move the cursor.
 */
#include "platform/MetafileReader.h"

#include <QtEndian>
#include <cstring>

namespace platform {

void TMetafileReader::Seek(qsizetype position)
{
    if (position < 0 || position > bytes_.size())
        throw Overrun{};
    position_ = position;
}

void TMetafileReader::Skip(qsizetype count)
{
    if (count < 0 || count > Remaining())
        throw Overrun{};
    position_ += count;
}

QByteArrayView TMetafileReader::Bytes(qsizetype count)
{
    const qsizetype start = position_;
    Skip(count);
    return bytes_.sliced(start, count);
}

quint8 TMetafileReader::U8()
{
    return quint8(Bytes(1)[0]);
}

quint16 TMetafileReader::U16()
{
    return qFromLittleEndian<quint16>(Bytes(2).data());
}

qint16 TMetafileReader::S16()
{
    return qint16(U16());
}

quint32 TMetafileReader::U32()
{
    return qFromLittleEndian<quint32>(Bytes(4).data());
}

qint32 TMetafileReader::S32()
{
    return qint32(U32());
}

float TMetafileReader::F32()
{
    const quint32 bits = U32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArrayView TMetafileReader::Slice(quint64 offset, quint64 length) const
{
    const auto size = quint64(bytes_.size());
    if (length == 0)
        return {};
    // Subtracting instead of adding offset and length avoids wraparound. With size 10 and offset
    // 8, length 2 fits and length 3 throws.
    if (offset > size || length > size - offset)
        throw Overrun{};
    return bytes_.sliced(qsizetype(offset), qsizetype(length));
}

void TMetafileReader::Require(quint64 count, qsizetype itemSize) const
{
    // Dividing avoids overflow in count * itemSize: with 10 bytes left and 4-byte items, 10 / 4 =
    // 2, so a count of 3 throws.
    if (itemSize > 0 && count > quint64(Remaining()) / quint64(itemSize))
        throw Overrun{};
}

} // namespace platform
