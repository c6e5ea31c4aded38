#pragma once

#include "platform/MetafileLayout.h"
#include "platform/MetafileObjects.h"
#include "platform/MetafilePainter.h"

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
    void CreateObject(TMetafileObject object);
    void SelectObject(quint16 index);
    void CreatePen(TMetafileReader &r);
    void CreateBrush(TMetafileReader &r);
    void CreateFont(TMetafileReader &r);
    void CreatePatternBrush(TMetafileReader &r);
    void TextOut(TMetafileReader &r);
    void ExtTextOut(TMetafileReader &r);
    void PolyPolygon(TMetafileReader &r);
    void Arc(TMetafileReader &r, TArcKind kind);
    void BitBlt(TMetafileReader &r, bool withBitmap);
    void StretchBlt(TMetafileReader &r, bool withBitmap);
    void StretchDib(TMetafileReader &r);
    void SetDibToDevice(TMetafileReader &r);

    const QByteArray &data_;
    const TMetafileLayout &layout_;
    TMetafilePainter &painter_;
    TMetafileObjects objects_;
};

} // namespace platform
