/*
 * Tests regions by what they let through: a region is set as a canvas's clip, the whole image is
 * filled red, and the picture is compared with a figure drawn directly or with a small character
 * map. The data slots supply boxes, polygons and combine modes, and the slot of the same name
 * without _data runs once per row. FilledThrough and PaintedRed produce the two sides of the
 * comparison. The remaining slots check point queries, offsets, clipping under a moved origin and
 * removal of the clip.
 */
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Region.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::PixelAt;

// Test data columns are stored through Qt's meta-type system, so addColumn and QFETCH need TRect
// known to it.
Q_DECLARE_METATYPE(platform::TRect)

namespace {

constexpr TColor red = RGB(255, 0, 0);

const QMap<QChar, TColor> legend{{u'.', clWhite}, {u'#', red}};

// An image of the region: red where it lies, white elsewhere, through the canvas's clip.
QImage FilledThrough(const TRegion &region, QSize size)
{
    QImage image = BlankImage(size.width(), size.height());
    TCanvas canvas(&image);
    // The fill covers the whole image, so the clip alone decides which pixels turn red; it has to
    // be selected before the fill.
    canvas.SelectClipRgn(&region);
    canvas.Brush().SetColor(red);
    canvas.FillRect(Rect(0, 0, size.width(), size.height()));
    return image;
}

// Pen and brush share one colour, so outline and inside count as one figure. The callback runs
// after both are set and may change them, as the polygon test does to drop the outline.
QImage PaintedRed(QSize size, const std::function<void(TCanvas &)> &draw)
{
    QImage image = BlankImage(size.width(), size.height());
    TCanvas canvas(&image);
    canvas.Pen().SetColor(red);
    canvas.Brush().SetColor(red);
    draw(canvas);
    return image;
}

} // namespace

class TestRegion : public QObject {
    Q_OBJECT
private slots:
    void regionsMatchFigures_data();
    void regionsMatchFigures();
    void polygonRegionMatchesFill_data();
    void polygonRegionMatchesFill();
    void combineAsClip_data();
    void combineAsClip();
    void queriesAndOffset();
    void clipInDeviceCoordinates();
    void clipRemoved();
};

void TestRegion::regionsMatchFigures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TRect>("box");
    // Right and bottom are exclusive: the boxes measure 12 by 8, 17 by 17, 23 by 5 and 1 by 11
    // pixels. The last two are thinner than the corner size of 7 used for the round rectangles,
    // and all four fit the 26 by 22 image.
    const QList<TRect> boxes{Rect(0, 0, 12, 8), Rect(3, 2, 20, 19), Rect(1, 4, 24, 9), Rect(5, 1, 6, 12)};
    for (const TRect &box : boxes) {
        QTest::addRow("rectangle %d,%d,%d,%d", box.Left, box.Top, box.Right, box.Bottom) << 0 << box;
        QTest::addRow("round rectangle %d,%d,%d,%d", box.Left, box.Top, box.Right, box.Bottom) << 1 << box;
        QTest::addRow("ellipse %d,%d,%d,%d", box.Left, box.Top, box.Right, box.Bottom) << 2 << box;
    }
}

void TestRegion::regionsMatchFigures()
{
    QFETCH(int, kind);
    QFETCH(TRect, box);
    constexpr int corner = 7;
    const TRegion region = kind == 0 ? TRegion::Rectangle(box.Left, box.Top, box.Right, box.Bottom)
        : kind == 1 ? TRegion::RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner)
                    : TRegion::Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    // The region is exactly the figure drawn with a 1-pixel pen in the same box.
    const QImage figure = PaintedRed(QSize(26, 22), [&](TCanvas &canvas) {
        if (kind == 0)
            canvas.Rectangle(box);
        else if (kind == 1)
            canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner);
        else
            canvas.Ellipse(box);
    });
    QCOMPARE(FilledThrough(region, figure.size()), figure);
    QCOMPARE(region.Bounds(), box);
}

void TestRegion::polygonRegionMatchesFill_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("mode");
    const QList<QPoint> triangle{{15, 0}, {29, 19}, {0, 19}};
    // The star's edges cross, so its middle is enclosed twice: alternate mode leaves it out,
    // winding mode fills it.
    const QList<QPoint> star{{15, 0}, {24, 27}, {0, 10}, {30, 10}, {6, 27}};
    const QList<QPoint> concave{{0, 0}, {28, 3}, {10, 10}, {27, 25}, {2, 22}};
    QTest::newRow("triangle") << triangle << int(pfWinding);
    QTest::newRow("star, alternate") << star << int(pfAlternate);
    QTest::newRow("star, winding") << star << int(pfWinding);
    QTest::newRow("concave") << concave << int(pfAlternate);
}

