#pragma once

#include "platform/pictures/metafile/MetafileLayout.h"
#include "platform/pictures/metafile/MetafileObjects.h"
#include "platform/pictures/metafile/MetafilePainter.h"

#include <QByteArray>
#include <optional>

namespace platform {

class TMetafileReader;

// The enhanced metafile: a header record with the picture's frame in 0.01 mm and the
// reference device it was made on, then 32-bit records up to the end record.
class TEmfPlayer {
public:
    static bool Recognises(const QByteArray &data);
    // Reads the header and finds the records; raises "Metafile is not valid" when the
    // header is damaged or the picture has no size.
    static TMetafileLayout ReadLayout(const QByteArray &data);

    TEmfPlayer(const QByteArray &data, const TMetafileLayout &layout, TMetafilePainter &painter);
    void Play();

private:
    void PlayRecord(quint32 type, TMetafileReader &r);
    void SelectObject(quint32 index);
    void CreatePen(TMetafileReader &r);
    void ExtCreatePen(TMetafileReader &r);
    void CreateBrush(TMetafileReader &r);
    void CreatePatternBrush(TMetafileReader &r);
    void CreateFont(TMetafileReader &r);
    void ModifyWorldTransform(TMetafileReader &r);
    void Poly(quint32 type, TMetafileReader &r, bool shortPoints);
    void PolyPoly(quint32 type, TMetafileReader &r, bool shortPoints);
    void Arc(TMetafileReader &r, TArcKind kind);
    void PolyDraw(TMetafileReader &r, bool shortPoints);
    void AngleArc(TMetafileReader &r);
    void SelectClipRegion(TMetafileReader &r);
    // Filling, framing, inverting or painting a region.
    void RegionRecord(quint32 type, TMetafileReader &r);
    std::optional<TMetafileBrush> Brush(quint32 index) const;
    // The current palette when a record's colour usage says its bitmap holds indices.
    void ExtTextOut(TMetafileReader &r, bool wide);
    void BitBlt(TMetafileReader &r, bool stretch);
    void MaskBlt(TMetafileReader &r);
    void PlgBlt(TMetafileReader &r);
    void AlphaBlend(TMetafileReader &r);
    void StretchDiBits(TMetafileReader &r);
    void SetDiBitsToDevice(TMetafileReader &r);

    const QByteArray &data_;
    const TMetafileLayout &layout_;
    TMetafilePainter &painter_;
    TMetafileObjects objects_;
};

} // namespace platform
