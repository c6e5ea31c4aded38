/*
 * Checks what the gradient code computes before anything is painted: colours, numbers of bands and
 * the outline of single pieces. Table slots supply the rows, and the slot of the same name without
 * the suffix runs once for each row. Most tests pass a direction and a size through Bands to
 * GradientBands and inspect the returned list, whose order is the painting order. PatternRule and
 * TjvGradientColours are also called directly, so a wrong count or a rounding slip shows apart
 * from the geometry. The tests share only constants and helper functions, and each run builds its
 * own list, so their order does not matter.
 */
#include "controls/jvGradientBands.h"
#include "controls/jvGradientColours.h"

#include <QtTest>
#include <vector>

using namespace controls;
using namespace platform;

// The metatype declarations let these types be stored in test table columns and read back by
// QFETCH. They stand outside any namespace and before the first use of the types in addColumn, as
// the macro requires.
Q_DECLARE_METATYPE(TjvFillDirection)
Q_DECLARE_METATYPE(TjvBandKind)
Q_DECLARE_METATYPE(TjvGradientBand)

namespace {

// Between red and blue one channel falls while another rises, so a pattern that runs the wrong way
// round is caught by its first and last colours.
constexpr TColor red = RGB(255, 0, 0);
constexpr TColor blue = RGB(0, 0, 255);
constexpr TColor grey(int v) { return RGB(v, v, v); }
// The size of the window's shape control.
constexpr QSize shaper(285, 33);

// Builds an expected piece from the edges of its box, not from a position and a size. The colour
// is not set, because Describe leaves it out of the comparison. The corner sizes matter for round
// rectangles alone, so the other kinds leave them at 0.
TjvGradientBand Figure(int index, TjvBandKind kind, int x1, int y1, int x2, int y2, int cw = 0, int ch = 0)
{
    TjvGradientBand band;
    band.Kind = kind;
    band.Index = index;
    band.Box = Rect(x1, y1, x2, y2);
    band.CornerWidth = cw;
    band.CornerHeight = ch;
    return band;
}

// Right and bottom lie one past the last pixel: edges 0 and 1 from top to bottom mean row 0 alone,
// and equal edges mean an empty band. The edges are kept in the order given, even when left is
// greater than right.
TjvGradientBand Fill(int index, int x1, int y1, int x2, int y2)
{
    return Figure(index, TjvBandKind::Fill, x1, y1, x2, y2);
}

// The vertices keep the order of the list, and that order is part of what is compared: the same
// outline started at another corner would not match. Box stays unset, since Describe does not read
// it for polygons.
TjvGradientBand Polygon(int index, std::initializer_list<TPoint> points)
{
    TjvGradientBand band;
    band.Kind = TjvBandKind::Polygon;
    band.Index = index;
    // std::copy overwrites elements that Points already has and checks no bound, so the list must
    // not be longer than Points. The longest one used here has eight vertices.
    std::copy(points.begin(), points.end(), band.Points.begin());
    band.PointCount = int(points.size());
    return band;
}

// The geometry of a piece, for comparing; colours are checked on their own.
QString Describe(const TjvGradientBand &band)
{
    // The kind's number picks its name, so the names must stand in the order of the enumerators in
    // TjvBandKind. A kind added there needs its name at the same place here, or the lookup gives a
    // wrong name or runs past the end.
    static const char *const kinds[] = {"fill", "rectangle", "ellipse", "round rectangle", "polygon"};
    QString text = QStringLiteral("band %1 %2").arg(band.Index).arg(QLatin1String(kinds[int(band.Kind)]));
    if (band.Kind == TjvBandKind::Polygon) {
        for (const TPoint &p : band.Vertices())
            text += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
        // Polygons leave early because their shape is in the vertices; box edges in the text would
        // compare fields that Polygon never fills.
        return text;
    }
    text += QStringLiteral(" (%1,%2,%3,%4)").arg(band.Box.Left).arg(band.Box.Top).arg(band.Box.Right).arg(band.Box.Bottom);
    // Corner sizes enter the text for round rectangles only, so whatever another kind holds in
    // those fields cannot make a comparison fail.
    if (band.Kind == TjvBandKind::RoundRect)
        text += QStringLiteral(" corners %1,%2").arg(band.CornerWidth).arg(band.CornerHeight);
    return text;
}

// The first colour is the brush colour and the second the gradient colour. Tests that look only at
// geometry or kind rely on the defaults.
std::vector<TjvGradientBand> Bands(TjvFillDirection direction, QSize size, TColor from = red, TColor to = blue)
{
    return GradientBands(direction, from, to, size.width(), size.height());
}

} // namespace

