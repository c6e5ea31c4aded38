/*
 * Draws the figures of the control and checks them by sample points and by scans of the whole
 * image. FigureCases is the one table of figures, with points that must be filled, untouched, or
 * filled only without a gradient; figurePixels checks the pictures against it, and
 * everyShapeHasACase checks that it is complete and in enumeration order. The other tests use
 * wider pens and check what sample points would miss: enclosed background, gradient touching the
 * background and the straightness of the bowls' sides. Points are in control coordinates, and
 * place is added when a pixel is read.
 */
#include "controls/jvShape.h"
#include "support/Pixels.h"

#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::PixelAt;
using testsupport::RenderWidget;

Q_DECLARE_METATYPE(TjvShapeType)

namespace {

// White, and unlike fillColour; the tests compare with these two only, so the pen's default colour
// matters only in being neither of them.
constexpr TColor parentColour = clWhite;
constexpr TColor fillColour = RGB(220, 20, 60);
// The control lies well inside its parent, so that a clip region left in the control's own
// coordinates would miss the figure.
constexpr QPoint place(40, 30);

// One shape at 96 x 64 with a 1-pixel pen: X0 = Y0 = 0, W = 96, H = 64, R = 95, B = 63,
// W2 = 48, W3 = 32, W4 = 24, W8 = 12, W16 = 6, H2 = 32, H3 = 21, H4 = 16, H8 = 8, H16 = 4
// (the square members: X0 = 16, W = H = 64, R = 79). Points are worked out from the figure
// tables and lie at least two pixels away from every drawn line.
struct TFigureCase {
    TjvShapeType Shape;
    const char *Name;
    QList<QPoint> Inside;  // filled in both modes
    QList<QPoint> Outside; // never touched
    QList<QPoint> Holes;   // brush-filled without a gradient, untouched with one
};

// Built once, on the first call, and returned by reference. Entries stand in enumeration order; a
// new shape needs its entry at the index equal to its value, or everyShapeHasACase fails.
const QList<TFigureCase> &FigureCases()
{
    // Two examples. The square has X0 = 16 and R = 79, so (18, 2) and (77, 61) are inside, two
    // pixels from its outline, and (14, 32) and (81, 32) outside. The torus has its hole from (24,
    // 16) to (71, 47), so (10, 32) is on the ring, and the centre (48, 32) is fill with the brush
    // but parent colour with the gradient. Points such as (-1, 32) and (96, 32) lie just past the
    // control and check that nothing is drawn beyond it.
    static const QList<TFigureCase> cases{
        {jstRectangle, "rectangle", {{48, 32}, {2, 2}, {93, 61}}, {{-1, 32}, {96, 32}, {48, 64}}, {}},
        {jstSquare, "square", {{48, 32}, {18, 2}, {77, 61}}, {{14, 32}, {81, 32}, {2, 2}}, {}},
        {jstRoundRect, "round rectangle", {{48, 32}, {5, 5}, {90, 58}}, {{0, 0}, {95, 0}, {0, 63}, {95, 63}}, {}},
        {jstRoundSquare, "round square", {{48, 32}, {21, 5}}, {{16, 0}, {79, 63}, {10, 32}}, {}},
        {jstEllipse, "ellipse", {{48, 32}, {10, 32}, {85, 32}}, {{2, 2}, {93, 2}, {2, 61}, {93, 61}}, {}},
        {jstCircle, "circle", {{48, 32}, {20, 32}, {48, 4}}, {{18, 2}, {77, 61}, {10, 32}, {85, 32}}, {}},
        {jstValve, "valve", {{10, 32}, {85, 32}}, {{48, 5}, {48, 58}}, {}},
        {jstValveUp, "valve up", {{48, 5}, {48, 58}}, {{5, 32}, {90, 32}}, {}},
        {jstHouse, "house", {{48, 10}, {48, 50}, {5, 60}}, {{5, 5}, {90, 5}}, {}},
        {jstTriangleRight, "triangle right", {{10, 32}, {80, 32}}, {{90, 5}, {90, 58}, {50, 5}}, {}},
        {jstTriangleUp, "triangle up", {{48, 32}, {10, 60}}, {{5, 5}, {90, 5}}, {}},
        {jstTriangleLeft, "triangle left", {{85, 32}, {20, 32}}, {{5, 5}, {5, 58}}, {}},
        {jstTriangleDown, "triangle down", {{48, 32}, {10, 3}}, {{5, 58}, {90, 58}}, {}},
        {jstArrowRight, "arrow right", {{10, 32}, {60, 32}, {80, 32}, {74, 10}}, {{10, 20}, {10, 44}, {90, 5}}, {}},
        {jstArrowUp, "arrow up", {{48, 40}, {48, 8}, {20, 13}}, {{30, 40}, {66, 40}, {5, 5}}, {}},
        {jstArrowLeft, "arrow left", {{85, 32}, {40, 32}, {15, 32}, {22, 10}}, {{85, 20}, {85, 44}, {5, 5}}, {}},
        {jstArrowDown, "arrow down", {{48, 20}, {48, 55}, {20, 50}}, {{30, 20}, {66, 20}, {5, 60}}, {}},
        {jstDiamond, "diamond", {{48, 32}, {20, 32}, {48, 10}}, {{5, 5}, {90, 5}, {5, 58}, {90, 58}}, {}},
        {jstOctagon, "octagon", {{48, 32}, {5, 32}, {48, 3}}, {{2, 2}, {93, 2}, {2, 61}, {93, 61}}, {}},
        {jstHexagon, "hexagon", {{48, 32}, {5, 32}, {48, 5}}, {{3, 3}, {92, 3}, {3, 60}, {92, 60}}, {}},
        {jstHexagonFlat, "flat hexagon", {{48, 32}, {5, 32}}, {{3, 3}, {92, 3}, {3, 60}, {92, 60}}, {}},
        {jstUBarUp, "U-bar up", {{10, 10}, {85, 10}, {48, 55}}, {{48, 20}, {48, 40}}, {}},
        {jstUBarLeft, "U-bar left", {{48, 8}, {48, 55}, {85, 32}}, {{30, 32}, {5, 32}}, {}},
        {jstUBarDown, "U-bar down", {{10, 50}, {85, 50}, {48, 8}}, {{48, 40}, {48, 60}}, {}},
        {jstUBarRight, "U-bar right", {{48, 8}, {48, 55}, {10, 32}}, {{60, 32}, {90, 32}}, {}},
        {jstChairLeft, "chair left", {{85, 10}, {40, 40}, {10, 55}, {85, 55}}, {{40, 10}, {48, 55}, {10, 10}}, {}},
        {jstChairRight, "chair right", {{10, 10}, {50, 40}, {85, 55}, {10, 55}}, {{50, 10}, {48, 55}, {85, 10}}, {}},
        {jstBowlLeft, "bowl left", {{10, 32}, {40, 32}, {40, 8}}, {{60, 32}, {85, 32}, {3, 3}}, {}},
        {jstBowlRight, "bowl right", {{85, 32}, {56, 32}}, {{40, 32}, {10, 32}, {92, 3}}, {}},
        {jstBowlDown, "bowl down", {{48, 50}, {48, 36}}, {{48, 28}, {48, 10}, {3, 60}}, {}},
        {jstBowlUp, "bowl up", {{48, 10}, {48, 28}}, {{48, 36}, {48, 55}, {3, 3}}, {}},
        {jstIBar, "I-bar", {{48, 8}, {48, 32}, {48, 55}}, {{10, 32}, {85, 32}}, {}},
        {jstHBar, "H-bar", {{10, 32}, {85, 32}, {48, 32}}, {{48, 8}, {48, 55}}, {}},
        {jst4Point, "four-point star", {{48, 32}, {16, 12}, {80, 50}}, {{48, 5}, {5, 32}, {90, 32}, {48, 58}}, {}},
        {jstWaggle, "waggle", {{48, 32}, {20, 20}}, {{24, 2}, {71, 2}, {2, 20}, {93, 44}, {24, 61}}, {}},
        {jstCloudLeft, "cloud left", {{15, 20}, {80, 48}, {48, 32}}, {{90, 5}, {5, 58}}, {}},
        {jstCloudRight, "cloud right", {{80, 15}, {20, 45}, {48, 30}}, {{5, 5}, {90, 58}}, {}},
        {jstDoubleOval, "double oval", {{24, 32}, {72, 32}}, {{48, 3}, {48, 60}, {2, 2}}, {}},
        {jstDoubleOvalV, "double oval upright", {{48, 16}, {48, 48}}, {{3, 32}, {92, 32}, {2, 2}}, {}},
        {jstTorus, "torus", {{10, 32}, {48, 5}}, {{2, 2}, {93, 61}, {95, 32}}, {{48, 32}}},
        {jstFrame, "frame", {{10, 32}, {48, 8}}, {{95, 32}, {48, 63}}, {{48, 32}}},
        {jstFrameNarrow, "narrow frame", {{5, 32}, {48, 4}}, {{95, 32}, {48, 63}}, {{48, 32}, {20, 20}}},
        {jstLBarUpLeft, "L-bar up left", {{48, 8}, {10, 50}}, {{50, 40}, {85, 50}}, {}},
        // The upright starts at R-H4 = 79, not at R-W4 = 71.
        {jstLBarUpRight, "L-bar up right", {{48, 8}, {87, 50}}, {{50, 40}, {75, 50}, {10, 50}}, {}},
        {jstLBarLeft, "L-bar left", {{10, 10}, {48, 55}}, {{50, 20}, {85, 20}}, {}},
        {jstLBarRight, "L-bar right", {{87, 10}, {48, 55}}, {{50, 20}, {75, 20}}, {}},
        {jst2HoleHoriz, "two holes across", {{48, 32}, {48, 5}}, {{2, 2}, {95, 32}}, {{24, 32}, {71, 32}}},
        {jst2HoleVert, "two holes down", {{48, 32}, {10, 32}}, {{2, 2}, {48, 63}}, {{48, 16}, {48, 47}}},
        {jstCubeUpRight, "cube up right", {{30, 40}, {80, 30}, {50, 10}}, {{5, 5}, {90, 58}}, {}},
        {jstCubeUpLeft, "cube up left", {{65, 40}, {10, 30}, {50, 10}}, {{90, 5}, {5, 58}}, {}},
        {jstCubeDownRight, "cube down right", {{30, 20}, {80, 35}, {50, 52}}, {{90, 5}, {5, 58}}, {}},
        {jstCubeDownLeft, "cube down left", {{65, 20}, {15, 35}, {45, 52}}, {{5, 5}, {90, 58}}, {}},
        {jstCubeHalf, "half cube", {{30, 53}, {50, 32}, {80, 42}}, {{48, 10}, {5, 25}, {90, 58}}, {}},
        {jstRoofRight, "roof right", {{50, 55}, {80, 30}}, {{10, 10}, {30, 38}, {90, 58}}, {}},
        {jstRoofLeft, "roof left", {{10, 50}, {40, 30}}, {{90, 10}, {5, 5}, {90, 58}}, {}},
        {jstRoofFront, "roof front", {{48, 32}, {90, 40}}, {{5, 5}, {90, 58}}, {}},
        {jstRoofBack, "roof back", {{30, 32}, {75, 40}}, {{90, 10}, {90, 58}}, {}},
        {jstPyramid, "pyramid", {{40, 50}, {75, 40}}, {{10, 10}, {90, 10}, {90, 60}}, {}},
        {jstMoret, "moret", {{48, 32}, {5, 5}, {90, 58}}, {{5, 32}, {48, 3}, {90, 32}, {48, 60}}, {}},
        {jstZ, "Z", {{48, 8}, {48, 55}, {48, 32}}, {{10, 30}, {85, 35}}, {}},
        {jstN, "N", {{10, 32}, {85, 32}, {48, 32}}, {{48, 5}, {48, 58}}, {}},
        {jstMatta, "matta", {{5, 5}, {5, 58}, {90, 58}, {90, 5}}, {{5, 32}, {48, 5}, {48, 58}, {90, 32}}, {}},
        {jstPistacheTop, "pistache top", {{48, 10}, {3, 60}, {48, 50}}, {{2, 2}, {92, 2}, {95, 50}}, {}},
        {jstPistacheBottom, "pistache bottom", {{3, 3}, {48, 55}}, {{2, 61}, {92, 61}, {95, 10}}, {}},
        {jstPistacheLeft, "pistache left", {{90, 3}, {20, 32}}, {{2, 2}, {2, 61}}, {}},
        {jstPistacheRight, "pistache right", {{3, 3}, {80, 32}}, {{93, 2}, {93, 61}}, {}},
        {jst1Hole, "one hole", {{5, 5}, {90, 58}}, {{95, 32}, {48, 63}}, {{48, 32}}},
        {jst1HoleBig, "one big hole", {{3, 3}, {92, 60}}, {{95, 32}}, {{48, 32}, {20, 32}}},
        {jstflower, "flower", {{10, 32}, {48, 10}, {85, 32}, {48, 55}}, {{5, 5}, {90, 5}, {5, 58}, {90, 58}}, {}},
    };
    return cases;
}

// A shape on a plain parent, filled with one colour either way: a gradient between two equal
// colours paints what a solid brush paints.
QImage RenderShape(TjvShapeType shape, bool gradient)
{
    // A local widget that owns the control, so both are gone on return; the image is a value and
    // outlives them.
    QWidget parent;
    // Leaves 14 pixels of parent to the right of the control and 16 below it, enough for the
    // points just past its edges.
    parent.resize(place.x() + 110, place.y() + 80);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, ToQColor(parentColour));
    parent.setPalette(palette);
    auto *control = new TjvShape(&parent);
    control->setGeometry(QRect(place, QSize(96, 64)));
    control->SetShape(shape);
    control->Brush().SetColor(fillColour);
    control->SetGradientColor(fillColour);
    control->SetGradient(gradient);
    return RenderWidget(parent);
}

