/*
 * Tests the bevel control on two levels: its rectangle and line arithmetic as plain numbers, and
 * its painting as pixels. For the pixel tests TScene puts a bevel on a parent of one loud colour,
 * the whole parent is rendered, and the image is compared with a map of letters, a ring by ring
 * check or a reference picture; parent colour marks what the bevel left alone. The application
 * palette is replaced before the first test, since the system colours resolve through it. Other
 * tests follow the edge colours derived from the main colour, and the repaints that setters ask
 * for.
 */
#include "controls/ktMBevel.h"
#include "platform/graphics/Canvas.h"
#include "support/PaintCounter.h"
#include "support/Pixels.h"

#include <QApplication>
#include <QtTest>
#include <climits>
#include <memory>

using namespace controls;
using namespace platform;
using testsupport::CountColour;
using testsupport::RenderWidget;

namespace {

// What the parent shows where the bevel draws nothing.
constexpr TColor parentColour = RGB(255, 0, 255);
// Distinct colours for the palette behind the system colours.
constexpr TColor systemFace = RGB(90, 100, 110);
constexpr TColor systemHighlight = RGB(250, 240, 230);
constexpr TColor systemShadow = RGB(60, 50, 40);
// Free edge colours for the pixel maps.
constexpr TColor mapHighlight = clYellow;
// Together with the parent's colour these must stay different from one another, or a map could no
// longer tell which part of the bevel drew a pixel.
constexpr TColor mapShadow = clNavy;
constexpr TColor mapColour = clGreen;
// The bevel's place in its parent: one row and column of parent all round it shows that it
// draws nothing outside its bounds.
constexpr int margin = 1;

// A bevel on a parent of one colour.
struct TScene {
    // The parent owns the bevel and deletes it, so the scene has no destructor of its own. The
    // bevel takes the address of parent, which is already constructed here because it is declared
    // first.
    explicit TScene(int width, int height) : bevel(new TktMultiBevel(&parent))
    {
        parent.resize(width + 2 * margin, height + 2 * margin);
        // Makes the parent fill itself with its Window colour, so that pixels the bevel skips have
        // a known value.
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, ToQColor(parentColour));
        parent.setPalette(palette);
        bevel->setGeometry(margin, margin, width, height);
    }
    // Free edge colours, so that the maps can tell every colour apart.
    void UseMapColours()
    {
        // Has to come first: while the colour is fixed, writes to the edge colours are ignored and
        // SetColor derives new ones. Once freed, the three colours can be set in any order.
        bevel->SetColorFixed(false);
        bevel->SetColorHighlight(mapHighlight);
        bevel->SetColorShadow(mapShadow);
        bevel->SetColor(mapColour);
    }
    // The image includes the margin, so the bevel's pixel (0,0) is found at (margin, margin).
    QImage Render() { return RenderWidget(parent); }

    QWidget parent;
    TktMultiBevel *bevel;
};

// Every pixel of `width` nested rings inside r (in the bevel's coordinates): the left column
// and top row in topLeft, the right column and bottom row, with the top-right and bottom-left
// corners, in bottomRight. Returns the first wrong pixel, or an empty string.
QString CheckFrame(const QImage &image, TRect r, TColor topLeft, TColor bottomRight, int width)
{
    // Takes bevel coordinates and shifts them into the image. The wanted colour goes through
    // ColorToRGB because it may be a system colour such as clBtnFace, while a pixel holds a plain
    // RGB value.
    const auto wrong = [&](int x, int y, TColor wanted) -> QString {
        const TColor actual = testsupport::PixelAt(image, x + margin, y + margin);
        if (actual == ColorToRGB(wanted))
            return {};
        return QStringLiteral("(%1,%2) is #%3, wanted #%4")
            .arg(x).arg(y).arg(actual, 6, 16, QChar(u'0')).arg(ColorToRGB(wanted), 6, 16, QChar(u'0'));
    };
    // Each ring lies one pixel further in. A width of 0 checks nothing and returns the empty
    // string, that is, success.
    for (int ring = 0; ring < width; ++ring) {
        const int left = r.Left + ring, top = r.Top + ring;
        // Right and Bottom are exclusive: for Rect(0, 0, 683, 561) the first ring has its last
        // column at 682 and its last row at 560.
        const int right = r.Right - 1 - ring, bottom = r.Bottom - 1 - ring;
        for (int y = top; y <= bottom; ++y) {
            // The lowest pixel of the left column already belongs to the bottom row, so it takes
            // bottomRight; the last pixel of the top row is treated alike below.
            if (QString e = wrong(left, y, y < bottom ? topLeft : bottomRight); !e.isEmpty())
                return e;
            if (QString e = wrong(right, y, bottomRight); !e.isEmpty())
                return e;
        }
        for (int x = left; x <= right; ++x) {
            if (QString e = wrong(x, top, x < right ? topLeft : bottomRight); !e.isEmpty())
                return e;
            if (QString e = wrong(x, bottom, bottomRight); !e.isEmpty())
                return e;
        }
    }
    return {};
}

