/*
 * Reads a metafile's fields from a block of bytes, front to back, moving a position along. The
 * sequential reads come down to Bytes and so to Skip, which throws Overrun before the position
 * moves when too few bytes remain. Slice instead takes an absolute offset and leaves the position
 * alone.
 */
#include "platform/pictures/metafile/MetafileReader.h"

#include <QtEndian>
#include <cstring>

namespace platform {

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

qint32 TMetafileReader::Signed(TFieldSize size)
{
    return size == TFieldSize::fs16 ? S16() : S32();
}

quint32 TMetafileReader::Unsigned(TFieldSize size)
{
    return size == TFieldSize::fs16 ? U16() : U32();
}

QPointF TMetafileReader::Point(TFieldSize size)
{
    // x is read in its own statement because C++ leaves the order of argument evaluation open: two
    // reads in one call could swap the coordinates.
    const double x = Signed(size);
    return QPointF(x, Signed(size));
}

QPolygonF TMetafileReader::Points(quint64 count, TFieldSize size)
{
    // Checked before reserve, so an oversized count throws instead of asking for the memory.
    Require(count, 2 * qsizetype(size));
    QPolygonF points;
    points.reserve(qsizetype(count));
    for (quint64 i = 0; i < count; ++i)
        points.append(Point(size));
    return points;
}

QRectF TMetafileReader::Box(TFieldSize size)
{
    const QPointF topLeft = Point(size);
    return QRectF(topLeft, Point(size));
}

QColor TMetafileReader::ColorRef()
{
    const int red = U8();
    const int green = U8();
    const int blue = U8();
    Skip(1);
    return QColor(red, green, blue);
}

QByteArrayView TMetafileReader::Slice(quint64 offset, quint64 length) const
{
    const auto size = quint64(bytes_.size());
    if (length == 0)
        return {};
    // Subtracting from size avoids the wrap that offset + length could suffer.
    if (offset > size || length > size - offset)
        throw Overrun{};
    return bytes_.sliced(qsizetype(offset), qsizetype(length));
}

void TMetafileReader::Require(quint64 count, qsizetype itemSize) const
{
    // Dividing avoids an overflow of count * itemSize: with 10 bytes left and items of 4, 10 / 4
    // gives 2, so a count of 3 throws.
    if (itemSize > 0 && count > quint64(Remaining()) / quint64(itemSize))
        throw Overrun{};
}

} // namespace platform
