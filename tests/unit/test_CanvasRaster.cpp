/*
 * Checks the geometry that turns ellipses, rounded rectangles, pies and lines into pixels, without
 * painting anything. The shape functions fill a TSpans list of horizontal runs, which the tests
 * either inspect directly or turn into a set of points or a text map. Ordered covers what those
 * two views hide, namely the order of the runs and any overlap between them. Lines are reported
 * one pixel at a time through a callback instead.
 */
#include "platform/graphics/Raster.h"

#include <QtTest>
#include <set>

using namespace platform;

namespace {

using TPixels = std::set<std::pair<int, int>>;

// Right is exclusive, so {0, 2, 4} gives the pixels x = 2 and x = 3 in row 0. Pixels covered twice
// collapse into one entry, so a comparison of sets can't reveal overlapping spans.
TPixels PixelsOf(const TSpans &spans)
{
    TPixels pixels;
    for (const TSpan &span : spans)
        for (int x = span.Left; x < span.Right; ++x)
            pixels.insert({x, span.Y});
    return pixels;
}

// Pixels outside width x height are dropped without notice, so the map has to be as large as the
// shape under test.
QStringList MapOf(const TSpans &spans, int width, int height)
{
    const TPixels pixels = PixelsOf(spans);
    QStringList rows;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x)
            row += pixels.count({x, y}) ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

// Accepts a list whose spans are non-empty, sorted by row and then by x, with a gap of at least
// one pixel between neighbours in a row. {0, 0, 2} followed by {0, 2, 4} fails, because touching
// runs should have been one span. An empty list passes.
bool Ordered(const TSpans &spans)
{
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].Left >= spans[i].Right)
            return false;
        if (i > 0 && (spans[i].Y < spans[i - 1].Y || (spans[i].Y == spans[i - 1].Y && spans[i].Left <= spans[i - 1].Right)))
            return false;
    }
    return true;
}

} // namespace

class TestCanvasRaster : public QObject {
    Q_OBJECT
private slots:
    void ellipseFitsItsBox_data();
    void ellipseFitsItsBox();
    void ellipseShape();
    void emptyBoxesHaveNoPixels();
    void roundRectCorners_data();
    void roundRectCorners();
    void pieHalves();
    void outlineSplit();
    void subtractSpans();
    void linePixels_data();
    void linePixels();
};

void TestCanvasRaster::ellipseFitsItsBox_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int width : {1, 2, 3, 4, 7, 10, 33, 120, 285})
        for (int height : {1, 2, 5, 6, 33, 40})
            QTest::addRow("%d x %d", width, height) << width << height;
}

void TestCanvasRaster::ellipseFitsItsBox()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // The box lies away from the origin and starts above zero, so an ellipse computed from the
    // size alone, without the offset, would fail.
    const TRect box = Rect(5, -3, 5 + width, -3 + height);
    TSpans spans;
    EllipseSpans(box, spans);
    QVERIFY(Ordered(spans));
    // One span a row, every row of the box, mirror-symmetric, touching all four sides.
    QCOMPARE(int(spans.size()), height);
    // Symmetry and staying within the box would also hold for an ellipse that is too narrow. The
    // extremes over all rows show that it really reaches the left and right sides.
    int left = INT_MAX, right = INT_MIN;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TSpan &span = spans[i];
        QCOMPARE(span.Y, box.Top + int(i));
        QVERIFY(span.Left >= box.Left && span.Right <= box.Right);
        QCOMPARE(span.Left - box.Left, box.Right - span.Right);
        QCOMPARE(span.Left, spans[spans.size() - 1 - i].Left);
        left = std::min(left, span.Left);
        right = std::max(right, span.Right);
    }
    QCOMPARE(left, box.Left);
    QCOMPARE(right, box.Right);
}

void TestCanvasRaster::ellipseShape()
{
    TSpans spans;
    EllipseSpans(Rect(0, 0, 9, 9), spans);
    QCOMPARE(MapOf(spans, 9, 9), QStringList({"...###...", "..#####..", ".#######.", "#########", "#########",
                                              "#########", ".#######.", "..#####..", "...###..."}));
}

void TestCanvasRaster::emptyBoxesHaveNoPixels()
{
    // The list starts with a span in it, so the check also shows that an empty box clears what the
    // caller passed in.
    TSpans spans{{0, 0, 1}};
    EllipseSpans(Rect(3, 3, 3, 9), spans);
    QVERIFY(spans.empty());
    RoundRectSpans(Rect(3, 3, 9, 3), 2, 2, spans);
    QVERIFY(spans.empty());
}

void TestCanvasRaster::roundRectCorners_data()
{
    QTest::addColumn<int>("cornerWidth");
    QTest::addColumn<int>("cornerHeight");
    QTest::addColumn<QStringList>("map");
    QTest::newRow("square corners") << 0 << 0 << QStringList({"########", "########", "########", "########"});
    QTest::newRow("small corners") << 4 << 4 << QStringList({".######.", "########", "########", ".######."});
    QTest::newRow("corners as large as the box make an ellipse")
        << 8 << 4 << QStringList({"..####..", "########", "########", "..####.."});
    // Corner sizes are full widths and heights of the corner ellipse, not radii: 8 x 4 on an 8 x 4
    // box is already a complete ellipse. Larger values are cut to the box, so 50 x 50 gives the
    // same map.
    QTest::newRow("oversized corners are limited to the box")
        << 50 << 50 << QStringList({"..####..", "########", "########", "..####.."});
}

