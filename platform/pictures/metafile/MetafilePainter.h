#pragma once

#include "platform/pictures/metafile/MetafileBitmap.h"
#include "platform/pictures/metafile/MetafileDC.h"
#include "platform/graphics/Region.h"

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class QPainter;

namespace platform {
class TMetafileTextLine;
}

namespace platform {

enum class TArcKind { akArc, akChord, akPie, akArcTo };

// Text output options shared by both formats.
constexpr quint32 ETO_OPAQUE = 0x0002;
constexpr quint32 ETO_CLIPPED = 0x0004;
constexpr quint32 ETO_GLYPH_INDEX = 0x0010;

// Region combination modes: those of regions (and, or, xor, difference), then replacing.
constexpr int kRgnCopy = 5;

// Plays the drawing operations of a metafile onto a painter: geometry arrives in logical
// units, passes the device context's world and page transforms to the metafile's device
// units and from its frame onto the target rectangle. Antialiasing stays off. The painter's
// state is saved on construction and put back on destruction.
class TMetafilePainter {
public:
    // frame: the picture in device units, drawn onto target (painter coordinates).
    TMetafilePainter(QPainter &painter, const QRectF &frame, const QRectF &target, QSizeF devicePerMillimetre);
    ~TMetafilePainter();
    TMetafilePainter(const TMetafilePainter &) = delete;
    TMetafilePainter &operator=(const TMetafilePainter &) = delete;

    TMetafileDC &DC() { return dc_; }
    void SaveDC();
    // Negative: that many levels back; positive: the absolute level. Others are ignored.
    void RestoreDC(int which);

    // ---- lines and figures, logical units
    void MoveTo(QPointF point);
    void LineTo(QPointF point);
    void Polyline(const QPolygonF &points);
    void PolylineTo(const QPolygonF &points);
    void PolyBezier(const QPolygonF &points);
    void PolyBezierTo(const QPolygonF &points);
    void PolyPolyline(const QList<QPolygonF> &lines);
    void PolyPolygon(const QList<QPolygonF> &polygons);
    void Rectangle(const QRectF &box);
    void RoundRect(const QRectF &box, QSizeF corner);
    void Ellipse(const QRectF &box);
    void Arc(TArcKind kind, const QRectF &box, QPointF start, QPointF end);
    // Points of the kinds move, line and Bézier (three points), each kind maybe closing its
    // figure; from the current position, which ends at the last point.
    void PolyDraw(const QPolygonF &points, const QByteArray &types);
    // A line from the current position to the arc's start, then the arc of the circle,
    // counter-clockwise for a positive sweep.
    void AngleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees);
    void SetPixel(QPointF point, const QColor &colour);

    // ---- text and bitmaps
    // advances (logical units, one a character) place the characters when given. With
    // ETO_GLYPH_INDEX among the options the string holds glyph indices of the font.
    void Text(QPointF reference, const QString &text, const QList<double> &advances, quint32 options,
              const QRectF &box);
    // The source rectangle of bitmap, given in its own rows, into the logical rectangle dest
    // by a ternary raster op.
    void Bitmap(const QRectF &dest, const TMetafileBitmap &bitmap, const QRectF &rows, quint32 rop);
    // The bitmap onto the parallelogram whose corners take the source's top left, top right
    // and bottom left. Where the mask (none when null) has light pixels the rop's foreground
    // operation applies (its low three bytes), elsewhere its background one (the high byte).
    void MaskedBitmap(const QPolygonF &corners, const TMetafileBitmap &bitmap, const QRectF &rows,
                      const TMetafileBitmap &mask, QPointF maskOrigin, quint32 rop4);
    // The bitmap laid over what is there, at constantAlpha (0 to 255), with its own
    // premultiplied alpha when sourceAlpha.
    void AlphaBlend(const QRectF &dest, const TMetafileBitmap &bitmap, const QRectF &rows, int constantAlpha,
                    bool sourceAlpha);
    // A transfer that uses no source: brush, black, white or inverted destination.
    void PatternBlt(const QRectF &dest, quint32 rop);