// The rectangle moved from bevel to image coordinates, for counting pixels in it.
QRect Untouched(TRect r) { return r.ToQRect().translated(margin, margin); }

// Legend of the maps: T and B the top-left and bottom-right colours of the bevel style.
QMap<QChar, TColor> MapLegend(TBevelStyle style)
{
    // T and B stand for positions on the edge, not for highlight and shadow. The style decides
    // which of the two colours each one gets, so one map can serve raised and lowered bevels.
    const TBevelEdgeColors edges = BevelEdgeColors(style, mapHighlight, mapShadow);
    return {{u'.', parentColour}, {u'T', edges.TopLeft}, {u'B', edges.BottomRight}, {u'C', mapColour}};
}

// Surrounds a map of the bevel with the margin of parent pixels.
QStringList WithMargin(const QStringList &rows)
{
    // value(0) yields an empty string for an empty map instead of failing. One dot is put on
    // either side of a row and one edge row above and below, so the frame fits a margin of 1 and
    // must change along with that constant.
    const QString edge(rows.value(0).size() + 2 * margin, u'.');
    QStringList framed{edge};
    for (const QString &row : rows)
        framed << u'.' + row + u'.';
    framed << edge;
    return framed;
}

} // namespace

// The slots go from numbers to pixels: first defaults, rectangle and bar arithmetic, colours and
// repaint requests, then whole pictures, ending with controls smaller than their own edges and
// widths up to INT_MAX.
class TestKtMBevel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void constructionDefaults();
    void rectGeometry_data();
    void rectGeometry();
    void barGeometry_data();
    void barGeometry();
    void colourSetterDerivesEdges_data();
    void colourSetterDerivesEdges();
    void edgeColoursFollowColorFixed();
    void settersInvalidateWithoutPainting_data();
    void settersInvalidateWithoutPainting();
    void windowBevels_data();
    void windowBevels();
    void transparentRectLeavesTheBandToTheParent();
    void barShapes_data();
    void barShapes();
    void borderLineAlone_data();
    void borderLineAlone();
    void controlSmallerThanItsBevels();
    void hugeWidthsDrawAsWideOnes_data();
    void hugeWidthsDrawAsWideOnes();
    void borderLineWiderThanTheControl_data();
    void borderLineWiderThanTheControl();
};

// Qt Test runs this slot once, before the others. The rows that expect systemHighlight and
// systemShadow from a bevel of clBtnFace depend on it.
void TestKtMBevel::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, ToQColor(systemFace));
    palette.setColor(QPalette::Light, ToQColor(systemHighlight));
    palette.setColor(QPalette::Dark, ToQColor(systemShadow));
    QApplication::setPalette(palette);
}

// The rows named "same ..." in settersInvalidateWithoutPainting_data write these very defaults
// back, so a changed default must be changed there as well. The edge colours are stored as system
// colours and not as the RGB values behind them.
void TestKtMBevel::constructionDefaults()
{
    const TktMultiBevel bevel;
    QCOMPARE(bevel.size(), QSize(50, 50));
    QCOMPARE(bevel.BevelInner(), bstNone);
    QCOMPARE(bevel.BevelOuter(), bstLowered);
    QCOMPARE(bevel.BevelWidth(), 1);
    QCOMPARE(bevel.BorderWidth(), 0);
    QCOMPARE(bevel.Color(), clBtnFace);
    QVERIFY(bevel.ColorFixed());
    QCOMPARE(bevel.ColorHighlight(), clBtnHighlight);
    QCOMPARE(bevel.ColorShadow(), clBtnShadow);
    QCOMPARE(bevel.Shape(), bspRect);
    QVERIFY(!bevel.Transparent());
    QCOMPARE(bevel.focusPolicy(), Qt::NoFocus);
}