void TestRegion::polygonRegionMatchesFill()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(int, mode);
    // The span only views the list's storage, so points has to outlive the uses of vertices.
    const std::span<const TPoint> vertices(points.constData(), std::size_t(points.size()));
    const TRegion region = TRegion::Polygon(vertices, TPolyFillMode(mode));
    // A polygon region alone and Qt's own polygon fill differ on edge pixels; the canvas
    // fills a polygon through its region, so a figure and its clip agree pixel for pixel.
    const QImage fill = PaintedRed(QSize(32, 30), [&](TCanvas &canvas) {
        canvas.Pen().SetStyle(psClear);
        canvas.Polygon(vertices, TPolyFillMode(mode));
    });
    QCOMPARE(FilledThrough(region, fill.size()), fill);
    // The outline adds the pixels of the right and bottom edges that the fill leaves out.
    const QImage outlined = PaintedRed(fill.size(), [&](TCanvas &canvas) { canvas.Polygon(vertices, TPolyFillMode(mode)); });
    QVERIFY(CountColour(outlined, red) > CountColour(fill, red));
    for (const QPoint &p : points)
        QCOMPARE(PixelAt(outlined, p.x(), p.y()), red);
    // In each figure vertex 1 lies on the right or bottom side, such as (29, 19) in the triangle,
    // so the outline paints it and the fill does not.
    QCOMPARE(PixelAt(fill, points[1].x(), points[1].y()), clWhite);
}

void TestRegion::combineAsClip_data()
{
    QTest::addColumn<int>("op");
    // The overlap is columns 3 to 4 and rows 2 to 3, 4 pixels. Each rectangle has 12, so the maps
    // hold 4 for and, 20 for or, 16 for xor and 8 for diff, which keeps the first rectangle's
    // part.
    QTest::addColumn<QStringList>("map");
    // Rectangle (1, 1, 5, 4) with rectangle (3, 2, 7, 5).
    QTest::newRow("and") << int(rgnAnd) << QStringList({"........", "........", "...##...", "...##...", "........"});
    QTest::newRow("or") << int(rgnOr) << QStringList({"........", ".####...", ".######.", ".######.", "...####."});
    QTest::newRow("xor") << int(rgnXor) << QStringList({"........", ".####...", ".##..##.", ".##..##.", "...####."});
    QTest::newRow("diff") << int(rgnDiff) << QStringList({"........", ".####...", ".##.....", ".##.....", "........"});
}

void TestRegion::combineAsClip()
{
    QFETCH(int, op);
    QFETCH(QStringList, map);
    const TRegion a = TRegion::Rectangle(1, 1, 5, 4);
    const TRegion b = TRegion::Rectangle(3, 2, 7, 5);
    TRegion combined = a;
    combined.Combine(b, TRegionOp(op));
    QCOMPARE(TRegion::Combined(a, b, TRegionOp(op)), combined);
    TINTORA_COMPARE_MAP(FilledThrough(combined, QSize(8, 5)), QPoint(0, 0), map, legend);
}

void TestRegion::queriesAndOffset()
{
    TRegion region = TRegion::Ellipse(0, 0, 10, 6);
    QVERIFY(region.Contains(5, 3));
    QVERIFY(!region.Contains(0, 0));
    QVERIFY(!region.Contains(10, 3));
    region.Offset(20, 30);
    QVERIFY(region.Contains(25, 33));
    QCOMPARE(region.Bounds(), Rect(20, 30, 30, 36));
    QVERIFY(TRegion().IsEmpty());
    QVERIFY(TRegion::Rectangle(4, 4, 4, 9).IsEmpty());
    QCOMPARE(TRegion::Rectangle(5, 6, 1, 2), TRegion::Rectangle(1, 2, 5, 6));
    // Xor of an ellipse with one inside it leaves a ring: (10, 10) lies in both and cancels out,
    // (2, 10) lies only in the outer one.
    const TRegion torus = TRegion::Combined(TRegion::Ellipse(0, 0, 20, 20), TRegion::Ellipse(5, 5, 15, 15), rgnXor);
    QVERIFY(!torus.Contains(10, 10));
    QVERIFY(torus.Contains(2, 10));
}

void TestRegion::clipInDeviceCoordinates()
{
    QImage image = BlankImage(12, 8);
    {
        TCanvas canvas(&image);
        canvas.Painter().translate(4, 2);
        // Drawing as a control at (4, 2) of its parent: the region names parent pixels.
        canvas.SetDeviceOrigin(TPoint(4, 2));
        const TRegion clip = TRegion::Rectangle(5, 3, 8, 5);
        canvas.SelectClipRgn(&clip);
        canvas.Brush().SetColor(red);
        canvas.FillRect(Rect(0, 0, 12, 8));
    }
    // Parent pixels (5, 3)..(7, 4) are logical (1, 1)..(3, 2), drawn at image (5, 3)..(7, 4).
    QCOMPARE(CountColour(image, red), 6);
    // Were the region read as logical, it would move by (4, 2) to (9, 5)..(11, 6): still 6 red
    // pixels, but none in this rectangle. QRect takes a width and a height here, not a right and
    // bottom edge.
    QCOMPARE(CountColour(image, red, QRect(5, 3, 3, 2)), 6);
}

void TestRegion::clipRemoved()
{
    QImage image = BlankImage(6, 6);
    TCanvas canvas(&image);
    const TRegion clip = TRegion::Rectangle(0, 0, 2, 2);
    canvas.SelectClipRgn(&clip);
    QVERIFY(canvas.ClipRgn());
    canvas.SelectClipRgn(nullptr);
    QVERIFY(!canvas.ClipRgn());
    canvas.Brush().SetColor(red);
    canvas.FillRect(Rect(0, 0, 6, 6));
    // All 36 pixels must be red; a clip left in place would give 4.
    QCOMPARE(CountColour(image, red), 36);
}

QTEST_MAIN(TestRegion)
#include "test_Region.moc"
