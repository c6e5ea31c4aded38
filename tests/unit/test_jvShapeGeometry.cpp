/*
 * Checks shape drawing as plain numbers, in three stages: a control's size and pen become a box of
 * integers with its fractions, the box becomes a plan of figures and clip terms, and the clip
 * terms become a region. Rows of literal numbers pin the rounding and which edges are exclusive,
 * so a changed formula cannot hide behind the same formula in the test. The later stages start
 * from ComputeShapeGeometry, so a fault there tends to show in their tests too. The sorting of
 * shapes into families is tested on the shape values alone.
 */
#include "controls/jvShapeFigures.h"
#include "controls/jvShapeGeometry.h"

#include <QtTest>
#include <vector>

using namespace controls;
using namespace platform;

// QTest::addColumn and QFETCH carry the values of a row as QVariants, so the types used as columns
// need a metatype.
Q_DECLARE_METATYPE(TShapeGeometry)
Q_DECLARE_METATYPE(TjvShapeType)
Q_DECLARE_METATYPE(TShapeFamily)
Q_DECLARE_METATYPE(TFigure)
Q_DECLARE_METATYPE(std::vector<TClipTerm>)

// Shown by QCOMPARE when two geometries differ.
char *toString(const TShapeGeometry &g)
{
    // Each arg() call fills the lowest marker still open, so the calls must keep the order of the
    // numbers %1 to %17. The text is copied with qstrdup because the buffer behind qPrintable dies
    // with the temporary string, and Qt Test releases the result with delete[].
    return qstrdup(qPrintable(QStringLiteral("X0 %1 Y0 %2 W %3 H %4 S %5 W2 %6 W3 %7 W4 %8 W8 %9 W16 %10 "
                                             "H2 %11 H3 %12 H4 %13 H8 %14 H16 %15 R %16 B %17")
                                  .arg(g.X0).arg(g.Y0).arg(g.W).arg(g.H).arg(g.S).arg(g.W2).arg(g.W3).arg(g.W4)
                                  .arg(g.W8).arg(g.W16).arg(g.H2).arg(g.H3).arg(g.H4).arg(g.H8).arg(g.H16)
                                  .arg(g.R).arg(g.B)));
}

namespace {

// Lets a row write its expected geometry as one flat list. The list must hold 17 values: v[0] to
// v[16] are read without a bounds check.
TShapeGeometry Geometry(std::initializer_list<int> fields)
{
    // In declaration order: X0 Y0 W H S W2 W3 W4 W8 W16 H2 H3 H4 H8 H16 R B.
    std::vector<int> v(fields);
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
            v[16]};
}

TPolygonFigure Polygon(std::vector<TPoint> points) { return {std::move(points)}; }

// x2 and y2 are the exclusive right and bottom edges. The corner sizes default to 0, which suits
// the kinds without rounded corners.
TBoxFigure Box(TBoxKind kind, int x1, int y1, int x2, int y2, int cw = 0, int ch = 0)
{
    return {kind, Rect(x1, y1, x2, y2), cw, ch};
}

// Turns a figure into text for the failure message of singleFigures, which compares variants with
// a bare == and could otherwise not say how they differ.
QString Describe(const TFigure &figure)
{
    return std::visit(
        [](const auto &f) -> QString {
            using T = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<T, TPolygonFigure>) {
                QStringList points;
                for (const TPoint &p : f.Points)
                    points << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
                return QStringLiteral("polygon ") + points.join(u' ');
            } else if constexpr (std::is_same_v<T, TBoxFigure>) {
                return QStringLiteral("box kind %1 (%2,%3,%4,%5) corners %6,%7")
                    .arg(int(f.Kind)).arg(f.Box.Left).arg(f.Box.Top).arg(f.Box.Right).arg(f.Box.Bottom)
                    .arg(f.CornerWidth).arg(f.CornerHeight);
            } else {
                // This branch takes whatever is neither polygon nor box. A new alternative in
                // TFigure without Box, Start and End would fail to compile here, which is the cue
                // to give it a branch of its own.
                return QStringLiteral("pie (%1,%2,%3,%4) from (%5,%6) to (%7,%8)")
                    .arg(f.Box.Left).arg(f.Box.Top).arg(f.Box.Right).arg(f.Box.Bottom)
                    .arg(f.Start.x()).arg(f.Start.y()).arg(f.End.x()).arg(f.End.y());
            }
        },
        figure);
}

} // namespace