// Band colours, band counts and band geometry of the shape control's gradients, as numbers.
class TestJvGradientBands : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs the slots by name: the table for a test must be called like the test with _data
    // added. Renaming one means renaming the other, or the test runs without its rows.
    void colours_data();
    void colours();
    void rules_data();
    void rules();
    void pieces_data();
    void pieces();
    void blackToWhiteGivesGreyI();
    void diagonalsStopShortOfTheEnd_data();
    void diagonalsStopShortOfTheEnd();
    void roundRectanglesAndEllipses_data();
    void roundRectanglesAndEllipses();
    void equalColoursGiveOneColour_data();
    void equalColoursGiveOneColour();
};

void TestJvGradientBands::colours_data()
{
    QTest::addColumn<TColor>("start");
    QTest::addColumn<TColor>("end");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("n");
    QTest::addColumn<TColor>("expected");
    const TColor from = RGB(10, 200, 30);
    // From start to end the first channel rises by 240, the second falls by 180 and the third
    // stays at 30, so one pair of colours covers both signs and a difference of zero.
    const TColor to = RGB(250, 20, 30);
    QTest::newRow("band 0 is the start") << from << to << 0 << 255 << from;
    QTest::newRow("band n is the end") << from << to << 255 << 255 << to;
    // 240/255 rounds up to 1, -180/255 rounds down to -1.
    QTest::newRow("each channel rounded") << from << to << 1 << 255 << RGB(11, 199, 30);
    // Half of 255 is 127.5, which becomes 128 and is added to 0.
    QTest::newRow("half rounds up away from zero") << clBlack << clWhite << 1 << 2 << grey(128);
    // The same halfway point from the other end: -127.5 becomes -128, and 255 - 128 = 127. The
    // middle grey therefore depends on the direction, and swapping start and end is not a neutral
    // change.
    QTest::newRow("half rounds down away from zero") << clWhite << clBlack << 1 << 2 << grey(127);
    // The difference of 255 over 255 steps moves each channel by exactly 1 a band, so 77 x 255 /
    // 255 = 77 needs no rounding.
    QTest::newRow("black to white in 255 steps") << clBlack << clWhite << 77 << 255 << grey(77);
    // MulDiv gives -1 without steps: every channel one below the start, wrapped.
    QTest::newRow("no steps wraps below zero") << RGB(5, 0, 200) << clWhite << 0 << 0 << RGB(4, 255, 199);
    // A system colour is a code and not three channels, so it has to be resolved before any
    // channel arithmetic. Start and end are the same, so band 3 adds nothing and only the
    // resolving is tested.
    QTest::newRow("system colour resolved") << clBtnFace << clBtnFace << 3 << 255 << ColorToRGB(clBtnFace);
}

void TestJvGradientBands::colours()
{
    // QFETCH declares a local variable and fills it from the column of the same name, so the names
    // and types here must match those given to addColumn.
    QFETCH(TColor, start);
    QFETCH(TColor, end);
    QFETCH(int, i);
    QFETCH(int, n);
    QFETCH(TColor, expected);
    QCOMPARE(TjvGradientColours(start, end).Colour(i, n), expected);
}