void TestCanvasRaster::roundRectCorners()
{
    QFETCH(int, cornerWidth);
    QFETCH(int, cornerHeight);
    QFETCH(QStringList, map);
    TSpans spans;
    RoundRectSpans(Rect(0, 0, 8, 4), cornerWidth, cornerHeight, spans);
    QCOMPARE(MapOf(spans, 8, 4), map);
    TSpans ellipse;
    EllipseSpans(Rect(0, 0, 8, 4), ellipse);
    if (cornerWidth >= 8)
        QCOMPARE(spans, ellipse);
}

void TestCanvasRaster::pieHalves()
{
    const TRect box = Rect(0, 0, 10, 8);
    TSpans ellipse, left, right, full;
    EllipseSpans(box, ellipse);
    PieSpans(box, TPoint(5, 0), TPoint(5, 8), left);  // 12 o'clock to 6 o'clock: left half
    PieSpans(box, TPoint(5, 8), TPoint(5, 0), right); // 6 o'clock to 12 o'clock: right half
    // Only the direction from the centre (5, 4) counts, not the distance. Both points lie straight
    // to the right of it, so start and end coincide, and that means the full ellipse rather than
    // an empty pie.
    PieSpans(box, TPoint(10, 4), TPoint(20, 4), full); // same direction: whole ellipse
    QVERIFY(Ordered(left) && Ordered(right));
    TPixels halves = PixelsOf(left);
    for (const auto &p : PixelsOf(right)) {
        QVERIFY2(!halves.count(p), "the halves overlap");
        halves.insert(p);
    }
    // With no shared pixel and the union equal to the ellipse, two pies with swapped end points
    // fit together without gap or overlap. The dividing column x = 5 goes to the right half.
    QCOMPARE(halves, PixelsOf(ellipse));
    for (const auto &[x, y] : PixelsOf(left))
        QVERIFY(x < 5);
    QCOMPARE(full, ellipse);
}

void TestCanvasRaster::outlineSplit()
{
    TSpans figure, outline, inside;
    RoundRectSpans(Rect(0, 0, 5, 4), 0, 0, figure);
    SplitOutline(figure, outline, inside);
    QCOMPARE(MapOf(outline, 5, 4), QStringList({"#####", "#...#", "#...#", "#####"}));
    QCOMPARE(MapOf(inside, 5, 4), QStringList({".....", ".###.", ".###.", "....."}));
    // A ring with a hole: the hole's edge is outline too.
    const TSpans ring{{0, 0, 5}, {1, 0, 5}, {2, 0, 2}, {2, 3, 5}, {3, 0, 5}, {4, 0, 5}};
    // A pixel is inside when its left, right, upper and lower neighbours belong to the figure. (1,
    // 1) counts as inside although the hole at (2, 2) touches it diagonally. The reused lists must
    // be overwritten, not appended to.
    SplitOutline(ring, outline, inside);
    QCOMPARE(MapOf(outline, 5, 5), QStringList({"#####", "#.#.#", "##.##", "#.#.#", "#####"}));
    QCOMPARE(MapOf(inside, 5, 5), QStringList({".....", ".#.#.", ".....", ".#.#.", "....."}));
}

void TestCanvasRaster::subtractSpans()
{
    // A ring: the ellipse of one box without the ellipse of a box inside it.
    TSpans outer, inner, ring;
    EllipseSpans(Rect(0, 0, 12, 8), outer);
    EllipseSpans(Rect(2, 2, 10, 6), inner);
    SubtractSpans(outer, inner, ring);
    QVERIFY(Ordered(ring));
    TPixels expected = PixelsOf(outer);
    for (const auto &pixel : PixelsOf(inner))
        expected.erase(pixel);
    QCOMPARE(PixelsOf(ring), expected);
    // Several cuts in one row, touching and overlapping the ends.
    const TSpans row{{0, 0, 10}, {0, 12, 20}};
    const TSpans cuts{{0, 0, 2}, {0, 4, 5}, {0, 9, 13}, {0, 19, 25}};
    // The first span loses 0..2, 4..5 and its last pixel, leaving 2..4 and 5..9. The cut 9..13
    // spans the gap between both runs, so it also moves the start of the second one from 12 to 13.
    SubtractSpans(row, cuts, ring);
    QCOMPARE(ring, (TSpans{{0, 2, 4}, {0, 5, 9}, {0, 13, 19}}));
}

void TestCanvasRaster::linePixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    // The end point is never plotted, so a line to its own start has no pixels, and joined lines
    // don't draw their common point twice.
    QTest::newRow("same point") << QPoint(2, 2) << QPoint(2, 2) << QList<QPoint>{};
    QTest::newRow("one step") << QPoint(2, 2) << QPoint(3, 2) << QList<QPoint>{{2, 2}};
    QTest::newRow("horizontal")
        << QPoint(0, 1) << QPoint(4, 1) << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    QTest::newRow("vertical up") << QPoint(1, 3) << QPoint(1, 0) << QList<QPoint>{{1, 3}, {1, 2}, {1, 1}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // y is rounded to the nearest row: x = 1 gives 0.33 and stays in row 0, x = 2 gives 0.67 and
    // moves to row 1, x = 5 gives 1.67 and moves to row 2.
    QTest::newRow("shallow")
        << QPoint(0, 0) << QPoint(6, 2) << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
}

void TestCanvasRaster::linePixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);
    QList<QPoint> plotted;
    ForEachLinePixel(from, to, [&plotted](int x, int y) { plotted.append(QPoint(x, y)); });
    QCOMPARE(plotted, pixels);
}

QTEST_GUILESS_MAIN(TestCanvasRaster)
#include "test_CanvasRaster.moc"