// Band is the outer rectangle moved in by the bevel width, or left as it is without an outer
// bevel; Inner is the band moved in by the border width. Right and bottom stop at 0 but left and
// top keep growing, so a small control gets crossed rectangles: 5 wide with bevel 3 and border 4
// gives a band from 3 to 2, then an inner left of 7 and a right of 2 - 4 = -2, held at 0.
void TestKtMBevel::rectGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("outerBevel");
    QTest::addColumn<TMultiBevelRects>("expected");
    QTest::newRow("window frame") << 683 << 561 << 7 << 3 << true
                                  << TMultiBevelRects{Rect(0, 0, 683, 561), Rect(7, 7, 676, 554), Rect(10, 10, 673, 551)};
    QTest::newRow("picture frame") << 531 << 241 << 3 << 2 << true
                                   << TMultiBevelRects{Rect(0, 0, 531, 241), Rect(3, 3, 528, 238), Rect(5, 5, 526, 236)};
    QTest::newRow("no outer bevel: band on the outside") << 40 << 30 << 4 << 2 << false
                                                         << TMultiBevelRects{Rect(0, 0, 40, 30), Rect(0, 0, 40, 30), Rect(2, 2, 38, 28)};
    QTest::newRow("narrower than two bevels") << 5 << 30 << 3 << 4 << true
                                              << TMultiBevelRects{Rect(0, 0, 5, 30), Rect(3, 3, 2, 27), Rect(7, 7, 0, 23)};
    QTest::newRow("smaller than the bevel") << 2 << 1 << 3 << 0 << true
                                            << TMultiBevelRects{Rect(0, 0, 2, 1), Rect(3, 3, 0, 0), Rect(3, 3, 0, 0)};
    QTest::newRow("band wider than the control, no outer bevel") << 6 << 4 << 1 << 5 << false
                                                                 << TMultiBevelRects{Rect(0, 0, 6, 4), Rect(0, 0, 6, 4), Rect(5, 5, 1, 0)};
}

void TestKtMBevel::rectGeometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    QFETCH(bool, outerBevel);
    QFETCH(TMultiBevelRects, expected);
    const TMultiBevelRects rects = MultiBevelRects(width, height, bevelWidth, borderWidth, outerBevel);
    // Compared one by one, so that a failure tells which rectangle is off.
    QCOMPARE(rects.Outer, expected.Outer);
    QCOMPARE(rects.Band, expected.Band);
    QCOMPARE(rects.Inner, expected.Inner);
}

// The bar is bevel + border + bevel thick, 4 + 3 + 4 = 11, and the line runs along its middle at 4
// + (3 + 1) / 2 = 6. For the bottom and right bars the same distances count from the far edge: y =
// 60 - 6 = 54 and the bar starts at 60 - 11 = 49. The line leaves out one bevel width at each end,
// 4 to 96.
void TestKtMBevel::barGeometry_data()
{
    QTest::addColumn<TBevelShape>("shape");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<TBevelBar>("expected");
    // A 100 x 60 control with bevels of 4: half the border is rounded up.
    QTest::newRow("top, border 3") << bspTopLine << 3 << TBevelBar{{4, 6}, {96, 6}, Rect(0, 0, 100, 11)};
    QTest::newRow("left, border 3") << bspLeftLine << 3 << TBevelBar{{6, 4}, {6, 56}, Rect(0, 0, 11, 60)};
    QTest::newRow("bottom, border 3") << bspBottomLine << 3 << TBevelBar{{4, 54}, {96, 54}, Rect(0, 49, 100, 60)};
    QTest::newRow("right, border 3") << bspRightLine << 3 << TBevelBar{{94, 4}, {94, 56}, Rect(89, 0, 100, 60)};
    QTest::newRow("top, border 0") << bspTopLine << 0 << TBevelBar{{4, 4}, {96, 4}, Rect(0, 0, 100, 8)};
    QTest::newRow("right, border 0") << bspRightLine << 0 << TBevelBar{{96, 4}, {96, 56}, Rect(92, 0, 100, 60)};
}

void TestKtMBevel::barGeometry()
{
    QFETCH(TBevelShape, shape);
    QFETCH(int, borderWidth);
    QFETCH(TBevelBar, expected);
    const TBevelBar bar = BevelBar(shape, 100, 60, 4, borderWidth);
    QCOMPARE(bar.LineFrom, expected.LineFrom);
    QCOMPARE(bar.LineTo, expected.LineTo);
    QCOMPARE(bar.Bar, expected.Bar);
}