void TestJvGradientBands::rules_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("clearPen");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<TColor>("first");
    QTest::addColumn<TColor>("last");
    // Brush red, gradient colour blue. The diagonals end one step short: colour(254, 255).
    const TColor shortOfBlue = RGB(1, 0, 254);
    const struct {
        const char *name;
        TjvFillDirection direction;
        QSize size;
        // Usually one more than the steps, so that the last band reaches the end colour: the
        // centre pattern at width 285 has 285 / 2 = 142 steps and 143 bands. The diagonals have as
        // many bands as steps. At width or height 1 the centre patterns have no half to divide,
        // and both numbers are 0.
        int bands;
        int steps;
        // This does not follow from the kind of piece: jgdRectOut and jgdUpDown consist of fills
        // and still expect a clear pen, while jgdUp does not.
        bool clearPen;
        // Bands times the pieces that one band needs: 143 x 2 = 286 for the two mirrored halves of
        // jgdHorizCenter, 256 x 4 = 1024 for the quarters of jgdQuatro.
        int pieces;
        // Colours of the first and last piece in painting order, so the patterns that run
        // backwards, such as jgdDown, have blue first. In rows without pieces both colours are
        // fillers that are not compared.
        TColor first;
        TColor last;
    } rows[] = {
        {"jgdUp", jgdUp, shaper, 256, 255, false, 256, red, blue},
        {"jgdDown", jgdDown, shaper, 256, 255, false, 256, blue, red},
        {"jgdLeft", jgdLeft, shaper, 256, 255, false, 256, red, blue},
        {"jgdRight", jgdRight, shaper, 256, 255, false, 256, blue, red},
        {"jgdRectOut", jgdRectOut, shaper, 256, 255, true, 256, blue, red},
        {"jgdRectIn", jgdRectIn, shaper, 256, 255, true, 256, red, blue},
        {"jgdHorizCenter", jgdHorizCenter, shaper, 143, 142, false, 286, red, blue},
        {"jgdHorizCenter at width 40", jgdHorizCenter, QSize(40, 10), 21, 20, false, 42, red, blue},
        {"jgdHorizCenter at width 1", jgdHorizCenter, QSize(1, 10), 0, 0, false, 0, red, blue},
        {"jgdVertCenter", jgdVertCenter, shaper, 17, 16, false, 34, red, blue},
        {"jgdVertCenter at height 1", jgdVertCenter, QSize(40, 1), 0, 0, false, 0, red, blue},
        {"jgdCircOut", jgdCircOut, shaper, 256, 255, true, 256, blue, red},
        {"jgdCircIn", jgdCircIn, shaper, 256, 255, true, 256, red, blue},
        {"jgdNWSE", jgdNWSE, shaper, 255, 255, true, 255, red, shortOfBlue},
        {"jgdNESW", jgdNESW, shaper, 255, 255, true, 255, red, shortOfBlue},
        {"jgdSENW", jgdSENW, shaper, 255, 255, true, 255, red, shortOfBlue},
        {"jgdSWNE", jgdSWNE, shaper, 255, 255, true, 255, red, shortOfBlue},
        {"jgdUright", jgdUright, shaper, 256, 255, true, 256, red, blue},
        {"jgdULeft", jgdULeft, shaper, 256, 255, true, 256, red, blue},
        {"jgdUUp", jgdUUp, shaper, 256, 255, true, 256, red, blue},
        {"jgdUDown", jgdUDown, shaper, 256, 255, true, 256, red, blue},
        {"jgdRCMix", jgdRCMix, shaper, 256, 255, true, 256, red, blue},
        {"jgdRCModulo", jgdRCModulo, shaper, 256, 255, true, 256, red, blue},
        {"jgdQuatro", jgdQuatro, shaper, 256, 255, true, 1024, red, blue},
        {"jgdDuo", jgdDuo, shaper, 256, 255, true, 512, red, blue},
        {"jgdLNE", jgdLNE, shaper, 256, 255, true, 256, red, blue},
        {"jgdLNW", jgdLNW, shaper, 256, 255, true, 256, red, blue},
        {"jgdUpDown", jgdUpDown, shaper, 256, 255, true, 512, red, blue},
        {"jgdLeftRight", jgdLeftRight, shaper, 256, 255, true, 512, red, blue},
        {"beyond the last pattern", TjvFillDirection(jvFillDirectionCount), shaper, 0, 0, false, 0, red, blue},
    };
    // Values enter a row by position, so they must follow the order and the types of the addColumn
    // calls above.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.direction << row.size << row.bands << row.steps << row.clearPen << row.pieces
                                << row.first << row.last;
}

