#pragma once

// Fixture files and hand-built bitmaps for the picture tests.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRgb>
#include <QString>
#include <QtEndian>

namespace picturetest {

// Opaque pixel values for the hand-built bitmaps.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

inline QString FixturePath(const QString &name)
{
    return qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/pictures/") + name;
}

inline QByteArray ReadFixture(const QString &name)
{
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing picture fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Appends little-endian fields.
class TBytes {
public:
    TBytes &U8(quint32 v) { return Append(v, 1); }
    TBytes &U16(quint32 v) { return Append(v, 2); }
    TBytes &U32(quint32 v) { return Append(v, 4); }
    TBytes &Raw(const QByteArray &bytes)
    {
        data_.append(bytes);
        return *this;
    }
    QByteArray Data() const { return data_; }

private:
    TBytes &Append(quint32 v, int count)
    {
        for (int i = 0; i < count; ++i)
            data_.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    QByteArray data_;
};

inline void PutU32(QByteArray &data, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, data.data() + offset);
}

// A device-independent bitmap with a 40-byte header (or a longer one, zero-filled beyond
// the masks). Rows are given top row first as pixel values: palette indices up to 8 bits,
// raw 16- and 32-bit words, 0xRRGGBB for 24 bits; Pack() stores them as the format does.
struct TTestDib {
    quint32 HeaderSize = 40;
    qint32 Width = 0;
    qint32 Height = 0; // as stored: negative for top-down
    quint16 BitCount = 8;
    quint32 Compression = 0;
    quint32 UsedColours = 0;
    QList<quint32> Masks; // written after a 40-byte header, inside a longer one
    QList<QRgb> Palette;
    QList<QList<quint32>> Rows;
    QByteArray Bits; // stored data, used instead of Rows when not empty (RLE)

    QByteArray Pack() const
    {
        const int stride = (Width * BitCount + 31) / 32 * 4;
        QByteArray bits;
        for (qsizetype i = 0; i < Rows.size(); ++i) {
            const QList<quint32> &row = Rows[Height < 0 ? i : Rows.size() - 1 - i];
            QByteArray packed(stride, '\0');
            for (qsizetype x = 0; x < row.size(); ++x) {
                const quint32 v = row[x];
                if (BitCount < 8) {
                    const int bit = int(x) * BitCount;
                    packed[bit / 8] = char(packed[bit / 8] | (v << (8 - BitCount - bit % 8)));
                } else {
                    const int bytes = BitCount / 8;
                    for (int b = 0; b < bytes; ++b)
                        packed[x * bytes + b] = char((v >> (8 * b)) & 0xFF);
                }
            }
            bits.append(packed);
        }
        return bits;
    }

    QByteArray Header() const
    {
        TBytes header;
        header.U32(HeaderSize).U32(quint32(Width)).U32(quint32(Height)).U16(1).U16(BitCount).U32(Compression);
        header.U32(0).U32(2835).U32(2835).U32(UsedColours).U32(0);
        for (quint32 mask : Masks)
            header.U32(mask);
        QByteArray bytes = header.Data();
        if (HeaderSize > 40)
            bytes.resize(qMax<qsizetype>(HeaderSize, bytes.size()), '\0');
        for (QRgb c : Palette)
            bytes.append(TBytes().U8(qBlue(c)).U8(qGreen(c)).U8(qRed(c)).U8(0).Data());
        return bytes;
    }

    QByteArray Dib() const { return Header() + (Bits.isEmpty() ? Pack() : Bits); }

    // A whole bitmap file: file header, then the DIB.
    QByteArray File() const
    {
        const QByteArray header = Header();
        const QByteArray bits = Bits.isEmpty() ? Pack() : Bits;
        TBytes file;
        file.U8('B').U8('M').U32(quint32(14 + header.size() + bits.size())).U32(0).U32(quint32(14 + header.size()));
        return file.Data() + header + bits;
    }
};

} // namespace picturetest