// A shape of the given size and pen on a plain parent, filled with its brush.
QImage RenderWithPen(TjvShapeType shape, QSize size, int penWidth, bool gradient = false)
{
    QWidget parent;
    // The 10 pixels past the control keep parent colour on that side too, so the figure is
    // surrounded and background can be told from enclosed pixels.
    parent.resize(place.x() + size.width() + 10, place.y() + size.height() + 10);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, ToQColor(parentColour));
    parent.setPalette(palette);
    auto *control = new TjvShape(&parent);
    control->setGeometry(QRect(place, size));
    control->SetShape(shape);
    control->Pen().SetWidth(penWidth);
    control->Brush().SetColor(fillColour);
    control->SetGradientColor(fillColour);
    control->SetGradient(gradient);
    return RenderWidget(parent);
}

// Reports every wrong point rather than the first, with its colour in hex, and returns an empty
// string if all agree. Points are in control coordinates, also in the message.
QString Mismatch(const QImage &image, const QList<QPoint> &points, TColor wanted, const char *what)
{
    QStringList wrong;
    for (const QPoint &p : points) {
        const TColor actual = PixelAt(image, place.x() + p.x(), place.y() + p.y());
        if (actual != wanted)
            wrong << QStringLiteral("%1 (%2,%3) is #%4").arg(what).arg(p.x()).arg(p.y()).arg(actual, 6, 16, QChar(u'0'));
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace

// Every figure of the catalogue drawn where its table puts it, with and without a gradient.
class TestJvShapeFigures : public QObject {
    Q_OBJECT
private slots:
    void figurePixels_data();
    void figurePixels();
    void everyShapeHasACase();
    void widePensLeaveNoPinholes_data();
    void widePensLeaveNoPinholes();
    void widePensHideTheGradientsEdge_data();
    void widePensHideTheGradientsEdge();
    void bowlSidesAreStraight_data();
    void bowlSidesAreStraight();
};

void TestJvShapeFigures::figurePixels_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");
    QTest::addColumn<QList<QPoint>>("holes");
    // Both modes share the points; the holes are the only ones whose expected colour depends on
    // the mode, and figurePixels chooses it.
    for (const TFigureCase &c : FigureCases())
        for (const bool gradient : {false, true})
            QTest::addRow("%s, %s", c.Name, gradient ? "gradient" : "brush")
                << c.Shape << gradient << c.Inside << c.Outside << c.Holes;
}

void TestJvShapeFigures::figurePixels()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(bool, gradient);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    QFETCH(QList<QPoint>, holes);
    const QImage image = RenderShape(shape, gradient);
    QStringList problems;
    // Three lists are checked in one render, so a failure shows the whole pattern of wrong points.
    // Holes expect the parent colour with a gradient, which leaves them out, and the brush colour
    // without.
    problems << Mismatch(image, inside, fillColour, "inside") << Mismatch(image, outside, parentColour, "outside")
             << Mismatch(image, holes, gradient ? parentColour : fillColour, "hole");
    // Lists without a mismatch gave empty strings, which compare equal to QString(); they must go,
    // or problems would not be empty for a correct figure.
    problems.removeAll(QString());
    // Saved before QVERIFY2, because that macro returns from the method on failure.
    if (!problems.isEmpty())
        testsupport::SaveForInspection(image, QStringLiteral("jvShape-figure-%1-%2").arg(int(shape)).arg(gradient));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestJvShapeFigures::everyShapeHasACase()
{
    QList<int> shapes;
    for (const TFigureCase &c : FigureCases())
        shapes << c.Shape;
    // Comes first because a failed QCOMPARE returns: past this point the index below is in range.
    QCOMPARE(shapes.size(), jvShapeTypeCount);
    // Comparing position with value rules out gaps, duplicates and swapped entries at one go.
    for (int shape = 0; shape < jvShapeTypeCount; ++shape)
        QCOMPARE(shapes[shape], shape);
}

void TestJvShapeFigures::widePensLeaveNoPinholes_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    // The figures built of ellipses and the bowls' half ellipses; every hole of these is
    // brush-filled without a gradient, so no pixel of the parent may show inside them. (The
    // flower's petals leave gaps of their own where they meet.)
    const TjvShapeType shapes[] = {jstEllipse,      jstCircle,        jstBowlLeft,      jstBowlRight,
                                   jstBowlDown,     jstBowlUp,        jstCloudLeft,     jstCloudRight,
                                   jstDoubleOval,   jstDoubleOvalV,   jstTorus,         jst2HoleHoriz,
                                   jst2HoleVert,    jstPistacheTop,   jstPistacheBottom, jstPistacheLeft,
                                   jstPistacheRight, jst1Hole,        jst1HoleBig};
    // Pens of 2 and 3 pixels with 19 shapes and three sizes make 114 rows. The sizes are a flat
    // box, the box of the figure table and a square one.
    for (const TjvShapeType shape : shapes)
        for (const QSize size : {QSize(285, 33), QSize(96, 64), QSize(65, 65)})
            for (int penWidth : {2, 3})
                QTest::addRow("%d, %d x %d, pen %d", int(shape), size.width(), size.height(), penWidth)
                    << shape << size << penWidth;
}

