/*
 * Reads numbers at given offsets of a byte block. The reads pass through Bytes, which has Require
 * check the range and throw through Fail. The reader holds a reference, so the block must outlive
 * it.
 */
#include "platform/core/ByteReader.h"

#include "platform/core/Error.h"

#include <QtEndian>

namespace platform {

TByteReader::TByteReader(const QByteArray &data, QString failMessage)
    : data_(data), failMessage_(std::move(failMessage))
{
}

bool TByteReader::Has(qint64 offset, qint64 count) const
{
    // Comparing with Size() - offset cannot overflow as offset + count could. An empty range at
    // the very end is accepted.
    return offset >= 0 && count >= 0 && offset <= Size() && count <= Size() - offset;
}

void TByteReader::Require(qint64 offset, qint64 count) const
{
    if (!Has(offset, count))
        Fail();
}

void TByteReader::Fail() const
{
    throw Error(failMessage_);
}

const uchar *TByteReader::Bytes(qint64 offset, qint64 count) const
{
    Require(offset, count);
    return reinterpret_cast<const uchar *>(data_.constData()) + offset;
}

quint8 TByteReader::U8(qint64 offset) const
{
    return *Bytes(offset, 1);
}

quint16 TByteReader::U16(qint64 offset) const
{
    return qFromLittleEndian<quint16>(Bytes(offset, 2));
}

quint32 TByteReader::U32(qint64 offset) const
{
    return qFromLittleEndian<quint32>(Bytes(offset, 4));
}

} // namespace platform