    // ---- regions, as rectangles in logical units
    void PaintRegion(const QList<QRectF> &rects);
    void FillRegion(const QList<QRectF> &rects, const TMetafileBrush &brush);
    // A border inside the region's edge, frame wide and high.
    void FrameRegion(const QList<QRectF> &rects, const TMetafileBrush &brush, QSizeF frame);
    void InvertRegion(const QList<QRectF> &rects);
    // The region becomes the clip.
    void SelectClipRegion(const QList<QRectF> &rects);

    // ---- clipping
    void IntersectClip(const QRectF &box);
    void ExcludeClip(const QRectF &box);
    void OffsetClip(QPointF offset);
    // Rectangles in device units; copying an empty list removes the clip.
    void SelectClip(const QList<QRectF> &deviceRects, int mode);
    void SelectClipPath(int mode);

    // ---- paths: figures between BeginPath and EndPath are collected, not drawn
    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();

    // The outline of an arc, chord or pie in box from the radial towards start to the
    // radial towards end, turning counter-clockwise on the screen unless clockwise.
    static QPainterPath ArcPath(TArcKind kind, const QRectF &box, QPointF start, QPointF end, bool clockwise);

private:
    QTransform ToTarget() const;
    double PenScale() const;
    QPen MakePen() const;
    QBrush MakeBrush() const;
    double DefaultFontHeight() const;
    void FillLogicalBox(const QRectF &box, const QColor &colour);
    void ClipToLogicalBox(const QRectF &box);
    bool Drawable(const TMetafileTextLine &line, const QTransform &toTarget) const;
    void DrawLine(const TMetafileTextLine &line, const QTransform &toTarget);
    QRegion TargetRegion(const QRectF &logicalBox) const;
    QRegion TargetRegion(const QList<QRectF> &logicalRects) const;
    QRegion RegionOf(QPainterPath target) const;
    void CombineClip(const QRegion &region, int mode);
    void ApplyClip();
    static QTransform SourceToLogical(const QRectF &source, const QRectF &dest);
    bool Transferable(const TMetafileBitmap &bitmap, const QRectF &source) const;
    // The source rectangle of image through sourceToLogical by a ternary raster op.
    void Transfer(QTransform sourceToLogical, QImage image, QRectF source, quint8 code);
    // Target pixels under the light pixels of the mask's area, laid over the source.
    QRegion MaskRegion(const QTransform &sourceToLogical, const QRectF &source, const TMetafileBitmap &mask,
                       const QRectF &maskArea) const;
    // Shrinks a bitmap that the stretch mode reduces by its own rule; image, source and
    // mapping then describe the shrunk bitmap.
    void ShrinkByStretchMode(QImage &image, QRectF &source, QTransform &sourceToLogical) const;
    // Fills a logical area by a raster op that uses no source.
    void FillByRop(const QPainterPath &logicalArea, quint8 code);

    // A complete figure: collected inside a path bracket, else drawn.
    void Figure(const QPainterPath &logical, bool closed);
    // A line from the current position to the start of target, then target.
    QPainterPath FromPosition(const QPainterPath &target) const;
    // Segments that go on from the current position (already in target units).
    void Continue(const QPainterPath &target, QPointF newPosition);
    void Draw(QPainterPath target, bool fill, bool stroke);

    QPainter &painter_;
    QTransform base_;
    QTransform deviceToTarget_;
    QSizeF devicePerMillimetre_;
    bool baseClipped_;
    QPainterPath baseClip_;
    QRectF regionLimit_;

    TMetafileDC dc_;
    std::vector<TMetafileDC> saved_;
    bool collecting_ = false;
    bool figureOpen_ = false;
    QPainterPath path_;
};

} // namespace platform