void TestJvShapeFigures::widePensLeaveNoPinholes()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    // Drawn with the brush: under a gradient the holes of the torus and others are parent colour
    // by design and would be counted as enclosed.
    const QImage image = RenderWithPen(shape, size, penWidth);
    const int enclosed = testsupport::CountEnclosed(image, parentColour);
    if (enclosed > 0)
        testsupport::SaveForInspection(image, QStringLiteral("jvShape-pinholes-%1-pen%2").arg(int(shape)).arg(penWidth));
    QCOMPARE(enclosed, 0);
}

// Same shapes, sizes and pens, so a row added to that table is tested in both modes.
void TestJvShapeFigures::widePensHideTheGradientsEdge_data() { widePensLeaveNoPinholes_data(); }

void TestJvShapeFigures::widePensHideTheGradientsEdge()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    // With a gradient the outlines are drawn over the figure's region: the band covers the
    // region's edge, so the gradient never meets what lies behind the control.
    const QImage image = RenderWithPen(shape, size, penWidth, true);
    // Collects points in control coordinates. A fill pixel is entered once for each
    // parent-coloured neighbour, so it can appear up to four times.
    QStringList touching;
    // Stops one pixel short of the image edges, so that the four neighbours read below exist.
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            if (PixelAt(image, x, y) == fillColour)
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (PixelAt(image, x + step.x(), y + step.y()) == parentColour)
                        touching << QStringLiteral("(%1, %2)").arg(x - place.x()).arg(y - place.y());
    if (!touching.isEmpty())
        testsupport::SaveForInspection(image, QStringLiteral("jvShape-gradient-edge-%1-pen%2").arg(int(shape)).arg(penWidth));
    QVERIFY2(touching.isEmpty(), qPrintable(touching.mid(0, 8).join(QStringLiteral(", "))));
}

