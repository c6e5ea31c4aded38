#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QtGlobal>

namespace platform {

// How wide a record's integer fields are: 16-bit words in the 16-bit format, 32 bits in the
// enhanced one, whose "16" records keep 16-bit points as well.
enum class TFieldSize { fs16 = 2, fs32 = 4 };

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
    void Skip(qsizetype count);

    quint8 U8();
    quint16 U16();
    qint16 S16();
    quint32 U32();
    qint32 S32();
    float F32();
    QByteArrayView Bytes(qsizetype count);

    qint32 Signed(TFieldSize size);
    quint32 Unsigned(TFieldSize size);
    // x, then y.
    QPointF Point(TFieldSize size);
    QPolygonF Points(quint64 count, TFieldSize size);
    // Left, top, right, bottom.
    QRectF Box(TFieldSize size);
    // Red, green, blue and an unused byte.
    QColor ColorRef();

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