void TestJvGradientBands::rules()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QSize, size);
    QFETCH(int, bands);
    QFETCH(int, steps);
    QFETCH(bool, clearPen);
    QFETCH(int, pieces);
    QFETCH(TColor, first);
    QFETCH(TColor, last);
    const TjvPatternRule rule = PatternRule(direction, size.width(), size.height());
    QCOMPARE(rule.Bands, bands);
    QCOMPARE(rule.Steps, steps);
    QCOMPARE(rule.ClearPen, clearPen);

    const std::vector<TjvGradientBand> list = Bands(direction, size);
    QCOMPARE(int(list.size()), pieces);
    // An empty list is the right result for rows that expect 0 pieces, which the count has just
    // confirmed. front and back must not be called on it.
    if (list.empty())
        return;
    // Band indices run from 0 to the last band in painting order.
    int previous = 0;
    for (const TjvGradientBand &band : list) {
        // The pieces of one band follow each other, so an index may repeat: jgdQuatro gives 0, 0,
        // 0, 0, 1 and so on. A step back or a skipped band fails. Together with the checks on the
        // first and last index this proves that no band is missing.
        QVERIFY(band.Index == previous || band.Index == previous + 1);
        previous = band.Index;
    }
    QCOMPARE(list.front().Index, 0);
    QCOMPARE(list.back().Index, bands - 1);
    QCOMPARE(list.front().Colour, first);
    QCOMPARE(list.back().Colour, last);
}