void TestJvShapeFigures::bowlSidesAreStraight_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<int>("penWidth");
    for (const TjvShapeType shape : {jstBowlLeft, jstBowlRight, jstBowlDown, jstBowlUp})
        for (int penWidth : {2, 3, 4})
            QTest::addRow("%d, pen %d", int(shape), penWidth) << shape << penWidth;
}

void TestJvShapeFigures::bowlSidesAreStraight()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(int, penWidth);
    // The status area's flat box: the straight side of each bowl, the two radials, ends at
    // the same column (or row) all along, at most a pixel apart where the centre falls
    // between pixels.
    const QSize size(285, 33);
    const QImage image = RenderWithPen(shape, size, penWidth);
    // Left and right bowls have a vertical straight side, so it is sampled row by row and its
    // column recorded; for the other two, rows and columns change places.
    const bool upright = shape == jstBowlLeft || shape == jstBowlRight;
    // The body lies to the right of, or below, the straight side for these two, so a scan upwards
    // from 0 meets the side first. The other two are scanned from the far end, or the curve would
    // be found instead.
    const bool inkFromLow = shape == jstBowlRight || shape == jstBowlDown; // the side is the low edge
    QList<int> edges;
    const int along = upright ? size.height() : size.width();
    // Leaves out the ends, where the side runs into the curve. That gives rows 4 to 28 for an
    // upright side and columns 57 to 227 for a level one.
    const int margin = upright ? 4 : size.width() / 5;
    for (int i = margin; i < along - margin; ++i) {
        // Stays -1 if the line shows only parent colour, and the check for low >= 0 then fails, so
        // a missing figure is not taken for a straight side.
        int edge = -1;
        const int across = upright ? size.width() : size.height();
        for (int j = 0; j < across; ++j) {
            const int k = inkFromLow ? j : across - 1 - j;
            const QPoint p = upright ? QPoint(k, i) : QPoint(i, k);
            if (PixelAt(image, place.x() + p.x(), place.y() + p.y()) != parentColour) {
                edge = k;
                break;
            }
        }
        edges << edge;
    }
    // The list is not empty, as the margins leave 25 rows or 171 columns, so both iterators can be
    // read.
    const auto [low, high] = std::minmax_element(edges.begin(), edges.end());
    QVERIFY2(*low >= 0 && *high - *low <= 1,
             qPrintable(QStringLiteral("the side runs from %1 to %2").arg(*low).arg(*high)));
}

QTEST_MAIN(TestJvShapeFigures)
#include "test_jvShapeFigures.moc"