void TestKtMBevel::colourSetterDerivesEdges_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("highlight");
    QTest::addColumn<TColor>("shadow");
    QTest::newRow("silver") << clSilver << clWhite << RGB(128, 128, 128);
    QTest::newRow("resting face") << clDefaultFace << RGB(255, 255, 163) << RGB(174, 145, 35);
    // The button face is treated apart: its edges stay symbolic system colours and so keep
    // following the palette. The next row shows that clWindowText, also a system colour, gets
    // computed edges.
    QTest::newRow("button face keeps the system colours") << clBtnFace << clBtnHighlight << clBtnShadow;
    QTest::newRow("other system colour is computed") << clWindowText << LighterColor(clWindowText)
                                                     << DarkerColor(clWindowText);
}

void TestKtMBevel::colourSetterDerivesEdges()
{
    QFETCH(TColor, colour);
    QFETCH(TColor, highlight);
    QFETCH(TColor, shadow);
    TktMultiBevel bevel;
    // Moves the edges away from their starting values first. The defaults already equal what the
    // clBtnFace row expects, so without this step a setter that derives nothing would pass that
    // row.
    bevel.SetColor(clNavy);
    bevel.SetColor(colour);
    QCOMPARE(bevel.Color(), colour);
    QCOMPARE(bevel.ColorHighlight(), highlight);
    QCOMPARE(bevel.ColorShadow(), shadow);
}

// Walks one bevel through fixed, free and fixed again, in this order, since each part builds on
// the colours left by the one before.
void TestKtMBevel::edgeColoursFollowColorFixed()
{
    TktMultiBevel bevel;
    bevel.SetColor(clSilver);

    // While fixed, written edge colours are ignored.
    bevel.SetColorHighlight(clYellow);
    bevel.SetColorShadow(clNavy);
    QCOMPARE(bevel.ColorHighlight(), clWhite);
    QCOMPARE(bevel.ColorShadow(), RGB(128, 128, 128));

    // Freeing them keeps the derived colours until they are written.
    bevel.SetColorFixed(false);
    QCOMPARE(bevel.ColorHighlight(), clWhite);
    QCOMPARE(bevel.ColorShadow(), RGB(128, 128, 128));
    bevel.SetColorHighlight(clYellow);
    bevel.SetColorShadow(clNavy);
    QCOMPARE(bevel.ColorHighlight(), clYellow);
    QCOMPARE(bevel.ColorShadow(), clNavy);
    // While the edges are free, a new main colour must leave them alone.
    bevel.SetColor(clGreen);
    QCOMPARE(bevel.ColorHighlight(), clYellow);
    QCOMPARE(bevel.ColorShadow(), clNavy);

    // Fixing them again derives them at once from the current colour.
    bevel.SetColorFixed(true);
    QCOMPARE(bevel.ColorHighlight(), LighterColor(clGreen));
    QCOMPARE(bevel.ColorShadow(), DarkerColor(clGreen));
}

