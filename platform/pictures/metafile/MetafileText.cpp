#include "platform/pictures/metafile/MetafileText.h"

#include "platform/graphics/GraphicsObjects.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Outlines at this size keep their shape under any later scaling.
constexpr int kReferencePixels = 256;

constexpr quint32 TA_HORIZONTAL_MASK = 6;
constexpr quint32 TA_RIGHT = 2;
constexpr quint32 TA_CENTER = 6;
constexpr quint32 TA_VERTICAL_MASK = 24;
constexpr quint32 TA_BOTTOM = 8;
constexpr quint32 TA_BASELINE = 24;

} // namespace

TMetafileTextLine::TMetafileTextLine(const TMetafileFont &font, double defaultHeight, const QString &text,
                                     const QList<double> &advances, bool glyphIndices)
    : font_(ReferenceFont(font)), escapement_(font.Escapement / 10.0)
{
    const QFontMetricsF metrics(font_);
    ascent_ = metrics.ascent();
    descent_ = metrics.descent();
    const double pixelsPerEm = kReferencePixels;
    if (font.Height < 0)
        em_ = -font.Height;
    else if (font.Height > 0)
        // A positive height is the cell height: ascent plus descent.
        em_ = font.Height * pixelsPerEm / std::max(ascent_ + descent_, 1.0);
    else
        em_ = defaultHeight;
    em_ /= pixelsPerEm;
    // A width is the letters' average width; the toolkit's face may be narrower or wider.
    if (font.Width != 0 && metrics.averageCharWidth() > 0)
        widthScale_ = std::abs(font.Width) / (metrics.averageCharWidth() * em_);
    if (glyphIndices)
        LayGlyphs(text, advances, font.Face);
    else
        LayCharacters(text, advances);
}

QFont TMetafileTextLine::ReferenceFont(const TMetafileFont &logical)
{
    TFont face;
    face.SetName(logical.Face.isEmpty() ? QStringLiteral("Arial") : logical.Face);
    TFontStyles styles;
    if (logical.Weight >= 600)
        styles |= fsBold;
    if (logical.Italic)
        styles |= fsItalic;
    if (logical.Underline)
        styles |= fsUnderline;
    if (logical.StrikeOut)
        styles |= fsStrikeOut;
    face.SetStyle(styles);
    QFont font = face.ToQFont();
    if (logical.Weight > 0)
        font.setWeight(QFont::Weight(std::clamp(logical.Weight, 100, 900)));
    font.setPixelSize(kReferencePixels);
    // Hinting would fit the outlines to the reference size's pixels, not to the target's.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QList<double> TMetafileTextLine::Starts(const QList<double> &advances, const QList<double> &ownAdvances)
{
    const bool given = advances.size() >= ownAdvances.size();
    QList<double> starts;
    width_ = 0;
    for (qsizetype i = 0; i < ownAdvances.size(); ++i) {
        starts.append(width_);
        width_ += given ? advances[i] / (em_ * widthScale_) : ownAdvances[i];
    }
    return starts;
}

void TMetafileTextLine::LayCharacters(const QString &text, const QList<double> &advances)
{
    const QFontMetricsF metrics(font_);
    if (advances.size() < text.size()) {
        // The font places its own letters, joining those that need it.
        letters_.addText(QPointF(0, 0), font_, text);
        width_ = metrics.horizontalAdvance(text);
        return;
    }
    QList<double> own;
    for (const QChar c : text)
        own.append(metrics.horizontalAdvance(c));
    const QList<double> starts = Starts(advances, own);
    for (qsizetype i = 0; i < text.size(); ++i)
        letters_.addText(QPointF(starts[i], 0), font_, QString(text[i]));
}

void TMetafileTextLine::LayGlyphs(const QString &indices, const QList<double> &advances, const QString &face)
{
    // Glyph indices mean something only in the font that the file was written with: in a
    // substitute they would name other letters. Without that font the line keeps its
    // advances, so that what follows it stays in place, and shows nothing.
    const QRawFont raw = QRawFont::fromFont(font_);
    const bool ownFont = raw.isValid() && raw.familyName().compare(face, Qt::CaseInsensitive) == 0;
    QList<quint32> glyphs;
    for (const QChar c : indices)
        glyphs.append(c.unicode());
    QList<double> own;
    if (ownFont) {
        for (const QPointF &advance : raw.advancesForGlyphIndexes(QList<quint32>(glyphs)))
            own.append(advance.x());
    } else {
        own.fill(0, glyphs.size());
    }
    const QList<double> starts = Starts(advances, own);
    if (!ownFont)
        return;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        letters_.addPath(raw.pathForGlyph(glyphs[i]).translated(starts[i], 0));
}

QTransform TMetafileTextLine::ToLogical(QPointF reference, bool mirrored) const
{
    QTransform t;
    t.translate(reference.x(), reference.y());
    if (mirrored)
        t.scale(1, -1);
    // Counter-clockwise as the page shows it, where y grows downwards.
    t.rotate(-escapement_);
    t.scale(em_ * widthScale_, em_);
    return t;
}

QPointF TMetafileTextLine::AlignmentOffset(quint32 align) const
{
    const quint32 horizontal = align & TA_HORIZONTAL_MASK;
    const quint32 vertical = align & TA_VERTICAL_MASK;
    const double x = horizontal == TA_RIGHT ? -width_ : horizontal == TA_CENTER ? -width_ / 2 : 0;
    const double y = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -descent_ : ascent_;
    return QPointF(x, y);
}

QPointF TMetafileTextLine::End(quint32 align) const
{
    const quint32 horizontal = align & TA_HORIZONTAL_MASK;
    const double x = horizontal == TA_RIGHT ? -width_ : horizontal == TA_CENTER ? 0 : width_;
    return QPointF(x, 0);
}

QRectF TMetafileTextLine::Cell() const
{
    return QRectF(0, -ascent_, width_, ascent_ + descent_);
}

} // namespace platform
