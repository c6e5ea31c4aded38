#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace platform {

// Little-endian reads inside one record of a metafile. Every read is checked against the
// record's end; a read past it throws TMetafileReader::Overrun, so that a damaged record
// is dropped as a whole instead of being drawn from stray bytes.
class TMetafileReader {
public:
    struct Overrun {};

    explicit TMetafileReader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype Size() const { return bytes_.size(); }
    qsizetype Position() const { return position_; }
    qsizetype Remaining() const { return bytes_.size() - position_; }
    void Seek(qsizetype position);
    void Skip(qsizetype count);

    quint8 U8();
    quint16 U16();
    qint16 S16();
    quint32 U32();
    qint32 S32();
    float F32();
    QByteArrayView Bytes(qsizetype count);

    // A slice addressed by an offset from the record's start, as the enhanced format's
    // offset fields are; an empty length gives an empty view.
    QByteArrayView Slice(quint64 offset, quint64 length) const;

    // Throws unless `count` items of `itemSize` bytes still follow.
    void Require(quint64 count, qsizetype itemSize) const;

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

} // namespace platform