// Pairs a new value, which must cause a repaint, with the current one, which must not. The
// exception is the main colour, which invalidates even when it stays the same.
void TestKtMBevel::settersInvalidateWithoutPainting_data()
{
    using TSetter = std::function<void(TktMultiBevel &)>;
    QTest::addColumn<TSetter>("write");
    QTest::addColumn<bool>("invalidates");
    QTest::newRow("bevel inner") << TSetter([](TktMultiBevel &b) { b.SetBevelInner(bstRaised); }) << true;
    QTest::newRow("same bevel inner") << TSetter([](TktMultiBevel &b) { b.SetBevelInner(bstNone); }) << false;
    QTest::newRow("bevel outer") << TSetter([](TktMultiBevel &b) { b.SetBevelOuter(bstRaised); }) << true;
    QTest::newRow("same bevel outer") << TSetter([](TktMultiBevel &b) { b.SetBevelOuter(bstLowered); }) << false;
    QTest::newRow("bevel width") << TSetter([](TktMultiBevel &b) { b.SetBevelWidth(3); }) << true;
    QTest::newRow("same bevel width") << TSetter([](TktMultiBevel &b) { b.SetBevelWidth(1); }) << false;
    QTest::newRow("border width") << TSetter([](TktMultiBevel &b) { b.SetBorderWidth(2); }) << true;
    QTest::newRow("same border width") << TSetter([](TktMultiBevel &b) { b.SetBorderWidth(0); }) << false;
    QTest::newRow("colour") << TSetter([](TktMultiBevel &b) { b.SetColor(clSilver); }) << true;
    QTest::newRow("same colour still invalidates") << TSetter([](TktMultiBevel &b) { b.SetColor(clBtnFace); }) << true;
    QTest::newRow("colour fixed") << TSetter([](TktMultiBevel &b) { b.SetColorFixed(false); }) << true;
    QTest::newRow("same colour fixed") << TSetter([](TktMultiBevel &b) { b.SetColorFixed(true); }) << false;
    // An ignored write changes nothing on screen, so it must not ask for a repaint either.
    QTest::newRow("highlight while fixed") << TSetter([](TktMultiBevel &b) { b.SetColorHighlight(clYellow); }) << false;
    QTest::newRow("highlight while free") << TSetter([](TktMultiBevel &b) {
        b.SetColorFixed(false);
        b.SetColorHighlight(clYellow);
    }) << true;
    QTest::newRow("shadow while fixed") << TSetter([](TktMultiBevel &b) { b.SetColorShadow(clYellow); }) << false;
    QTest::newRow("shape") << TSetter([](TktMultiBevel &b) { b.SetShape(bspTopLine); }) << true;
    QTest::newRow("same shape") << TSetter([](TktMultiBevel &b) { b.SetShape(bspRect); }) << false;
    QTest::newRow("transparent") << TSetter([](TktMultiBevel &b) { b.SetTransparent(true); }) << true;
    QTest::newRow("same transparent") << TSetter([](TktMultiBevel &b) { b.SetTransparent(false); }) << false;
}

void TestKtMBevel::settersInvalidateWithoutPainting()
{
    QFETCH(std::function<void(TktMultiBevel &)>, write);
    QFETCH(bool, invalidates);

    // Declared before the scene and so destroyed after it: the filter outlives the bevel it
    // watches.
    testsupport::TPaintCounter counter;
    TScene scene(20, 20);
    scene.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));
    // Lets the paints caused by showing the window run out before the filter is installed;
    // otherwise they would be counted as the setter's.
    QCoreApplication::processEvents();
    scene.bevel->installEventFilter(&counter);

    write(*scene.bevel);
    // Nothing may be painted inside the setter itself. The repaint is only requested there and
    // arrives when the event loop next runs, so several writes in a row can share one paint.
    QCOMPARE(counter.paints, 0);
    QCoreApplication::processEvents();
    // Tests for some paint and not for an exact count, as the event loop may deliver more than
    // one.
    QCOMPARE(counter.paints > 0, invalidates);
}

// The edges add up from the outside in: for the window frame the band starts at 7, the inner bevel
// at 7 + 3 = 10 and the untouched middle at 10 + 7 = 17, which ends at 683 - 17 = 666 and 561 - 17
// = 544.
void TestKtMBevel::windowBevels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<TBevelStyle>("outer");
    QTest::addColumn<TBevelStyle>("inner");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("highlight");
    QTest::addColumn<TColor>("shadow");
    QTest::addColumn<TRect>("band");
    QTest::addColumn<TRect>("inside");
    QTest::addColumn<TRect>("untouched");
    QTest::newRow("window frame") << 683 << 561 << bstLowered << bstRaised << 7 << 3 << clSilver << clWhite
                                  << RGB(128, 128, 128) << Rect(7, 7, 676, 554) << Rect(10, 10, 673, 551)
                                  << Rect(17, 17, 666, 544);
    // The colour is clBtnFace here, so the expected edges are the palette's colours set in
    // initTestCase.
    QTest::newRow("picture frame") << 531 << 241 << bstRaised << bstLowered << 3 << 2 << clBtnFace << systemHighlight
                                   << systemShadow << Rect(3, 3, 528, 238) << Rect(5, 5, 526, 236)
                                   << Rect(8, 8, 523, 233);
}

