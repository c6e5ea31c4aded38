#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Little-endian reads at absolute offsets of a byte block, each checked against its end:
// a read outside raises platform::Error with the message given at construction, so a
// decoder never looks past its file.
class TByteReader {
public:
    TByteReader(const QByteArray &data, QString failMessage);
    TByteReader(QByteArray &&, QString) = delete; // the reader keeps a reference

    qint64 Size() const { return data_.size(); }
    bool Has(qint64 offset, qint64 count) const;
    // Raises the failure when [offset, offset + count) is not inside the block.
    void Require(qint64 offset, qint64 count) const;
    [[noreturn]] void Fail() const;

    quint8 U8(qint64 offset) const;
    quint16 U16(qint64 offset) const;
    quint32 U32(qint64 offset) const;
    qint32 I32(qint64 offset) const { return qint32(U32(offset)); }
    // The checked range as raw bytes.
    const uchar *Bytes(qint64 offset, qint64 count) const;

private:
    const QByteArray &data_;
    QString failMessage_;
};

} // namespace platform
