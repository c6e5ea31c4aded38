#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QRectF>

namespace platform {

// A device-independent bitmap inside a metafile record. A damaged or oversized bitmap
// gives a null image, so that the record is left out and playback goes on.
class TMetafileBitmap {
public:
    // Header, colour table and pixel rows one after the other, as the 16-bit format stores them.
    static TMetafileBitmap FromPacked(QByteArrayView packed);
    // Header and rows at offsets from the start of the record, as the enhanced format stores them.
    static TMetafileBitmap FromRecord(QByteArrayView record, quint64 infoOffset, quint64 infoSize,
                                      quint64 bitsOffset, quint64 bitsSize);

    const QImage &Image() const { return image_; }
    // A source rectangle given in the bitmap's own rows (counted from the bottom for
    // bottom-up bitmaps) as a rectangle of Image().
    QRectF Source(const QRectF &rows) const;

private:
    static TMetafileBitmap Decode(QByteArrayView bytes, qint64 infoOffset, qint64 bitsOffset);

    QImage image_;
    bool bottomUp_ = false;
};

} // namespace platform