void TestKtMBevel::windowBevels()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(TBevelStyle, outer);
    QFETCH(TBevelStyle, inner);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    QFETCH(TColor, colour);
    QFETCH(TColor, highlight);
    QFETCH(TColor, shadow);
    QFETCH(TRect, band);
    QFETCH(TRect, inside);
    QFETCH(TRect, untouched);

    TScene scene(width, height);
    TktMultiBevel &bevel = *scene.bevel;
    bevel.SetBevelInner(inner);
    bevel.SetBevelOuter(outer);
    bevel.SetBevelWidth(bevelWidth);
    bevel.SetBorderWidth(borderWidth);
    // The colour is still fixed by default, so this call also sets the highlight and shadow that
    // the checks below expect.
    bevel.SetColor(colour);
    const QImage image = scene.Render();

    const TBevelEdgeColors outerEdges = BevelEdgeColors(outer, highlight, shadow);
    const TBevelEdgeColors innerEdges = BevelEdgeColors(inner, highlight, shadow);
    QString problem = CheckFrame(image, Rect(0, 0, width, height), outerEdges.TopLeft, outerEdges.BottomRight, bevelWidth);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("outer bevel: ") + problem));
    // The band has a single colour, hence the same value for both sides of the frame.
    problem = CheckFrame(image, band, colour, colour, borderWidth);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("border band: ") + problem));
    problem = CheckFrame(image, inside, innerEdges.TopLeft, innerEdges.BottomRight, bevelWidth);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("inner bevel: ") + problem));
    const QRect area = Untouched(untouched);
    // The middle must be parent colour throughout: the rectangular bevel draws its edges and band
    // but does not fill its inside.
    QCOMPARE(CountColour(image, parentColour, area), area.width() * area.height());
    // Nothing lands outside the control.
    const int outside = image.width() * image.height() - (width * height);
    // Parent colour left over after the middle must be exactly the margin. For the window frame
    // that is 685 * 563 - 683 * 561 = 2492 pixels; fewer would mean that the bevel drew outside
    // itself, more that it left gaps.
    QCOMPARE(CountColour(image, parentColour) - area.width() * area.height(), outside);
}

// Transparency removes the band but keeps both bevels. The legend is that of the lowered outer
// bevel, so the raised inner one appears with its letters swapped: B at the top and left, T at the
// bottom and right.
void TestKtMBevel::transparentRectLeavesTheBandToTheParent()
{
    TScene scene(9, 9);
    scene.UseMapColours();
    scene.bevel->SetBevelInner(bstRaised);
    scene.bevel->SetBorderWidth(1);
    scene.bevel->SetTransparent(true);
    TINTORA_COMPARE_MAP(scene.Render(), QPoint(0, 0),
                        WithMargin({
                            "TTTTTTTTB",
                            "T.......B",
                            "T.BBBBT.B",
                            "T.B...T.B",
                            "T.B...T.B",
                            "T.B...T.B",
                            "T.TTTTT.B",
                            "T.......B",
                            "BBBBBBBBB",
                        }),
                        MapLegend(bstLowered));
}

void TestKtMBevel::barShapes_data()
{
    QTest::addColumn<TBevelShape>("shape");
    QTest::addColumn<TBevelStyle>("style");
    QTest::addColumn<QStringList>("map");
    // 8 x 7 pixels, bevel 2, border 2. The top and left bars are plain bevel frames; the
    // bottom and right bars give their top-right and bottom-left corners to the top-left colour.
    const QStringList top{
        "TTTTTTTB", "TTTTTTBB", "TTCCCCBB", "TTCCCCBB", "TBBBBBBB", "BBBBBBBB", "........",
    };
    // Bevel 2, border 2 and bevel 2 take six of the eight columns; the last two stay with the
    // parent. The horizontal bars leave one of the seven rows in the same way.
    const QStringList left{
        "TTTTTB..", "TTTTBB..", "TTCCBB..", "TTCCBB..", "TTCCBB..", "TBBBBB..", "BBBBBB..",
    };
    const QStringList bottom{
        "........", "TTTTTTTT", "TTTTTTTB", "TTCCCCBB", "TTCCCCBB", "TTBBBBBB", "TBBBBBBB",
    };
    const QStringList right{
        "..TTTTTT", "..TTTTTB", "..TTCCBB", "..TTCCBB", "..TTCCBB", "..TTBBBB", "..TBBBBB",
    };
    // Both styles share a map because the legend, not the map, swaps the colours.
    QTest::newRow("top, raised") << bspTopLine << bstRaised << top;
    QTest::newRow("top, lowered") << bspTopLine << bstLowered << top;
    QTest::newRow("left, raised") << bspLeftLine << bstRaised << left;
    QTest::newRow("left, lowered") << bspLeftLine << bstLowered << left;
    QTest::newRow("bottom, raised") << bspBottomLine << bstRaised << bottom;
    QTest::newRow("bottom, lowered") << bspBottomLine << bstLowered << bottom;
    QTest::newRow("right, raised") << bspRightLine << bstRaised << right;
    QTest::newRow("right, lowered") << bspRightLine << bstLowered << right;
}

