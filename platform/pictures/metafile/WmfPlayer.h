#pragma once

#include "platform/pictures/metafile/MetafileLayout.h"
#include "platform/pictures/metafile/MetafileObjects.h"
#include "platform/pictures/metafile/MetafilePainter.h"

#include <QByteArray>

namespace platform {

class TMetafileReader;

// The 16-bit Windows metafile: an optional placeable header with the picture's bounding box
// and units per inch, the metafile header, then records of 16-bit words.
class TWmfPlayer {
public:
    static bool Recognises(const QByteArray &data);
    // Reads the headers and finds the records; raises "Metafile is not valid" when the
    // headers are damaged or the picture has no size.
    static TMetafileLayout ReadLayout(const QByteArray &data);

    TWmfPlayer(const QByteArray &data, const TMetafileLayout &layout, TMetafilePainter &painter);
    void Play();

private:
    void PlayRecord(quint16 function, quint32 words, TMetafileReader &r);
    void CreateFont(TMetafileReader &r);
    void CreatePatternBrush(TMetafileReader &r);
    void CreateDevicePatternBrush(TMetafileReader &r);
    static TMetafileRegion ReadRegion(TMetafileReader &r);
    // The rectangles of the region in that slot; none when the slot holds no region.
    const QList<QRectF> *Region(quint16 index) const;
    void SelectClipRegion(quint16 index);
    // Filling, framing, inverting or painting a region.
    void RegionRecord(quint16 function, TMetafileReader &r);
    // The current palette when a record's colour usage says its bitmap holds indices.
    void TextOut(TMetafileReader &r);
    void ExtTextOut(TMetafileReader &r);
    void PolyPolygon(TMetafileReader &r);
    void Arc(TMetafileReader &r, TArcKind kind);
    enum class TBitmapForm { bfNone, bfIndependent, bfDevice };
    // What the block transfers share after their raster operation: the source's size when
    // stretched, its corner, the destination's size and corner (after a word of padding
    // when there is no bitmap), then the bitmap.
    void Transfer(TMetafileReader &r, quint32 rop, bool stretch, TBitmapForm form, quint16 usage = 0);

    const QByteArray &data_;
    const TMetafileLayout &layout_;
    TMetafilePainter &painter_;
    TMetafileObjects objects_;
};

} // namespace platform