// The figure box, the figures built on it and the families that draw them, as numbers.
class TestJvShapeGeometry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added. The two are tied by name alone, so they must be renamed together.
    void geometry_data();
    void geometry();
    void penZeroDrawsLikePenOne();
    void singleFigures_data();
    void singleFigures();
    void clipRegions_data();
    void clipRegions();
    void clipAreaOfRegion_data();
    void clipAreaOfRegion();
    void dispatch_data();
    void dispatch();
    void everyShapeHasFiguresAndARegion();
    void valueBeyondTheLastShapeHasNoFigure();
};

// The rows follow one calculation. For 285x33 with pen 3: X0 = Y0 = 3 / 2 = 1, W = 285 - 3 + 1 =
// 283, H = 33 - 3 + 1 = 31, S is the smaller of the two, 31, and the fractions are integer
// divisions such as W4 = 283 / 4 = 70. R = X0 + W - 1 = 283 and B = Y0 + H - 1 = 31 are the last
// column and row inside the box.
void TestJvShapeGeometry::geometry_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    QTest::addColumn<TShapeGeometry>("expected");
    //                                                                      X0  Y0  W    H   S   W2   W3  W4  W8  W16 H2  H3  H4 H8 H16 R    B
    QTest::newRow("status area 285x33 pen 3") << jstRoundRect << 285 << 33 << 3
                                              << Geometry({1, 1, 283, 31, 31, 141, 94, 70, 35, 17, 15, 10, 7, 3, 1, 283, 31});
    // W and H both shrink to S = 40 and the spare width is split: X0 = (100 - 40) / 2 = 30. The
    // ellipse of the next row has the same S but keeps W = 100.
    QTest::newRow("circle centred across") << jstCircle << 100 << 40 << 1
                                           << Geometry({30, 0, 40, 40, 40, 20, 13, 10, 5, 2, 20, 13, 10, 5, 2, 69, 39});
    QTest::newRow("ellipse keeps its box") << jstEllipse << 100 << 40 << 1
                                           << Geometry({0, 0, 100, 40, 40, 50, 33, 25, 12, 6, 20, 13, 10, 5, 2, 99, 39});
    // The pen offset and the centring add up: H starts as 90 - 5 + 1 = 86 and S is 26, so Y0 = 2 +
    // (86 - 26) / 2 = 32.
    QTest::newRow("round square centred down") << jstRoundSquare << 30 << 90 << 5
                                               << Geometry({2, 32, 26, 26, 26, 13, 8, 6, 3, 1, 13, 8, 6, 3, 1, 27, 57});
    QTest::newRow("square on a square control") << jstSquare << 65 << 65 << 1
                                                 << Geometry({0, 0, 65, 65, 65, 32, 21, 16, 8, 4, 32, 21, 16, 8, 4, 64, 64});
    // A pen wider than the control: sizes go negative and fractions truncate towards zero.
    QTest::newRow("pen wider than the control") << jstRectangle << 10 << 8 << 20
                                                << Geometry({10, 10, -9, -11, -11, -4, -3, -2, -1, 0, -5, -3, -2, -1, 0, 0, -2});
    // Centring also works on negative sizes: W = -9 and S = -11 leave a spare width of 2, so X0
    // moves from 10 to 11, and R = 11 - 11 - 1 = -1.
    QTest::newRow("square inside a too wide pen") << jstSquare << 10 << 8 << 20
                                                  << Geometry({11, 10, -11, -11, -11, -5, -3, -2, -1, 0, -5, -3, -2, -1, 0, -1, -2});
    QTest::newRow("odd pen") << jstTorus << 50 << 21 << 4
                             << Geometry({2, 2, 47, 18, 18, 23, 15, 11, 5, 2, 9, 6, 4, 2, 1, 48, 19});
}

void TestJvShapeGeometry::geometry()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen);
    QFETCH(TShapeGeometry, expected);
    QCOMPARE(ComputeShapeGeometry(shape, width, height, pen), expected);
}

