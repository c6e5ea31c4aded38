#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>

namespace platform {

// A device-independent bitmap inside a metafile record. A damaged or oversized bitmap
// gives a null image, so that the record is left out and playback goes on.
class TMetafileBitmap {
public:
    // A colour table of 16-bit indices into `palette` instead of colours, as a record's
    // colour usage may say; none when the table holds colours.
    using TPalette = const QList<QColor> *;

    // Header, colour table and pixel rows one after the other, as the 16-bit format stores them.
    static TMetafileBitmap FromPacked(QByteArrayView packed, TPalette palette = nullptr);
    // Header and rows at offsets from the start of the record, as the enhanced format stores
    // them; keepAlpha keeps a 32-bit bitmap's alpha channel.
    static TMetafileBitmap FromRecord(QByteArrayView record, quint64 infoOffset, quint64 infoSize,
                                      quint64 bitsOffset, quint64 bitsSize, TPalette palette = nullptr,
                                      bool keepAlpha = false);
    // A device-dependent bitmap of the 16-bit format: its 10-byte header (type, width,
    // height, bytes a row, planes, bits a pixel) and its rows, top row first. Monochrome
    // bitmaps take `zero` and `one` for their bits, as on a colour device; 24- and 32-bit
    // ones are blue, green, red. Other depths name colours of the writer's display and
    // give a null image.
    static TMetafileBitmap FromDevice(QByteArrayView header, QByteArrayView rows, QColor zero, QColor one);

    const QImage &Image() const { return image_; }
    // A source rectangle given in the bitmap's own rows (counted from the bottom for
    // bottom-up bitmaps) as a rectangle of Image().
    QRectF Source(const QRectF &rows) const;

private:
    static TMetafileBitmap Decode(QByteArrayView bytes, qint64 infoOffset, qint64 bitsOffset, bool keepAlpha);
    // The bitmap as header, colour table and rows, its table of indices replaced by the
    // palette's colours; empty when the header cannot say how long the table is.
    static QByteArray WithPaletteColours(QByteArrayView info, QByteArrayView rows, const QList<QColor> &palette);

    QImage image_;
    bool bottomUp_ = false;
};

} // namespace platform
