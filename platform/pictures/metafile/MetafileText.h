#pragma once

#include "platform/pictures/metafile/MetafileObjects.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace platform {

// One string of metafile text laid out in the units of its font drawn at a fixed reference
// size, with the mapping of those units onto the logical units of the record: scaled to
// the font's height and width, turned by its escapement about the reference point. Drawn
// through the record's own mapping, the letters then stretch and turn as the drawing
// around them does, and the font is only ever made at one size.
class TMetafileTextLine {
public:
    // defaultHeight: the logical height of a font that names none. advances: logical units
    // along the baseline, one a character; without them the font's own advances apply.
    // glyphIndices: the string holds indices into the font's glyph table, not characters.
    TMetafileTextLine(const TMetafileFont &font, double defaultHeight, const QString &text,
                      const QList<double> &advances, bool glyphIndices);

    // Reference units onto logical ones, the reference point at the line's origin. A
    // mirroring mapping gets its letters turned over, so that they still stand upright.
    QTransform ToLogical(QPointF reference, bool mirrored) const;
    // Where the line starts and its baseline lies, for the text-alignment flags.
    QPointF AlignmentOffset(quint32 align) const;
    // Where the line ends for a current position moved by it (reference units, from the
    // line's origin).
    QPointF End(quint32 align) const;

    // The letters, from the origin along the baseline (y = 0).
    const QPainterPath &Letters() const { return letters_; }
    // The line's box from start to end and from ascent to descent.
    QRectF Cell() const;

private:
    static QFont ReferenceFont(const TMetafileFont &logical);
    void LayCharacters(const QString &text, const QList<double> &advances);
    void LayGlyphs(const QString &indices, const QList<double> &advances, const QString &face);
    // Start of each letter along the baseline: the file's advances, else the font's own.
    QList<double> Starts(const QList<double> &advances, const QList<double> &ownAdvances);

    QFont font_;
    double em_ = 0;           // logical units of the reference font's pixel size
    double widthScale_ = 1;   // across the letters, beside the height's scale
    double ascent_ = 0;
    double descent_ = 0;
    double width_ = 0;
    double escapement_ = 0;   // degrees, counter-clockwise
    QPainterPath letters_;
};

} // namespace platform