// Used as it stands, a pen of 0 would give W = 77 - 0 + 1 = 78, one pixel too wide. The comparison
// with pen 1 covers all shapes; the literal values after the loop make sure that the two results
// do not merely agree on a wrong size.
void TestJvShapeGeometry::penZeroDrawsLikePenOne()
{
    for (int shape = 0; shape < jvShapeTypeCount; ++shape) {
        const auto type = TjvShapeType(shape);
        const TShapeGeometry zero = ComputeShapeGeometry(type, 77, 41, 0);
        QCOMPARE(zero, ComputeShapeGeometry(type, 77, 41, 1));
    }
    const TShapeGeometry g = ComputeShapeGeometry(jstRectangle, 77, 41, 0);
    QCOMPARE(g.X0, 0);
    QCOMPARE(g.W, 77);
    QCOMPARE(g.H, 41);
}

// Boxes and polygons end differently. A box runs to the exclusive edges X0 + W and Y0 + H, while
// polygon corners lie on the last pixels R and B: the 100x40 circle ends at 70 and 40 with R = 69
// and B = 39, but the 101x50 triangle has its base at x = 100 and y = 49.
void TestJvShapeGeometry::singleFigures_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    QTest::addColumn<TFigure>("expected");
    QTest::newRow("rectangle of the status area") << jstRectangle << 285 << 33 << 3
                                                  << TFigure(Box(TBoxKind::Rectangle, 1, 1, 284, 32));
    QTest::newRow("round rectangle of the status area") << jstRoundRect << 285 << 33 << 3
                                                        << TFigure(Box(TBoxKind::RoundRect, 1, 1, 284, 32, 7, 7));
    QTest::newRow("circle reaches past R and B") << jstCircle << 100 << 40 << 1
                                                 << TFigure(Box(TBoxKind::Ellipse, 30, 0, 70, 40));
    QTest::newRow("triangle up") << jstTriangleUp << 101 << 50 << 1
                                 << TFigure(Polygon({{50, 0}, {100, 49}, {0, 49}}));
    // Both notches of the H-bar run from X0+W4 to R-W4 on a wide control.
    QTest::newRow("H-bar notches") << jstHBar << 200 << 40 << 1
                                   << TFigure(Polygon({{0, 0}, {50, 0}, {50, 10}, {149, 10}, {149, 0}, {199, 0},
                                                       {199, 39}, {149, 39}, {149, 29}, {50, 29}, {50, 39}, {0, 39}}));
    // The upright of the right-hand L-bar is a quarter of the height wide: x = 199 - 10.
    QTest::newRow("L-bar up right") << jstLBarUpRight << 200 << 40 << 1
                                    << TFigure(Polygon({{0, 0}, {199, 0}, {199, 39}, {189, 39}, {189, 10}, {0, 10}}));
    QTest::newRow("L-bar up left is a quarter of the width") << jstLBarUpLeft << 200 << 40 << 1
                                    << TFigure(Polygon({{0, 0}, {199, 0}, {199, 10}, {50, 10}, {50, 39}, {0, 39}}));
    // Narrower than 16 pixels: W16 is 0 and the shaft collapses to a line.
    QTest::newRow("arrow up on a narrow control") << jstArrowUp << 12 << 40 << 1
                                                  << TFigure(Polygon({{6, 39}, {6, 10}, {0, 10}, {6, 0}, {11, 10},
                                                                      {6, 10}, {6, 39}}));
    QTest::newRow("arrow down on a narrow control") << jstArrowDown << 15 << 40 << 1
                                                    << TFigure(Polygon({{7, 0}, {7, 29}, {0, 29}, {7, 39}, {14, 29},
                                                                        {7, 29}, {7, 0}}));
    // Start and end lie on the vertical midline x = X0 + W2 = 20 and reach the exclusive bottom
    // 20, not B = 19. Their order is part of the expected value, as the same two points also bound
    // the other half.
    QTest::newRow("bowl left pie") << jstBowlLeft << 40 << 20 << 1
                                   << TFigure(TPieFigure{Rect(0, 0, 40, 20), {20, 0}, {20, 20}});
    QTest::newRow("bowl up pie") << jstBowlUp << 40 << 20 << 1
                                 << TFigure(TPieFigure{Rect(0, 0, 40, 20), {40, 10}, {0, 10}});
    // One closed path draws three faces by passing through (20,20) three times: first the front
    // down to y = 30, then the right side over (30,10) and (30,20), last the top over (0,20),
    // (10,10) and (30,10).
    QTest::newRow("cube half path") << jstCubeHalf << 31 << 31 << 1
                                    << TFigure(Polygon({{20, 20}, {0, 20}, {0, 30}, {20, 30}, {20, 20}, {30, 10},
                                                        {30, 20}, {20, 30}, {20, 20}, {0, 20}, {10, 10}, {30, 10}}));
}

