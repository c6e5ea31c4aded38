#pragma once

#include <QImage>
#include <QList>

#include "platform/core/ByteReader.h"

namespace platform {

constexpr char kInvalidBitmapMessage[] = "Bitmap image is not valid";

// A device-independent bitmap inside a block of bytes: the information header at some
// offset (the 12-byte core header, or the 40-byte header and its longer versions), the
// colour masks and the palette after it, and pixel rows wherever the caller says they
// are. Bitmap files and icons share it. Every inconsistency raises the reader's failure.
class TDibDecoder {
public:
    // An icon's header counts the rows of its transparency mask in its height.
    enum class TLayout { dlFile, dlIcon };

    TDibDecoder(const TByteReader &reader, qint64 headerOffset, TLayout layout);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    qint64 HeaderEnd() const { return headerEnd_; }
    // First byte after the header, its masks and its palette.
    qint64 TablesEnd() const { return tablesEnd_; }

    // The rows stored at bitsOffset as RGB32, or as ARGB32 with the stored alpha channel
    // (opaque where the format has none) when keepAlpha is set.
    QImage Decode(qint64 bitsOffset, bool keepAlpha) const;

    // Bytes of one stored row: rows are padded to a multiple of four bytes.
    static qint64 RowStride(qint64 width, int bitCount);
    // Bytes that `height` rows need; the last row's padding may be missing.
    static qint64 PackedSize(qint64 width, qint64 height, int bitCount);

private:
    // One colour channel of a 16- or 32-bit pixel, scaled to 8 bits.
    struct TChannel {
        quint32 Mask = 0;
        int Shift = 0;
        quint32 Max = 0;
        quint8 Extract(quint32 pixel) const;
    };

    TChannel ChannelFromMask(quint32 mask) const;
    void ReadCoreHeader(qint64 offset);
    void ReadInfoHeader(qint64 offset);
    qint64 ReadMasks(qint64 offset, quint32 size);
    void SetStandardMasks();
    void CheckFormat() const;
    void ReadPalette(qint64 offset, quint32 usedColours, int entrySize);
    QRgb PaletteColour(quint32 index) const;
    QRgb MaskedColour(quint32 pixel, bool keepAlpha) const;
    void DecodeRow(const uchar *row, QRgb *out, bool keepAlpha) const;
    void DecodePacked(QImage &image, const uchar *bits, bool keepAlpha) const;
    void DecodeRle(QImage &image, qint64 bitsOffset) const;

    const TByteReader &reader_;
    int width_ = 0;
    int height_ = 0;
    qint64 declaredWidth_ = 0;
    qint64 declaredHeight_ = 0;
    bool topDown_ = false;
    bool core_ = false;
    int bitCount_ = 0;
    quint32 compression_ = 0;
    TChannel red_, green_, blue_, alpha_;
    QList<QRgb> palette_;
    qint64 headerEnd_ = 0;
    qint64 tablesEnd_ = 0;
};

} // namespace platform