void TestKtMBevel::barShapes()
{
    QFETCH(TBevelShape, shape);
    QFETCH(TBevelStyle, style);
    QFETCH(QStringList, map);
    TScene scene(8, 7);
    scene.UseMapColours();
    scene.bevel->SetShape(shape);
    scene.bevel->SetBevelOuter(style);
    scene.bevel->SetBevelInner(bstRaised); // plays no part in the bar shapes
    scene.bevel->SetBevelWidth(2);
    scene.bevel->SetBorderWidth(2);
    const QImage image = scene.Render();
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), WithMargin(map), MapLegend(style));
}

// The line keeps its place inside the bevels even though no bevel is drawn: with bevel 2 it starts
// 2 pixels in and stops 2 before the far end, x = 2 to 5 of 8. A border of 1 moves it by (1 + 1) /
// 2, so the left line is at x = 2 + 1 = 3 and the right one at 8 - 3 = 5.
void TestKtMBevel::borderLineAlone_data()
{
    QTest::addColumn<TBevelShape>("shape");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QStringList>("map");
    // 8 x 6 pixels, bevel 2, no outer bevel: only the border line shows.
    QTest::newRow("top, width 0 draws one pixel") << bspTopLine << 0 << false
                                                  << QStringList{"........", "........", "..CCCC..", "........",
                                                                 "........", "........"};
    QTest::newRow("bottom, width 0") << bspBottomLine << 0 << false
                                     << QStringList{"........", "........", "........", "........",
                                                    "..CCCC..", "........"};
    QTest::newRow("left, width 1") << bspLeftLine << 1 << false
                                   << QStringList{"........", "........", "...C....", "...C....",
                                                  "........", "........"};
    QTest::newRow("right, width 1") << bspRightLine << 1 << false
                                    << QStringList{"........", "........", ".....C..", ".....C..",
                                                   "........", "........"};
    QTest::newRow("transparent draws nothing") << bspTopLine << 0 << true
                                               << QStringList{"........", "........", "........", "........",
                                                              "........", "........"};
}

void TestKtMBevel::borderLineAlone()
{
    QFETCH(TBevelShape, shape);
    QFETCH(int, borderWidth);
    QFETCH(bool, transparent);
    QFETCH(QStringList, map);
    TScene scene(8, 6);
    scene.UseMapColours();
    scene.bevel->SetShape(shape);
    scene.bevel->SetBevelOuter(bstNone);
    scene.bevel->SetBevelWidth(2);
    scene.bevel->SetBorderWidth(borderWidth);
    scene.bevel->SetTransparent(transparent);
    // The maps contain neither T nor B, so the style given to the legend has no effect.
    TINTORA_COMPARE_MAP(scene.Render(), QPoint(0, 0), WithMargin(map), MapLegend(bstRaised));
}

void TestKtMBevel::controlSmallerThanItsBevels()
{
    // 3 pixels wide with bevels of 2: the rings cross and the inner rectangles end at 0.
    TScene scene(3, 8);
    // The band works out as Rect(2, 2, 1, 6): its left column is x = 2 and its last column x = 1 -
    // 1 = 0, which is where the map shows C. The picture fixes this crossed drawing, so a change
    // that skips crossed rectangles fails here.
    scene.UseMapColours();
    scene.bevel->SetBevelInner(bstRaised);
    scene.bevel->SetBevelWidth(2);
    scene.bevel->SetBorderWidth(1);
    TINTORA_COMPARE_MAP(scene.Render(), QPoint(0, 0),
                        WithMargin({"TTB", "TBB", "CBC", "CBC", "CBC", "CBB", "TBB", "BBB"}),
                        MapLegend(bstLowered));
}

// At INT_MAX a sum such as bevel + border + bevel no longer fits an int, and drawing ring by ring
// would take far too long. The rows cover a huge bevel and a huge band on the rectangle, and a
// huge bevel on three of the bars.
void TestKtMBevel::hugeWidthsDrawAsWideOnes_data()
{
    QTest::addColumn<TBevelShape>("shape");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    QTest::newRow("rect, huge bevel") << bspRect << INT_MAX << 1;
    QTest::newRow("rect, huge band") << bspRect << 1 << INT_MAX;
    QTest::newRow("bottom bar, huge bevel") << bspBottomLine << INT_MAX << 1;
    QTest::newRow("right bar, huge bevel") << bspRightLine << INT_MAX << 0;
    QTest::newRow("top bar, huge bevel") << bspTopLine << INT_MAX << 1;
}