void TestJvGradientBands::pieces_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("piece");
    QTest::addColumn<TjvGradientBand>("expected");
    using K = TjvBandKind;
    // At the shaper's size: Width / 255 = 1.1176, Width / 2 / 255 = 0.5588, Height / 255 = 0.1294,
    // Height / 2 / 255 = 0.0647, and a diagonal step of 318 / 255 = 1.2471.
    const struct {
        const char *name;
        TjvFillDirection direction;
        // The centre patterns use a side of 40 because its half is 20 whole steps, one pixel a
        // band. Their mirrored piece is measured from the far edge inwards, so its edges come in
        // reverse: 40 to 39 for band 0, 20 to 19 for band 20. The tests expect them that way and
        // not sorted.
        QSize size;
        // Position in the list, not the band number: band number times pieces per band, plus the
        // place within the band. The top right quarter of band 100 in jgdQuatro is 4 x 100 + 1 =
        // 401, and the right half of band 170 in jgdUpDown is 2 x 170 + 1 = 341.
        int piece;
        // Band 100 of jgdNWSE shows the diagonal numbers. It spans 100 x 1.2471 = 124.7 to 101 x
        // 1.2471 = 125.96 along the top, cut to 124 and 125. At the bottom both lie 33 further
        // left, 91.7 and 92.96, cut to 91 and 92. Points that coincide stay in the list, as in
        // band 0, which begins and ends at (0,0).
        TjvGradientBand expected;
    } rows[] = {
        {"jgdUp band 0 empty", jgdUp, shaper, 0, Fill(0, 0, 0, 285, 0)},
        {"jgdUp band 2 empty", jgdUp, shaper, 2, Fill(2, 0, 0, 285, 0)},
        {"jgdUp band 3 is row 0", jgdUp, shaper, 3, Fill(3, 0, 0, 285, 1)},
        {"jgdUp band 127 holds a rounded half", jgdUp, shaper, 127, Fill(127, 0, 16, 285, 17)},
        {"jgdUp band 252 is row 32", jgdUp, shaper, 252, Fill(252, 0, 32, 285, 33)},
        {"jgdUp band 255 empty", jgdUp, shaper, 255, Fill(255, 0, 33, 285, 33)},
        {"jgdDown band 252", jgdDown, shaper, 252, Fill(252, 0, 32, 285, 33)},
        {"jgdLeft band 128 rounds half up", jgdLeft, shaper, 128, Fill(128, 143, 0, 144, 33)},
        {"jgdRight band 255", jgdRight, shaper, 255, Fill(255, 284, 0, 285, 33)},
        {"jgdRectIn band 0 one step in", jgdRectIn, shaper, 0, Fill(0, 0, 0, 286, 34)},
        // Accumulated steps fall just short of 19 and 268 here; multiplied ones would not.
        {"jgdRectIn band 33 accumulates", jgdRectIn, shaper, 33, Fill(33, 18, 2, 267, 32)},
        {"jgdRectIn band 169 accumulates", jgdRectIn, shaper, 169, Fill(169, 95, 10, 191, 23)},
        {"jgdRectIn band 255 empty", jgdRectIn, shaper, 255, Fill(255, 143, 16, 143, 18)},
        {"jgdRectOut band 254", jgdRectOut, shaper, 254, Fill(254, 142, 16, 144, 18)},
        {"jgdCircOut band 0", jgdCircOut, shaper, 0, Figure(0, K::Ellipse, 0, 0, 286, 34)},
        {"jgdCircIn band 100", jgdCircIn, shaper, 100, Figure(100, K::Ellipse, 56, 6, 230, 28)},
        {"jgdHorizCenter column 0", jgdHorizCenter, QSize(40, 10), 0, Fill(0, 0, 0, 1, 10)},
        {"jgdHorizCenter mirror inverted", jgdHorizCenter, QSize(40, 10), 1, Fill(0, 40, 0, 39, 10)},
        {"jgdHorizCenter middle column", jgdHorizCenter, QSize(40, 10), 40, Fill(20, 20, 0, 21, 10)},
        {"jgdHorizCenter last mirror", jgdHorizCenter, QSize(40, 10), 41, Fill(20, 20, 0, 19, 10)},
        {"jgdVertCenter mirror inverted", jgdVertCenter, QSize(10, 40), 1, Fill(0, 0, 40, 10, 39)},
        {"jgdVertCenter last mirror", jgdVertCenter, QSize(10, 40), 41, Fill(20, 0, 20, 10, 19)},
        {"jgdNWSE band 0", jgdNWSE, shaper, 0, Polygon(0, {{0, 0}, {1, 0}, {0, 1}, {0, 0}})},
        {"jgdNWSE band 100 past the left corner", jgdNWSE, shaper, 100,
         Polygon(100, {{124, 0}, {125, 0}, {92, 32}, {91, 32}})},
        {"jgdNWSE band 254 round the far corner", jgdNWSE, shaper, 254,
         Polygon(254, {{284, 31}, {284, 33}, {285, 32}, {283, 32}})},
        // The second vertex stays on the right edge's line, far below the control.
        {"jgdNESW band 100", jgdNESW, shaper, 100, Polygon(100, {{192, 32}, {284, 125}, {158, 0}, {159, 0}})},
        {"jgdSENW band 10", jgdSENW, shaper, 10, Polygon(10, {{284, 19}, {284, 18}, {270, 32}, {271, 32}})},
        {"jgdSENW band 200", jgdSENW, shaper, 200, Polygon(200, {{66, 0}, {65, 0}, {33, 32}, {34, 32}})},
        {"jgdSWNE band 10", jgdSWNE, shaper, 10, Polygon(10, {{0, 19}, {0, 18}, {13, 32}, {12, 32}})},
        {"jgdSWNE band 100", jgdSWNE, shaper, 100, Polygon(100, {{92, 0}, {93, 0}, {125, 32}, {124, 32}})},
        {"jgdUright band 0", jgdUright, shaper, 0,
         Polygon(0, {{284, 0}, {0, 0}, {0, 32}, {284, 32}, {284, 31}, {1, 31}, {1, 0}, {284, 0}})},
        {"jgdUright band 100", jgdUright, shaper, 100,
         Polygon(100, {{284, 6}, {111, 6}, {111, 25}, {284, 25}, {284, 25}, {112, 25}, {112, 6}, {284, 6}})},
        {"jgdULeft band 100", jgdULeft, shaper, 100,
         Polygon(100, {{0, 6}, {172, 6}, {172, 25}, {0, 25}, {0, 25}, {171, 25}, {171, 6}, {0, 6}})},
        {"jgdUUp band 100", jgdUUp, shaper, 100,
         Polygon(100, {{55, 0}, {55, 19}, {228, 19}, {228, 0}, {227, 0}, {227, 18}, {56, 18}, {56, 0}})},
        {"jgdUDown band 100", jgdUDown, shaper, 100,
         Polygon(100, {{55, 32}, {55, 12}, {228, 12}, {228, 32}, {227, 32}, {227, 13}, {56, 13}, {56, 32}})},
        {"jgdRCMix band 0 square corners", jgdRCMix, shaper, 0, Figure(0, K::RoundRect, 0, 0, 285, 32, 0, 0)},
        {"jgdRCMix band 62", jgdRCMix, shaper, 62, Figure(62, K::RoundRect, 34, 4, 250, 27, 53, 6)},
        {"jgdRCMix band 63", jgdRCMix, shaper, 63, Figure(63, K::Ellipse, 35, 4, 249, 27)},
        {"jgdRCModulo band 9", jgdRCModulo, shaper, 9, Figure(9, K::RoundRect, 5, 0, 279, 31, 68, 7)},
        {"jgdRCModulo band 10", jgdRCModulo, shaper, 10, Figure(10, K::Ellipse, 5, 0, 279, 31)},
        {"jgdQuatro band 0 top left", jgdQuatro, shaper, 0, Figure(0, K::Rectangle, 0, 0, 143, 17)},
        {"jgdQuatro band 0 top right", jgdQuatro, shaper, 1, Figure(0, K::Rectangle, 141, 0, 284, 17)},
        {"jgdQuatro band 0 bottom left", jgdQuatro, shaper, 2, Figure(0, K::Rectangle, 0, 15, 143, 32)},
        {"jgdQuatro band 0 bottom right", jgdQuatro, shaper, 3, Figure(0, K::Rectangle, 141, 15, 284, 32)},
        {"jgdQuatro band 100 top left", jgdQuatro, shaper, 400, Figure(100, K::Rectangle, 27, 3, 115, 13)},
        {"jgdQuatro band 100 top right", jgdQuatro, shaper, 401, Figure(100, K::Rectangle, 168, 3, 256, 13)},
        {"jgdQuatro band 100 bottom left", jgdQuatro, shaper, 402, Figure(100, K::Rectangle, 27, 18, 115, 28)},
        {"jgdQuatro band 100 bottom right", jgdQuatro, shaper, 403, Figure(100, K::Rectangle, 168, 18, 256, 28)},
        {"jgdDuo band 100 left", jgdDuo, shaper, 200, Figure(100, K::Rectangle, 27, 6, 115, 25)},
        {"jgdDuo band 100 right", jgdDuo, shaper, 201, Figure(100, K::Rectangle, 168, 6, 256, 25)},
        {"jgdLNE band 100", jgdLNE, shaper, 100, Polygon(100, {{111, 0}, {111, 19}, {284, 19}, {284, 18}, {112, 18}, {112, 0}})},
        {"jgdLNW band 100", jgdLNW, shaper, 100, Polygon(100, {{172, 0}, {172, 19}, {0, 19}, {0, 18}, {171, 18}, {171, 0}})},
        // Band 170's edge 32 - 170 x 33 / 255 is 10 exactly: the bar reaches down to it.
        {"jgdLNE band 170 whole edge", jgdLNE, shaper, 170,
         Polygon(170, {{190, 0}, {190, 10}, {284, 10}, {284, 9}, {191, 9}, {191, 0}})},
        {"jgdUUp band 170 whole edge", jgdUUp, shaper, 170,
         Polygon(170, {{95, 0}, {95, 10}, {189, 10}, {189, 0}, {188, 0}, {188, 9}, {95, 9}, {95, 0}})},
        {"jgdUpDown band 170 right whole edge", jgdUpDown, shaper, 341, Fill(170, 142, 9, 284, 10)},
        {"jgdUpDown band 100 left", jgdUpDown, shaper, 200, Fill(100, 0, 12, 142, 13)},
        {"jgdUpDown band 100 right", jgdUpDown, shaper, 201, Fill(100, 142, 18, 284, 19)},
        {"jgdLeftRight band 100 top", jgdLeftRight, shaper, 200, Fill(100, 111, 0, 112, 16)},
        {"jgdLeftRight band 100 bottom", jgdLeftRight, shaper, 201, Fill(100, 171, 16, 172, 32)},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.direction << row.size << row.piece << row.expected;
}