void TestJvShapeGeometry::singleFigures()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen);
    QFETCH(TFigure, expected);
    const TFigurePlan plan = FigurePlan(shape, ComputeShapeGeometry(shape, width, height, pen));
    // Must come before front(), which is undefined on an empty vector. A failing QCOMPARE leaves
    // the slot at once.
    QCOMPARE(plan.Figures.size(), std::size_t(1));
    QVERIFY2(plan.Figures.front() == expected,
             qPrintable(Describe(plan.Figures.front()) + QStringLiteral(" instead of ") + Describe(expected)));
}

void TestJvShapeGeometry::clipRegions_data()
{
    // A clip is a list of areas, each with the operation that joins it to the region built so far.
    // The first term starts the region, so the rows give it no operation.
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<std::vector<TClipTerm>>("expected");
    // 40 x 20, pen 1: X0 = Y0 = 0, W = 40, H = 20, R = 39, B = 19, W4 = 10, H4 = 5, W8 = 5, H8 = 2.
    const auto ellipse = [](int x1, int y1, int x2, int y2) { return Box(TBoxKind::Ellipse, x1, y1, x2, y2); };
    const auto rectangle = [](int x1, int y1, int x2, int y2) { return Box(TBoxKind::Rectangle, x1, y1, x2, y2); };
    QTest::newRow("polygon of the vertices, winding") << jstTriangleDown
                                                      << std::vector<TClipTerm>{{Polygon({{0, 0}, {39, 0}, {20, 19}})}};
    // Just the six outer corners, without the inner edges of the faces. With W3 = 13 and H3 = 6
    // they come from R - W3 = 26 and B - H3 = 13.
    QTest::newRow("cube clips by its silhouette") << jstCubeUpRight
        << std::vector<TClipTerm>{{Polygon({{0, 19}, {26, 19}, {39, 13}, {39, 0}, {13, 0}, {0, 6}})}};
    QTest::newRow("pyramid silhouette") << jstPyramid
        << std::vector<TClipTerm>{{Polygon({{0, 19}, {26, 19}, {39, 13}, {20, 0}})}};
    QTest::newRow("bowl: ellipse AND its half") << jstBowlRight
        << std::vector<TClipTerm>{{ellipse(0, 0, 40, 20)}, {rectangle(20, 0, 40, 20), rgnAnd}};
    QTest::newRow("bowl down") << jstBowlDown
        << std::vector<TClipTerm>{{ellipse(0, 0, 40, 20)}, {rectangle(0, 10, 40, 20), rgnAnd}};
    // The hole is the ring's box moved in by W4 = 10 and H4 = 5 on each side: 39 - 10 = 29 and 19
    // - 5 = 14. It lies wholly inside the ring, so XOR cuts it out.
    QTest::newRow("torus: ring XOR hole, stopping at R and B") << jstTorus
        << std::vector<TClipTerm>{{ellipse(0, 0, 39, 19)}, {ellipse(10, 5, 29, 14), rgnXor}};
    QTest::newRow("narrow frame") << jstFrameNarrow
        << std::vector<TClipTerm>{{rectangle(0, 0, 39, 19)}, {rectangle(5, 2, 34, 17), rgnXor}};
    // The holes differ by a pixel in width: the first spans 5 to 15, the second starts at W2 + W8
    // = 25 and ends at R - W8 = 34.
    QTest::newRow("two holes across") << jst2HoleHoriz
        << std::vector<TClipTerm>{{ellipse(0, 0, 39, 19)}, {ellipse(5, 5, 15, 14), rgnXor}, {ellipse(25, 5, 34, 14), rgnXor}};
    QTest::newRow("cloud left") << jstCloudLeft
        << std::vector<TClipTerm>{{ellipse(0, 0, 29, 14)}, {ellipse(10, 5, 39, 19), rgnOr}};
    QTest::newRow("pistache bottom") << jstPistacheBottom
        << std::vector<TClipTerm>{{ellipse(0, 0, 39, 19)}, {rectangle(0, 0, 39, 10), rgnOr}};
    QTest::newRow("one big hole") << jst1HoleBig
        << std::vector<TClipTerm>{{rectangle(0, 0, 39, 19)}, {ellipse(5, 2, 34, 17), rgnXor}};
    // The petals meet at the middle, x = W2 = 20 and y = H2 = 10, and take the middle third across
    // their length: 13 to R - W3 = 26, and 6 to B - H3 = 13.
    QTest::newRow("flower: four petals OR") << jstflower
        << std::vector<TClipTerm>{{ellipse(0, 6, 20, 13)}, {ellipse(13, 0, 26, 10), rgnOr},
                                  {ellipse(20, 6, 39, 13), rgnOr}, {ellipse(13, 10, 26, 19), rgnOr}};
}

