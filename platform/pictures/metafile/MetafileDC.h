#pragma once

#include "platform/graphics/GdiTables.h"
#include "platform/pictures/metafile/MetafileObjects.h"
#include "platform/pictures/metafile/MetafileStretch.h"

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QSizeF>
#include <QTransform>
#include <optional>

namespace platform {

// Mapping modes: how logical units become device units.
enum TMapMode {
    mmText = 1,
    mmLoMetric,
    mmHiMetric,
    mmLoEnglish,
    mmHiEnglish,
    mmTwips,
    mmIsotropic,
    mmAnisotropic,
};

// The state that a metafile's records set and its drawing records read: the mapping from
// logical to device units, the selected objects, colours and modes, the current position
// and the clip region. Saving the state copies this whole value.
struct TMetafileDC {
    int MapMode = mmText;
    QPointF WindowOrg;
    QSizeF WindowExt{1, 1};
    QPointF ViewportOrg;
    QSizeF ViewportExt{1, 1};
    QTransform World;

    TMetafilePen Pen;
    TMetafileBrush Brush;
    TMetafileFont Font;
    TMetafilePalette Palette;
    QColor TextColor = Qt::black;
    QColor BkColor = Qt::white;
    bool OpaqueBackground = true;
    quint32 TextAlign = 0;
    bool WindingFill = false;
    int Rop2 = R2_COPYPEN;
    bool Clockwise = false;
    // Files that never say keep the nearest pixel, as pictures of this program always have.
    TStretchMode StretchMode = smColorOnColor;
    QPointF Position;  // logical

    // In the pixels of the drawing target; none means unclipped.
    std::optional<QRegion> Clip;

    // Pens, brushes, fonts and palettes become current; other objects select nothing.
    void Select(const TMetafileObject &object);
    // The background and fill modes as both formats number them.
    void SetBkMode(quint32 mode);
    void SetPolyFillMode(quint32 mode);
    // Modes outside the four are ignored.
    void SetStretchBltMode(quint32 mode);
    // The colours that a bitmap's indices name under its colour usage: the selected
    // palette's for palette indices, none when the bitmap's own table holds colours.
    const QList<QColor> *IndexColours(quint32 usage) const;

    // Logical to device units without the world transform. The metric and English modes
    // need the size of a device unit, given as device units per millimetre.
    QTransform PageTransform(QSizeF devicePerMillimetre) const;
    // World transform followed by the page transform.
    QTransform Transform(QSizeF devicePerMillimetre) const { return World * PageTransform(devicePerMillimetre); }
};

// A window or viewport extent as a record sets it; a zero in either direction would leave
// no mapping, so it is ignored.
void SetExtent(QSizeF &extent, QPointF value);
// Scales an extent by a fraction in x and one in y; a zero term leaves it as it is.
void ScaleExtent(QSizeF &extent, double xNum, double xDenom, double yNum, double yDenom);

} // namespace platform
