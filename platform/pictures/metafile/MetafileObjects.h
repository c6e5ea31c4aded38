#pragma once

#include "platform/pictures/metafile/MetafileReader.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>
#include <queue>
#include <variant>
#include <vector>

namespace platform {

// The drawing objects of a metafile, kept in their logical form until they are drawn.

struct TMetafilePen {
    quint32 Style = 0;          // style, end cap and join bits of the format
    double Width = 0;           // logical units; 0 is one device pixel
    QColor Color = Qt::black;
    bool Extended = false;      // extended pens keep their dashes at any width
    QVector<double> Dashes;     // user dash pattern, in logical units

    // A logical pen record: style, width (a point whose y is unused) and colour.
    static TMetafilePen Read(TMetafileReader &r, TFieldSize size);
};

struct TMetafileBrush {
    quint32 Style = 0;          // solid, null, hatched or pattern
    QColor Color = Qt::white;
    quint32 Hatch = 0;
    QImage Pattern;

    // A logical brush record: style, colour and hatch.
    static TMetafileBrush Read(TMetafileReader &r, TFieldSize size);
};

struct TMetafileFont {
    double Height = 0;          // logical units; negative: character height, positive: cell
    double Width = 0;
    int Escapement = 0;         // tenths of a degree, counter-clockwise
    int Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = 0;
    QString Face;

    // A logical font record up to its face name, which the formats keep in different
    // encodings: the caller reads it.
    static TMetafileFont Read(TMetafileReader &r, TFieldSize size);
};

// A region as rectangles in logical units.
struct TMetafileRegion {
    QList<QRectF> Rects;
};

// The colours that palette-indexed bitmaps look up.
struct TMetafilePalette {
    QList<QColor> Colors;

    // A logical palette record: a version, the count of entries, then red, green, blue
    // and a flags byte for each.
    static TMetafilePalette Read(TMetafileReader &r);
};

// Objects that take a slot of the table but are not drawn with.
struct TMetafileOtherObject {};

using TMetafileObject = std::variant<TMetafileOtherObject, TMetafilePen, TMetafileBrush, TMetafileFont,
                                     TMetafileRegion, TMetafilePalette>;

// The object table of one playback, bounded by the header's object count. The 16-bit
// format fills the lowest free slot; the enhanced one names its slot.
class TMetafileObjects {
public:
    explicit TMetafileObjects(int capacity);

    // The slot taken, or -1 when the table is full.
    int Add(TMetafileObject object);
    // Ignored outside the table.
    void Put(quint32 index, TMetafileObject object);
    void Remove(quint32 index);
    const TMetafileObject *Find(quint32 index) const;

private:
    std::vector<std::optional<TMetafileObject>> slots_;
    int capacity_;
    int used_ = 0;  // slots below this index have been taken at some time
    std::priority_queue<int, std::vector<int>, std::greater<int>> freed_;
};

} // namespace platform