void TestJvGradientBands::pieces()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QSize, size);
    QFETCH(int, piece);
    QFETCH(TjvGradientBand, expected);
    const std::vector<TjvGradientBand> list = Bands(direction, size);
    // The macro leaves the function when it fails, so a list that is too short is reported here
    // and not indexed past its end.
    QVERIFY(piece < int(list.size()));
    // Comparing the two texts makes a failure print both outlines in full, with the band number
    // and the kind.
    QCOMPARE(Describe(list[std::size_t(piece)]), Describe(expected));
}

void TestJvGradientBands::blackToWhiteGivesGreyI()
{
    // Each step is one grey level here, so the colour of a piece can be checked against its own
    // index for the whole list, where rules looks at the two ends only.
    const std::vector<TjvGradientBand> list = Bands(jgdUp, shaper, clBlack, clWhite);
    QCOMPARE(list.size(), std::size_t(256));
    for (const TjvGradientBand &band : list)
        QCOMPARE(band.Colour, grey(band.Index));
}

void TestJvGradientBands::diagonalsStopShortOfTheEnd_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    // The four diagonals are the patterns whose numbers of bands and steps are equal. The row name
    // is the direction's number.
    for (TjvFillDirection d : {jgdNWSE, jgdNESW, jgdSENW, jgdSWNE})
        QTest::newRow(QByteArray::number(int(d)).constData()) << d;
}