void TestJvShapeGeometry::clipRegions()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(std::vector<TClipTerm>, expected);
    const std::vector<TClipTerm> clip = FigurePlan(shape, ComputeShapeGeometry(shape, 40, 20, 1)).Clip;
    // Equal sizes keep expected[i] within range in the loop.
    QCOMPARE(clip.size(), expected.size());
    for (std::size_t i = 0; i < clip.size(); ++i) {
        QVERIFY2(clip[i].Area == expected[i].Area, qPrintable(QStringLiteral("area %1").arg(i)));
        if (i > 0)
            QCOMPARE(clip[i].Op, expected[i].Op);
    }
}

// Probes single pixels of the combined region, so a wrong operation shows even where the terms
// look right. Points on x = 39 tell the edges apart: the torus ellipse ends at the exclusive edge
// R = 39 and leaves that pixel out, while the bowl's runs to X0 + W = 40 and takes it in.
void TestJvShapeGeometry::clipAreaOfRegion_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // 40 x 20, pen 1.
    QTest::newRow("torus ring") << jstTorus << QPoint(4, 10) << true;
    QTest::newRow("torus hole") << jstTorus << QPoint(19, 9) << false;
    QTest::newRow("torus stops before R") << jstTorus << QPoint(39, 9) << false;
    QTest::newRow("bowl left keeps the left half") << jstBowlLeft << QPoint(5, 10) << true;
    QTest::newRow("bowl left drops the right half") << jstBowlLeft << QPoint(30, 10) << false;
    QTest::newRow("bowl reaches X0+W-1") << jstBowlRight << QPoint(39, 9) << true;
    QTest::newRow("two holes: first hole") << jst2HoleHoriz << QPoint(10, 9) << false;
    QTest::newRow("two holes: between") << jst2HoleHoriz << QPoint(20, 9) << true;
    QTest::newRow("two holes: second hole") << jst2HoleHoriz << QPoint(29, 9) << false;
    QTest::newRow("valve crossing: left triangle") << jstValve << QPoint(4, 9) << true;
    QTest::newRow("valve crossing: above the waist") << jstValve << QPoint(19, 3) << false;
    QTest::newRow("flower corner") << jstflower << QPoint(2, 2) << false;
    QTest::newRow("flower petal") << jstflower << QPoint(19, 3) << true;
}

void TestJvShapeGeometry::clipAreaOfRegion()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    const TRegion region = ClipRegion(FigurePlan(shape, ComputeShapeGeometry(shape, 40, 20, 1)).Clip);
    QCOMPARE(region.Contains(point.x(), point.y()), inside);
}