void TestKtMBevel::hugeWidthsDrawAsWideOnes()
{
    QFETCH(TBevelShape, shape);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    // Far wider than the 9 x 6 control, yet small enough to draw ring by ring.
    constexpr int wide = 40;
    // Builds a new scene for each picture, so nothing carries over from one to the other.
    const auto render = [shape](int bw, int bow) {
        TScene scene(9, 6);
        scene.UseMapColours();
        scene.bevel->SetShape(shape);
        scene.bevel->SetBevelInner(bstRaised);
        scene.bevel->SetBevelWidth(bw);
        scene.bevel->SetBorderWidth(bow);
        return scene.Render();
    };
    const QImage huge = render(bevelWidth, borderWidth);
    // Replaces just the huge value by 40; the other width stays as the row gives it.
    const QImage reference = render(bevelWidth == INT_MAX ? wide : bevelWidth, borderWidth == INT_MAX ? wide : borderWidth);
    QCOMPARE(huge, reference);
    // Two blank pictures would be equal as well, so at least one pixel must have been drawn.
    QVERIFY(CountColour(huge, parentColour) < huge.width() * huge.height());
}

// Half the border is rounded up, so odd and even widths place the line differently. With bevel 4
// and border 1001 a top line is centred at y = 4 + 501 = 505, far below a control 6 pixels high,
// and still has to cover part of it. addRow formats the names like printf, which gives each of the
// 4 * 3 * 9 = 108 rows its own name.
void TestKtMBevel::borderLineWiderThanTheControl_data()
{
    QTest::addColumn<TBevelShape>("shape");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    // Widths of both parities just past the bound of the 9 x 6 control and far past it: the
    // odd ones leave the row or column next to the bevel to the parent.
    for (const auto &[shape, name] : {std::pair{bspTopLine, "top"}, std::pair{bspBottomLine, "bottom"},
                                      std::pair{bspLeftLine, "left"}, std::pair{bspRightLine, "right"}})
        for (int bevelWidth : {1, 2, 4})
            for (int borderWidth : {7, 10, 11, 12, 13, 40, 41, 1000, 1001})
                QTest::addRow("%s, bevel %d, border %d", name, bevelWidth, borderWidth)
                    << shape << bevelWidth << borderWidth;
}

void TestKtMBevel::borderLineWiderThanTheControl()
{
    QFETCH(TBevelShape, shape);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    constexpr int width = 9;
    constexpr int height = 6;
    TScene scene(width, height);
    scene.UseMapColours();
    scene.bevel->SetShape(shape);
    scene.bevel->SetBevelOuter(bstNone);
    scene.bevel->SetBevelWidth(bevelWidth);
    scene.bevel->SetBorderWidth(borderWidth);
    // Cuts off the margin, so that the picture has the size and origin of the expected one.
    const QImage image = scene.Render().copy(margin, margin, width, height);

    // The line as the canvas draws it at its full width.
    QImage expected = testsupport::BlankImage(width, height, parentColour);
    {
        // The surrounding block ends the canvas's life before the image it draws on is compared
        // and saved.
        TCanvas canvas(&expected);
        canvas.Pen().SetColor(mapColour);
        canvas.Pen().SetWidth(borderWidth);
        // Uses the same BevelBar as barGeometry checks, but draws the line at its full width,
        // without any shortcut for wide lines. The control must match this pixel for pixel.
        const TBevelBar bar = BevelBar(shape, width, height, bevelWidth, borderWidth);
        canvas.MoveTo(bar.LineFrom.x(), bar.LineFrom.y());
        canvas.LineTo(bar.LineTo.x(), bar.LineTo.y());
    }
    // Saves both pictures before the comparison below, because a failing QCOMPARE returns from the
    // slot at once.
    if (image != expected) {
        testsupport::SaveForInspection(image, QStringLiteral("bevel_wide_line_actual"));
        testsupport::SaveForInspection(expected, QStringLiteral("bevel_wide_line_expected"));
    }
    QCOMPARE(image, expected);
}

// Creates the application object before the slots run; the widgets and the palette set in
// initTestCase need it.
QTEST_MAIN(TestKtMBevel)
#include "test_ktMBevel.moc"