void TestJvGradientBands::diagonalsStopShortOfTheEnd()
{
    QFETCH(TjvFillDirection, direction);
    const std::vector<TjvGradientBand> list = Bands(direction, shaper, clBlack, clWhite);
    QCOMPARE(list.back().Colour, grey(254));
    // Looks at each band and not just the last, so white would be found wherever it came in the
    // painting order.
    for (const TjvGradientBand &band : list)
        QVERIFY(band.Colour != clWhite);
}

void TestJvGradientBands::roundRectanglesAndEllipses_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<int>("band");
    QTest::addColumn<TjvBandKind>("kind");
    // The rows sit on both sides of each change of kind. jgdRCMix changes once, between bands 62
    // and 63. jgdRCModulo alternates in tens: 9 / 10 = 0 and 249 / 10 = 24 are even and give round
    // rectangles, 10 / 10 = 1 and 250 / 10 = 25 are odd and give ellipses.
    const struct {
        const char *name;
        TjvFillDirection direction;
        int band;
        TjvBandKind kind;
    } rows[] = {
        {"mix band 0", jgdRCMix, 0, TjvBandKind::RoundRect},
        {"mix band 62", jgdRCMix, 62, TjvBandKind::RoundRect},
        {"mix band 63", jgdRCMix, 63, TjvBandKind::Ellipse},
        {"mix band 255", jgdRCMix, 255, TjvBandKind::Ellipse},
        {"modulo band 0", jgdRCModulo, 0, TjvBandKind::RoundRect},
        {"modulo band 9", jgdRCModulo, 9, TjvBandKind::RoundRect},
        {"modulo band 10", jgdRCModulo, 10, TjvBandKind::Ellipse},
        {"modulo band 19", jgdRCModulo, 19, TjvBandKind::Ellipse},
        {"modulo band 20", jgdRCModulo, 20, TjvBandKind::RoundRect},
        {"modulo band 249", jgdRCModulo, 249, TjvBandKind::RoundRect},
        {"modulo band 250", jgdRCModulo, 250, TjvBandKind::Ellipse},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.direction << row.band << row.kind;
}

void TestJvGradientBands::roundRectanglesAndEllipses()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(int, band);
    QFETCH(TjvBandKind, kind);
    // The pieces rows expect the same changes of kind at 285 x 33, so the choice depends on the
    // band number and not on either of these sizes.
    const std::vector<TjvGradientBand> list = Bands(direction, QSize(160, 100));
    // Both patterns have one piece a band, so the band number serves as the list index. It must
    // stay below the length of the list; the rows go up to 255.
    QCOMPARE(list[std::size_t(band)].Kind, kind);
}

void TestJvGradientBands::equalColoursGiveOneColour_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    // Counts through the patterns by number, which relies on the enumerators running from 0
    // without gaps. A new pattern is covered as soon as jvFillDirectionCount includes it.
    for (int d = 0; d < jvFillDirectionCount; ++d)
        QTest::newRow(QByteArray::number(d).constData()) << TjvFillDirection(d);
}

void TestJvGradientBands::equalColoursGiveOneColour()
{
    QFETCH(TjvFillDirection, direction);
    const std::vector<TjvGradientBand> list = Bands(direction, shaper, clDefaultFace, clDefaultFace);
    // Without this check a pattern that returned no pieces would pass, because the loop below
    // would have nothing to compare. At this size each pattern has bands, even jgdVertCenter with
    // its 17.
    QVERIFY(!list.empty());
    for (const TjvGradientBand &band : list)
        QCOMPARE(band.Colour, clDefaultFace);
}

// Supplies the main function that runs the slots. The include after it brings in the code that moc
// generates for a Q_OBJECT class declared in a source file, and must come after the class.
QTEST_MAIN(TestJvGradientBands)
#include "test_jvGradientBands.moc"