// The members stand in rising order of their enumerator values, because dispatch() finds them by
// counting upwards and compares the lists in order.
void TestJvShapeGeometry::dispatch_data()
{
    QTest::addColumn<TShapeFamily>("family");
    QTest::addColumn<QList<int>>("members");
    using F = TShapeFamily;
    QTest::newRow("rectangle") << F::Rectangle << QList<int>{jstRectangle, jstSquare};
    QTest::newRow("round rectangle") << F::RoundRectangle << QList<int>{jstRoundRect, jstRoundSquare};
    QTest::newRow("ellipse") << F::Ellipse << QList<int>{jstEllipse, jstCircle};
    QTest::newRow("valve") << F::Valve << QList<int>{jstValve, jstValveUp};
    QTest::newRow("house") << F::House << QList<int>{jstHouse};
    QTest::newRow("triangle") << F::Triangle
                              << QList<int>{jstTriangleRight, jstTriangleUp, jstTriangleLeft, jstTriangleDown};
    QTest::newRow("arrow") << F::Arrow << QList<int>{jstArrowRight, jstArrowUp, jstArrowLeft, jstArrowDown};
    QTest::newRow("diamond") << F::Diamond << QList<int>{jstDiamond};
    QTest::newRow("octagon and star") << F::OctagonAndStar << QList<int>{jstOctagon, jst4Point};
    QTest::newRow("hexagon") << F::Hexagon << QList<int>{jstHexagon, jstHexagonFlat};
    QTest::newRow("U-bar") << F::UBar << QList<int>{jstUBarUp, jstUBarLeft, jstUBarDown, jstUBarRight};
    QTest::newRow("chair") << F::Chair << QList<int>{jstChairLeft, jstChairRight};
    QTest::newRow("bowl") << F::Bowl << QList<int>{jstBowlLeft, jstBowlRight, jstBowlDown, jstBowlUp};
    QTest::newRow("I/H-bar") << F::IHBar << QList<int>{jstIBar, jstHBar};
    QTest::newRow("waggle") << F::Waggle << QList<int>{jstWaggle};
    QTest::newRow("cloud and double oval") << F::CloudAndDoubleOval
                                           << QList<int>{jstCloudLeft, jstCloudRight, jstDoubleOval, jstDoubleOvalV};
    QTest::newRow("torus") << F::Torus << QList<int>{jstTorus};
    QTest::newRow("frame") << F::Frame << QList<int>{jstFrame, jstFrameNarrow};
    QTest::newRow("L-bar") << F::LBar << QList<int>{jstLBarUpLeft, jstLBarUpRight, jstLBarLeft, jstLBarRight};
    QTest::newRow("two holes") << F::TwoHoles << QList<int>{jst2HoleHoriz, jst2HoleVert};
    QTest::newRow("cube") << F::Cube
                          << QList<int>{jstCubeUpRight, jstCubeUpLeft, jstCubeDownRight, jstCubeDownLeft, jstCubeHalf};
    QTest::newRow("roof") << F::Roof << QList<int>{jstRoofRight, jstRoofLeft, jstRoofFront, jstRoofBack};
    QTest::newRow("pyramid") << F::Pyramid << QList<int>{jstPyramid};
    QTest::newRow("moret") << F::Moret << QList<int>{jstMoret};
    QTest::newRow("Z and N") << F::ZAndN << QList<int>{jstZ, jstN};
    QTest::newRow("matta") << F::Matta << QList<int>{jstMatta};
    QTest::newRow("pistache") << F::Pistache
                              << QList<int>{jstPistacheTop, jstPistacheBottom, jstPistacheLeft, jstPistacheRight};
    QTest::newRow("one hole") << F::OneHole << QList<int>{jst1Hole, jst1HoleBig};
    QTest::newRow("flower") << F::Flower << QList<int>{jstflower};
}

void TestJvShapeGeometry::dispatch()
{
    QFETCH(TShapeFamily, family);
    QFETCH(QList<int>, members);
    QList<int> found;
    // Walks all shapes rather than just the listed ones, so a shape sent to the wrong family is
    // missing from one list and surplus in another. ShapeFamily returns an optional, and an empty
    // one equals no family.
    for (int shape = 0; shape < jvShapeTypeCount; ++shape)
        if (ShapeFamily(TjvShapeType(shape)) == family)
            found << shape;
    QCOMPARE(found, members);
}

void TestJvShapeGeometry::everyShapeHasFiguresAndARegion()
{
    for (int shape = 0; shape < jvShapeTypeCount; ++shape) {
        const auto type = TjvShapeType(shape);
        // 96x64 is large enough that no fraction becomes 0: even H16 is 64 / 16 = 4. An empty
        // region is then not the result of a shape collapsing on a tiny control.
        const TFigurePlan plan = FigurePlan(type, ComputeShapeGeometry(type, 96, 64, 1));
        QVERIFY2(!plan.Figures.empty(), qPrintable(QString::number(shape)));
        QVERIFY2(!ClipRegion(plan.Clip).IsEmpty(), qPrintable(QString::number(shape)));
    }
}

void TestJvShapeGeometry::valueBeyondTheLastShapeHasNoFigure()
{
    // Shapes run from 0 to jvShapeTypeCount - 1, so this is the first value past them. It must
    // pass through all the functions and end in an empty plan, not in the figure of some other
    // shape.
    const auto beyond = TjvShapeType(jvShapeTypeCount);
    QVERIFY(!ShapeFamily(beyond).has_value());
    const TFigurePlan plan = FigurePlan(beyond, ComputeShapeGeometry(beyond, 96, 64, 1));
    QVERIFY(plan.Figures.empty());
    QVERIFY(plan.Clip.empty());
}

// The generated moc code is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestJvShapeGeometry)
#include "test_jvShapeGeometry.moc"
