#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <QtTest>

using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::InkBounds;
using testsupport::PixelAt;

Q_DECLARE_METATYPE(platform::TRect)

namespace {

constexpr TColor red = RGB(255, 0, 0);
constexpr TColor blue = RGB(0, 0, 255);

const QMap<QChar, TColor> legend{{u'.', clWhite}, {u'#', clBlack}, {u'R', red}, {u'B', blue}};

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void textWithAClearBrushHasNoBackgroundAfterAFill();
    void fillRect_data();
    void fillRect();
    void lineLeavesOutEndPixel_data();
    void lineLeavesOutEndPixel();
    void polylineJoinsSegments();
    void dottedPenLeavesGaps();
    void styledLines_data();
    void styledLines();
    void figureBounds_data();
    void figureBounds();
    void rectangleOutlineAndFill();
    void ellipseOutlineAndFill();
    void widePenCentredOnEdge_data();
    void widePenCentredOnEdge();
    void clearBrushLeavesInside();
    void xorPenTwiceRestores();
    void polygonFillModes_data();
    void polygonFillModes();
    void pieCoversItsWedge();
    void chordThroughTheCentreIsAPie();
    void chordKeepsTheArcSide();
    void sameDirectionsGiveTheWholeEllipse();
    void wholePieDrawsItsOneRadial_data();
    void wholePieDrawsItsOneRadial();
    void onlyTheEndPointsDirectionsCount_data();
    void onlyTheEndPointsDirectionsCount();
    void arcIsTheOutlineBetweenItsRadials();
    void wideArcIsABandWithoutFill();
    void styledOutlines_data();
    void styledOutlines();
    void wideOutlinesHaveNoPinholes_data();
    void wideOutlinesHaveNoPinholes();
    void wideEllipseIsCentredOnEdge();
    void widePieRadialsAreStraight_data();
    void widePieRadialsAreStraight();
    void hatchFollowsBackgroundMode();
    void focusRectIsDottedAndUndoes();
    void pixels();
    void crispAtDevicePixelRatio2();
    void drawsThroughGivenPainter();
    void paintsOnWidget();
    void stateGuardRestores();
};

void TestCanvas::fillRect_data()
{
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<QRect>("covered"); // null when nothing is painted
    QTest::newRow("normal") << Rect(2, 3, 6, 5) << QRect(2, 3, 4, 2);
    QTest::newRow("one pixel") << Rect(4, 4, 5, 5) << QRect(4, 4, 1, 1);
    QTest::newRow("empty width") << Rect(3, 2, 3, 7) << QRect();
    QTest::newRow("empty height") << Rect(1, 5, 8, 5) << QRect();
    QTest::newRow("inverted x") << Rect(6, 1, 2, 4) << QRect(2, 1, 4, 3);
    QTest::newRow("inverted y") << Rect(1, 7, 3, 2) << QRect(1, 2, 2, 5);
    QTest::newRow("inverted both") << Rect(7, 8, 5, 6) << QRect(5, 6, 2, 2);
}

void TestCanvas::fillRect()
{
    QFETCH(TRect, rect);
    QFETCH(QRect, covered);
    QImage image = BlankImage(10, 10);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetColor(blue); // the pen plays no part
        canvas.Brush().SetColor(red);
        canvas.FillRect(rect);
    }
    QCOMPARE(InkBounds(image), covered);
    QCOMPARE(CountColour(image, red), covered.width() * covered.height());
}

void TestCanvas::lineLeavesOutEndPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(1, 4) << QPoint(8, 4);
    QTest::newRow("left") << QPoint(8, 4) << QPoint(1, 4);
    QTest::newRow("down") << QPoint(3, 1) << QPoint(3, 9);
    QTest::newRow("up") << QPoint(3, 9) << QPoint(3, 1);
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(8, 8);
    QTest::newRow("back diagonal") << QPoint(8, 1) << QPoint(1, 8);
    QTest::newRow("shallow") << QPoint(0, 2) << QPoint(9, 5);
    QTest::newRow("steep upwards") << QPoint(6, 9) << QPoint(3, 0);
}

void TestCanvas::lineLeavesOutEndPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage image = BlankImage(10, 10);
    {
        TCanvas canvas(&image);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        QCOMPARE(canvas.PenPos(), to);
    }
    QCOMPARE(PixelAt(image, from.x(), from.y()), clBlack);
    QCOMPARE(PixelAt(image, to.x(), to.y()), clWhite);
    // One pixel per step along the longer axis, the end left out.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(CountColour(image, clBlack), steps);
}

void TestCanvas::polylineJoinsSegments()
{
    QImage image = BlankImage(6, 5);
    {
        TCanvas canvas(&image);
        const std::array<TPoint, 4> points{TPoint(1, 1), TPoint(4, 1), TPoint(4, 3), TPoint(1, 3)};
        canvas.Polyline(points);
    }
    // Every corner is the start of the next segment; only the very last point is missing.
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"......", ".####.", "....#.", "..###.", "......"}), legend);
}

void TestCanvas::dottedPenLeavesGaps()
{
    QImage image = BlankImage(30, 3, blue);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetStyle(psDot);
        canvas.Brush().SetStyle(bsClear); // transparent background: the gaps stay
        canvas.MoveTo(0, 1);
        canvas.LineTo(30, 1);
    }
    const int inked = CountColour(image, clBlack, QRect(0, 1, 30, 1));
    QVERIFY2(inked > 0 && inked < 30, qPrintable(QString::number(inked)));
    QCOMPARE(PixelAt(image, 0, 1), clBlack);
    QCOMPARE(CountColour(image, blue, QRect(0, 1, 30, 1)), 30 - inked);
}

void TestCanvas::styledLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penWidth");
    // On and off runs of the 1-pixel dashes, from the line's first pixel.
    QTest::addColumn<QList<int>>("runs");
    const struct {
        const char *name;
        TPenStyle style;
        QList<int> runs;
    } styles[] = {
        {"dash", psDash, {18, 6}},
        {"dot", psDot, {3, 3}},
        {"dash dot", psDashDot, {9, 6, 3, 6}},
        {"dash dot dot", psDashDotDot, {9, 3, 3, 3, 3, 3}},
    };
    for (const auto &row : styles)
        for (int penWidth : {0, 1, 2, 3})
            QTest::addRow("%s, pen %d", row.name, penWidth) << int(row.style) << penWidth << row.runs;
}

void TestCanvas::styledLines()
{
    QFETCH(int, style);
    QFETCH(int, penWidth);
    QFETCH(QList<int>, runs);
    // A line of 51 pixels that turns down after 30: the pattern goes on round the corner.
    // The brush is solid, so the gaps are painted in the background colour.
    const auto draw = [&](TPenStyle penStyle) {
        QImage image = BlankImage(60, 40, blue);
        TCanvas canvas(&image);
        canvas.Pen().SetStyle(penStyle);
        canvas.Pen().SetWidth(penWidth);
        canvas.SetBkColor(red);
        const std::array<TPoint, 3> points{TPoint(10, 5), TPoint(40, 5), TPoint(40, 26)};
        canvas.Polyline(points);
        return image;
    };
    const QImage styled = draw(TPenStyle(style));
    if (penWidth > 1) {
        // Wide pens draw every style solid.
        QCOMPARE(styled, draw(psSolid));
        return;
    }
    QString wanted;
    QString drawn;
    for (int i = 0, k = 0, left = runs[0]; i < 51; ++i) {
        wanted += k % 2 ? u'-' : u'#';
        const QPoint p = i < 30 ? QPoint(10 + i, 5) : QPoint(40, 5 + i - 30);
        const TColor pixel = PixelAt(styled, p.x(), p.y());
        drawn += pixel == clBlack ? u'#' : pixel == red ? u'-' : u'?';
        if (--left == 0) {
            k = (k + 1) % int(runs.size());
            left = runs[k];
        }
    }
    QCOMPARE(drawn, wanted);
    QCOMPARE(PixelAt(styled, 40, 26), blue); // the end pixel is left out
    QCOMPARE(CountColour(styled, blue), 60 * 40 - 51);
}

void TestCanvas::figureBounds_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<QRect>("bounds");
    // Every figure is drawn in the box (2, 3, 13, 10).
    const QRect full(2, 3, 11, 7);
    const QRect lessOne(2, 3, 10, 6);
    for (int figure = 0; figure < 3; ++figure) {
        const char *name = figure == 0 ? "rectangle" : figure == 1 ? "round rectangle" : "ellipse";
        QTest::addRow("%s, 1-pixel pen", name) << figure << int(psSolid) << full;
        QTest::addRow("%s, clear pen", name) << figure << int(psClear) << lessOne;
    }
}

void TestCanvas::figureBounds()
{
    QFETCH(int, figure);
    QFETCH(int, penStyle);
    QFETCH(QRect, bounds);
    QImage image = BlankImage(16, 14);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetStyle(TPenStyle(penStyle));
        canvas.Brush().SetColor(red);
        if (figure == 0)
            canvas.Rectangle(2, 3, 13, 10);
        else if (figure == 1)
            canvas.RoundRect(2, 3, 13, 10, 4, 4);
        else
            canvas.Ellipse(2, 3, 13, 10);
    }
    QCOMPARE(InkBounds(image), bounds);
    // The figure touches every side of its bounds: the middle row and column reach them.
    const QPoint centre = bounds.center();
    QVERIFY(PixelAt(image, bounds.left(), centre.y()) != clWhite);
    QVERIFY(PixelAt(image, bounds.right(), centre.y()) != clWhite);
    QVERIFY(PixelAt(image, centre.x(), bounds.top()) != clWhite);
    QVERIFY(PixelAt(image, centre.x(), bounds.bottom()) != clWhite);
}

void TestCanvas::rectangleOutlineAndFill()
{
    QImage image = BlankImage(7, 6);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(0); // width 0 draws one pixel
        canvas.Brush().SetColor(red);
        canvas.Rectangle(1, 1, 6, 5);
    }
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({".......", ".#####.", ".#RRR#.", ".#RRR#.", ".#####.", "......."}),
                        legend);
}

void TestCanvas::ellipseOutlineAndFill()
{
    QImage image = BlankImage(12, 8);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(red);
        canvas.Ellipse(0, 0, 12, 8);
    }
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"...######...", "..#RRRRRR#..", ".#RRRRRRRR#.", "#RRRRRRRRRR#",
                                     "#RRRRRRRRRR#", ".#RRRRRRRR#.", "..#RRRRRR#..", "...######..."}),
                        legend);
}

void TestCanvas::widePenCentredOnEdge_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("inner"); // the filled inside left by the pen
    QTest::addColumn<int>("cornersCut"); // outer corner pixels beyond the pen's round joins
    // A shape sized as the standard shape control sizes it: X = P div 2, W = Width - P + 1.
    QTest::newRow("2 pixels") << 2 << QRect(0, 0, 20, 12) << QRect(2, 2, 16, 8) << 0;
    QTest::newRow("3 pixels") << 3 << QRect(0, 0, 20, 12) << QRect(3, 3, 14, 6) << 0;
    QTest::newRow("4 pixels") << 4 << QRect(0, 0, 20, 12) << QRect(4, 4, 12, 4) << 4;
}

void TestCanvas::widePenCentredOnEdge()
{
    QFETCH(int, penWidth);
    QFETCH(QRect, outer);
    QFETCH(QRect, inner);
    QFETCH(int, cornersCut);
    QImage image = BlankImage(24, 16);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(penWidth);
        canvas.Brush().SetColor(red);
        const int x = penWidth / 2;
        canvas.Rectangle(x, x, x + outer.width() - penWidth + 1, x + outer.height() - penWidth + 1);
    }
    QCOMPARE(InkBounds(image), outer);
    QCOMPARE(InkBounds(image, clBlack).isNull(), false);
    QCOMPARE(CountColour(image, red), inner.width() * inner.height());
    QCOMPARE(CountColour(image, red, inner), inner.width() * inner.height());
    QCOMPARE(CountColour(image, clBlack),
             outer.width() * outer.height() - inner.width() * inner.height() - cornersCut);
}

void TestCanvas::clearBrushLeavesInside()
{
    QImage image = BlankImage(10, 10, blue);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(1, 1, 9, 9);
        canvas.Ellipse(2, 2, 8, 8);
    }
    QCOMPARE(PixelAt(image, 5, 5), blue);
    QCOMPARE(PixelAt(image, 1, 1), clBlack);
    QCOMPARE(PixelAt(image, 8, 8), clBlack);
    // The rectangle's outline ring is 28 pixels; the rest of the black is the ellipse's.
    QCOMPARE(CountColour(image, clBlack) - CountColour(image, clBlack, QRect(2, 2, 6, 6)), 28);
}

void TestCanvas::xorPenTwiceRestores()
{
    QImage image = BlankImage(12, 12, RGB(10, 200, 30));
    image.setPixel(5, 5, qRgb(1, 2, 3));
    const QImage before = image.copy();
    {
        TCanvas canvas(&image);
        canvas.Pen().SetMode(pmXor);
        canvas.Pen().SetColor(RGB(0x0F, 0xF0, 0x55));
        canvas.Brush().SetColor(RGB(0x33, 0x44, 0x55));
        canvas.Ellipse(1, 1, 11, 11);
        QCOMPARE(canvas.Pixel(1, 5), RGB(10 ^ 0x0F, 200 ^ 0xF0, 30 ^ 0x55));
        QCOMPARE(canvas.Pixel(5, 5), RGB(1 ^ 0x33, 2 ^ 0x44, 3 ^ 0x55));
        canvas.Ellipse(1, 1, 11, 11);
        canvas.MoveTo(0, 0);
        canvas.LineTo(11, 7);
        canvas.MoveTo(0, 0);
        canvas.LineTo(11, 7);
    }
    QCOMPARE(image, before);
}

void TestCanvas::polygonFillModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("centre");
    QTest::newRow("alternate leaves the middle") << int(pfAlternate) << clWhite;
    QTest::newRow("winding fills the middle") << int(pfWinding) << red;
}

void TestCanvas::polygonFillModes()
{
    QFETCH(int, mode);
    QFETCH(TColor, centre);
    // A five-pointed star drawn in one stroke: its middle is wound twice.
    const std::array<TPoint, 5> star{TPoint(20, 0), TPoint(32, 38), TPoint(0, 14), TPoint(40, 14), TPoint(8, 38)};
    QImage image = BlankImage(41, 40);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(red);
        canvas.Polygon(star, TPolyFillMode(mode));
    }
    QCOMPARE(PixelAt(image, 20, 22), centre);
    QCOMPARE(PixelAt(image, 20, 6), red); // a point of the star
}

void TestCanvas::pieCoversItsWedge()
{
    QImage image = BlankImage(20, 20);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(red);
        // From 12 o'clock counter-clockwise to 6 o'clock: the left half, columns 0 to 9,
        // the same pixels as the ellipse region cut by the rectangle (0, 0, 10, 20).
        canvas.Pie(0, 0, 20, 20, 10, 0, 10, 20);
    }
    QCOMPARE(InkBounds(image), QRect(0, 0, 10, 20));
    QCOMPARE(PixelAt(image, 4, 10), red);
    QCOMPARE(PixelAt(image, 15, 10), clWhite);
    QCOMPARE(PixelAt(image, 0, 10), clBlack);
    QCOMPARE(PixelAt(image, 9, 10), clBlack); // the straight side
}

namespace {

enum class TArcFigure { pie, chord, arc, ellipse };

// One figure of the ellipse in box, drawn with the canvas's pen and brush.
void DrawArcFigure(TCanvas &canvas, TArcFigure figure, TRect box, TPoint start, TPoint end)
{
    switch (figure) {
    case TArcFigure::pie:
        canvas.Pie(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcFigure::chord:
        canvas.Chord(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcFigure::arc:
        canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcFigure::ellipse:
        canvas.Ellipse(box);
        break;
    }
}

// Groups of black pixels touching each other, diagonals included.
int DashCount(const QImage &image)
{
    QSet<std::pair<int, int>> seen;
    int groups = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) != clBlack || seen.contains({x, y}))
                continue;
            ++groups;
            QList<QPoint> todo{QPoint(x, y)};
            seen.insert({x, y});
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (image.rect().contains(q) && PixelAt(image, q.x(), q.y()) == clBlack
                            && !seen.contains({q.x(), q.y()})) {
                            seen.insert({q.x(), q.y()});
                            todo << q;
                        }
                    }
            }
        }
    return groups;
}

QImage ArcFigureImage(TArcFigure figure, TPoint start, TPoint end, int penWidth = 1, TBrushStyle brush = bsSolid)
{
    QImage image = BlankImage(24, 24);
    TCanvas canvas(&image);
    canvas.Pen().SetWidth(penWidth);
    canvas.Brush().SetColor(red);
    canvas.Brush().SetStyle(brush);
    DrawArcFigure(canvas, figure, Rect(2, 2, 22, 22), start, end);
    return image;
}

} // namespace

void TestCanvas::chordThroughTheCentreIsAPie()
{
    // From 3 o'clock to 9 o'clock: the chord is the diameter, the wedge the same half.
    const QImage chord = ArcFigureImage(TArcFigure::chord, TPoint(22, 12), TPoint(2, 12));
    QCOMPARE(chord, ArcFigureImage(TArcFigure::pie, TPoint(22, 12), TPoint(2, 12)));
    QCOMPARE(InkBounds(chord), QRect(2, 2, 20, 10));
    QCOMPARE(PixelAt(chord, 12, 6), red);
}

void TestCanvas::chordKeepsTheArcSide()
{
    // From 3 o'clock to 12 o'clock: the segment beyond the line between the arc's ends.
    const QImage quarter = ArcFigureImage(TArcFigure::chord, TPoint(22, 12), TPoint(12, 2));
    QCOMPARE(InkBounds(quarter), QRect(12, 2, 10, 10));
    QCOMPARE(PixelAt(quarter, 18, 6), red);      // between the chord and the arc
    QCOMPARE(PixelAt(quarter, 14, 10), clWhite); // the centre's side of the chord
    QCOMPARE(PixelAt(quarter, 15, 5), clBlack);  // on the chord
    // The other way round, from 12 o'clock to 3 o'clock: all but that segment.
    const QImage rest = ArcFigureImage(TArcFigure::chord, TPoint(12, 2), TPoint(22, 12));
    QCOMPARE(InkBounds(rest), QRect(2, 2, 20, 20));
    QCOMPARE(PixelAt(rest, 18, 6), clWhite);
    QCOMPARE(PixelAt(rest, 14, 10), red);
}

void TestCanvas::sameDirectionsGiveTheWholeEllipse()
{
    const QImage ellipse = ArcFigureImage(TArcFigure::ellipse, {}, {});
    QCOMPARE(ArcFigureImage(TArcFigure::chord, TPoint(22, 5), TPoint(32, -2)), ellipse);
    QCOMPARE(ArcFigureImage(TArcFigure::arc, TPoint(22, 5), TPoint(32, -2)),
             ArcFigureImage(TArcFigure::ellipse, {}, {}, 1, bsClear));
}

void TestCanvas::wholePieDrawsItsOneRadial_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("halfWidth"); // rows of the pen's band above and below the radial
    QTest::newRow("pen 1") << 1 << 0;
    QTest::newRow("pen 3") << 3 << 1;
}

void TestCanvas::wholePieDrawsItsOneRadial()
{
    QFETCH(int, penWidth);
    QFETCH(int, halfWidth);
    // Both radials towards 3 o'clock, at different distances: the whole ellipse, and the one
    // radial from the centre (12, 12) to the ellipse along row 12.
    const QImage pie = ArcFigureImage(TArcFigure::pie, TPoint(30, 12), TPoint(40, 12), penWidth);
    const QImage ellipse = ArcFigureImage(TArcFigure::ellipse, {}, {}, penWidth);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const QString where = QStringLiteral("pixel %1, %2").arg(x).arg(y);
            const bool band = std::abs(y - 12) <= halfWidth;
            if (band && x >= 12 && x <= 21)
                QVERIFY2(PixelAt(pie, x, y) == clBlack, qPrintable(where));
            else if (!band || x < 12 - halfWidth) // a wide pen's round end reaches past the centre
                QVERIFY2(PixelAt(pie, x, y) == PixelAt(ellipse, x, y), qPrintable(where));
        }
    QCOMPARE(PixelAt(pie, 8, 12), red); // the other side of the centre is filled
}

void TestCanvas::onlyTheEndPointsDirectionsCount_data()
{
    QTest::addColumn<int>("figure"); // TArcFigure
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("invertedBox");
    const char *names[] = {"pie", "chord", "arc"};
    for (int figure = 0; figure < 3; ++figure)
        for (int penWidth : {1, 3})
            for (const bool inverted : {false, true})
                QTest::addRow("%s, pen %d%s", names[figure], penWidth, inverted ? ", box given backwards" : "")
                    << figure << penWidth << inverted;
}

void TestCanvas::onlyTheEndPointsDirectionsCount()
{
    QFETCH(int, figure);
    QFETCH(int, penWidth);
    QFETCH(bool, invertedBox);
    // The radials run from the centre (12, 12) towards the points, wherever on the rays they
    // lie: just off the centre, inside the ellipse or far outside it. A box given from its
    // bottom right corner is the same box, and the arc still turns counter-clockwise.
    const auto draw = [&](TPoint start, TPoint end, bool inverted) {
        QImage image = BlankImage(24, 24);
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(penWidth);
        canvas.Brush().SetColor(red);
        const TPoint a = inverted ? TPoint(22, 22) : TPoint(2, 2);
        const TPoint b = inverted ? TPoint(2, 2) : TPoint(22, 22);
        switch (TArcFigure(figure)) {
        case TArcFigure::pie:
            canvas.Pie(a.x(), a.y(), b.x(), b.y(), start.x(), start.y(), end.x(), end.y());
            break;
        case TArcFigure::chord:
            canvas.Chord(a.x(), a.y(), b.x(), b.y(), start.x(), start.y(), end.x(), end.y());
            break;
        default:
            canvas.Arc(a.x(), a.y(), b.x(), b.y(), start.x(), start.y(), end.x(), end.y());
            break;
        }
        return image;
    };
    // Towards (3, -1) and (-2, -3) from the centre, and towards (1, -1) and (-1, 1).
    const QImage reference = draw(TPoint(15, 11), TPoint(10, 9), false);
    QCOMPARE(draw(TPoint(42, 2), TPoint(-8, -18), invertedBox), reference);
    QCOMPARE(draw(TPoint(18, 10), TPoint(6, 3), invertedBox), reference);
    const QImage diagonal = draw(TPoint(13, 11), TPoint(11, 13), false);
    QCOMPARE(draw(TPoint(62, -38), TPoint(-38, 62), invertedBox), diagonal);
    QCOMPARE(draw(TPoint(17, 7), TPoint(7, 17), invertedBox), diagonal);
    QVERIFY(reference != diagonal);
}

void TestCanvas::arcIsTheOutlineBetweenItsRadials()
{
    // From 12 o'clock to 6 o'clock: the left half of the ellipse's outline, both ends drawn,
    // nothing filled.
    const QImage arc = ArcFigureImage(TArcFigure::arc, TPoint(12, 2), TPoint(12, 22));
    const QImage outline = ArcFigureImage(TArcFigure::ellipse, {}, {}, 1, bsClear);
    QCOMPARE(CountColour(arc, red), 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const TColor wanted = x < 12 ? PixelAt(outline, x, y) : clWhite;
            QVERIFY2(PixelAt(arc, x, y) == wanted, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    QCOMPARE(PixelAt(arc, 11, 2), clBlack);  // the top end
    QCOMPARE(PixelAt(arc, 11, 21), clBlack); // the bottom end
}

void TestCanvas::wideArcIsABandWithoutFill()
{
    // The right half with a pen of 3: a band one pixel either side of the 1-pixel arc.
    const QImage arc = ArcFigureImage(TArcFigure::arc, TPoint(12, 22), TPoint(12, 2), 3);
    QCOMPARE(CountColour(arc, red), 0);
    QCOMPARE(PixelAt(arc, 22, 12), clBlack);
    QCOMPARE(PixelAt(arc, 20, 12), clBlack);
    QCOMPARE(PixelAt(arc, 19, 12), clWhite);
    QCOMPARE(PixelAt(arc, 4, 12), clWhite);
    QCOMPARE(InkBounds(arc).right(), 22);
    QVERIFY(InkBounds(arc).left() >= 10);
}

void TestCanvas::styledOutlines_data()
{
    QTest::addColumn<int>("figure"); // 0 rectangle, 1 round rectangle, then the arc figures
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penWidth");
    const char *names[] = {"rectangle", "round rectangle", "pie", "chord", "arc", "ellipse"};
    for (int figure = 0; figure < 6; ++figure)
        for (const TPenStyle style : {psDash, psDot, psDashDot, psDashDotDot})
            for (int penWidth : {0, 1, 2, 3})
                QTest::addRow("%s, style %d, pen %d", names[figure], int(style), penWidth)
                    << figure << int(style) << penWidth;
}

void TestCanvas::styledOutlines()
{
    QFETCH(int, figure);
    QFETCH(int, style);
    QFETCH(int, penWidth);
    const auto draw = [&](TPenStyle penStyle) {
        QImage image = BlankImage(60, 44);
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(penWidth);
        canvas.Pen().SetStyle(penStyle);
        canvas.Brush().SetStyle(bsClear);
        const TRect box = Rect(4, 4, 56, 40);
        if (figure == 0)
            canvas.Rectangle(box);
        else if (figure == 1)
            canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, 20, 16);
        else
            DrawArcFigure(canvas, TArcFigure(figure - 2), box, TPoint(56, 30), TPoint(4, 4));
        return image;
    };
    const QImage solid = draw(psSolid);
    const QImage styled = draw(TPenStyle(style));
    if (penWidth > 1) {
        // Wide pens draw every style solid.
        QCOMPARE(styled, solid);
        return;
    }
    // The dashes lie on the solid outline and leave gaps in it (of the background: the
    // brush is clear), more than a fifth of it drawn.
    const int outline = CountColour(solid, clBlack);
    const int drawn = CountColour(styled, clBlack);
    for (int y = 0; y < styled.height(); ++y)
        for (int x = 0; x < styled.width(); ++x)
            if (PixelAt(styled, x, y) == clBlack)
                QVERIFY2(PixelAt(solid, x, y) == clBlack, qPrintable(QStringLiteral("off the outline at %1, %2").arg(x).arg(y)));
    QVERIFY2(drawn > outline / 5 && drawn < outline, qPrintable(QStringLiteral("%1 of %2").arg(drawn).arg(outline)));
    // The dashes follow the outline in order: each is a run of at least three pixels, so
    // there are far fewer runs than pixels drawn (a pattern applied out of order scatters).
    QVERIFY2(3 * DashCount(styled) <= drawn + 6, qPrintable(QStringLiteral("%1 runs of %2 pixels").arg(DashCount(styled)).arg(drawn)));
}

void TestCanvas::wideOutlinesHaveNoPinholes_data()
{
    QTest::addColumn<bool>("pie");
    QTest::addColumn<int>("penWidth");
    for (const bool pie : {false, true})
        for (int penWidth : {2, 3, 4, 6})
            QTest::addRow("%s, pen %d", pie ? "pie" : "ellipse", penWidth) << pie << penWidth;
}

void TestCanvas::wideOutlinesHaveNoPinholes()
{
    QFETCH(bool, pie);
    QFETCH(int, penWidth);
    // Every box size in a range: gaps between the pen's band and the fill showed at most.
    QStringList holed;
    for (int w = 4; w <= 48; ++w)
        for (int h = 6; h <= 36; ++h) {
            QImage image = BlankImage(w + 12, h + 12, blue);
            {
                TCanvas canvas(&image);
                canvas.Pen().SetWidth(penWidth);
                canvas.Brush().SetColor(red);
                if (pie)
                    canvas.Pie(6, 6, 6 + w, 6 + h, 6 + w / 2, 6, 6 + w / 2, 6 + h);
                else
                    canvas.Ellipse(6, 6, 6 + w, 6 + h);
            }
            if (testsupport::CountEnclosed(image, blue) > 0)
                holed << QStringLiteral("%1 x %2").arg(w).arg(h);
        }
    QVERIFY2(holed.isEmpty(), qPrintable(holed.mid(0, 10).join(QStringLiteral(", "))));
}

void TestCanvas::wideEllipseIsCentredOnEdge()
{
    // The pen of 3 covers one pixel outside the 1-pixel outline and one inside it.
    QImage image = BlankImage(30, 20);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(3);
        canvas.Brush().SetColor(red);
        canvas.Ellipse(5, 4, 25, 16);
    }
    QCOMPARE(InkBounds(image), QRect(4, 3, 22, 14));
    QCOMPARE(InkBounds(image, clBlack).isNull(), false);
    QCOMPARE(PixelAt(image, 15, 3), clBlack);
    QCOMPARE(PixelAt(image, 15, 5), clBlack);
    QCOMPARE(PixelAt(image, 15, 6), red);
    QCOMPARE(PixelAt(image, 4, 10), clBlack);
    QCOMPARE(PixelAt(image, 6, 10), clBlack);
    QCOMPARE(PixelAt(image, 7, 10), red);
}

void TestCanvas::widePieRadialsAreStraight_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("upright"); // the straight side up and down, or across
    for (int penWidth : {2, 3, 4})
        for (const bool upright : {true, false})
            QTest::addRow("pen %d, %s", penWidth, upright ? "upright side" : "flat side") << penWidth << upright;
}

void TestCanvas::widePieRadialsAreStraight()
{
    QFETCH(int, penWidth);
    QFETCH(bool, upright);
    // A flat half ellipse, the box of the status area's shape: the two radials from the
    // centre form one straight side. Bent radials leaned several pixels at their ends.
    constexpr int w = 283;
    constexpr int h = 31;
    QImage image = BlankImage(w + 10, h + 10);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetWidth(penWidth);
        canvas.Brush().SetColor(red);
        if (upright)
            canvas.Pie(5, 5, 5 + w, 5 + h, 5 + w / 2, 5, 5 + w / 2, 5 + h); // left half
        else
            canvas.Pie(5, 5, 5 + w, 5 + h, 5, 5 + h / 2, 5 + w, 5 + h / 2); // lower half
    }
    // Where the ink ends on the straight side, row by row (or column by column) away from
    // the arc.
    QList<int> edges;
    if (upright) {
        for (int y = 5 + 3; y < 5 + h - 3; ++y) {
            int right = 0;
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) != clWhite)
                    right = x;
            edges << right;
        }
    } else {
        for (int x = 5 + w / 5; x < 5 + w - w / 5; ++x) {
            int top = image.height();
            for (int y = image.height() - 1; y >= 0; --y)
                if (PixelAt(image, x, y) != clWhite)
                    top = y;
            edges << top;
        }
    }
    const auto [low, high] = std::minmax_element(edges.begin(), edges.end());
    QVERIFY2(*high - *low <= 1, qPrintable(QStringLiteral("the side runs from %1 to %2").arg(*low).arg(*high)));
}

void TestCanvas::hatchFollowsBackgroundMode()
{
    QImage image = BlankImage(16, 16, blue);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clBlack);
        canvas.Brush().SetStyle(bsHorizontal);
        QCOMPARE(canvas.BkMode(), bkTransparent); // a hatched brush paints only its lines
        canvas.FillRect(Rect(0, 0, 8, 16));
        canvas.SetBkMode(bkOpaque);
        canvas.SetBkColor(red);
        canvas.FillRect(Rect(8, 0, 16, 16));
    }
    const int lines = CountColour(image, clBlack, QRect(0, 0, 8, 16));
    QCOMPARE(lines % 8, 0);
    QVERIFY(lines > 0);
    QCOMPARE(CountColour(image, blue, QRect(0, 0, 8, 16)), 128 - lines);
    QCOMPARE(CountColour(image, clBlack, QRect(8, 0, 8, 16)), lines);
    QCOMPARE(CountColour(image, red, QRect(8, 0, 8, 16)), 128 - lines);
}

void TestCanvas::focusRectIsDottedAndUndoes()
{
    QImage image = BlankImage(8, 6);
    const QImage before = image.copy();
    TCanvas canvas(&image);
    canvas.DrawFocusRect(Rect(1, 1, 7, 5));
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........"}),
                        legend);
    canvas.DrawFocusRect(Rect(1, 1, 7, 5));
    QCOMPARE(image, before);
}

void TestCanvas::pixels()
{
    QImage image = BlankImage(4, 4);
    TCanvas canvas(&image);
    canvas.SetPixel(2, 1, red);
    QCOMPARE(canvas.Pixel(2, 1), red);
    QCOMPARE(canvas.Pixel(1, 2), clWhite);
    QCOMPARE(canvas.Pixel(4, 0), clInvalidPixel);
    QCOMPARE(canvas.Pixel(-1, 0), clInvalidPixel);
    QCOMPARE(PixelAt(image, 2, 1), red);
}

void TestCanvas::crispAtDevicePixelRatio2()
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(red);
        canvas.FillRect(Rect(1, 1, 3, 2));
        canvas.MoveTo(5, 7);
        canvas.LineTo(8, 7);
    }
    // Each logical pixel is a 2 x 2 block of device pixels, nothing smeared.
    QCOMPARE(InkBounds(image, clWhite), QRect(2, 2, 14, 14));
    QCOMPARE(CountColour(image, red), 4 * 2);
    QCOMPARE(CountColour(image, red, QRect(2, 2, 4, 2)), 8);
    QCOMPARE(CountColour(image, clBlack), 4 * 3);
    QCOMPARE(CountColour(image, clBlack, QRect(10, 14, 6, 2)), 12);
}

void TestCanvas::drawsThroughGivenPainter()
{
    QImage image = BlankImage(10, 10);
    QPainter painter(&image);
    painter.translate(3, 2);
    painter.setClipRect(QRect(0, 0, 4, 4));
    {
        TCanvas canvas(painter);
        canvas.Brush().SetColor(red);
        canvas.FillRect(Rect(0, 0, 10, 10));
        canvas.SelectClipRgn(nullptr); // the painter's own clip still bounds the canvas
        canvas.MoveTo(0, 5);
        canvas.LineTo(6, 5);
    }
    painter.end();
    QCOMPARE(InkBounds(image), QRect(3, 2, 4, 4));
    QCOMPARE(CountColour(image, red), 16);
}

namespace {

class TCanvasWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        TCanvas canvas(this);
        canvas.Brush().SetColor(red);
        canvas.Rectangle(1, 1, 6, 5);
        canvas.MoveTo(0, 6);
        canvas.LineTo(7, 6);
    }
};

} // namespace

void TestCanvas::paintsOnWidget()
{
    TCanvasWidget widget;
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.resize(8, 8);
    const QImage image = testsupport::RenderWidget(widget);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"........", ".#####..", ".#RRR#..", ".#RRR#..", ".#####..", "........",
                                     "#######.", "........"}),
                        legend);
}

void TestCanvas::stateGuardRestores()
{
    QImage image = BlankImage(10, 10);
    TCanvas canvas(&image);
    canvas.Pen().SetColor(red);
    canvas.Brush().SetColor(blue);
    canvas.Font().SetHeight(-20);
    const TRegion clip = TRegion::Rectangle(0, 0, 5, 5);
    canvas.SelectClipRgn(&clip);
    canvas.SetBkMode(bkTransparent);
    canvas.MoveTo(3, 4);
    {
        const TCanvasStateGuard guard(canvas);
        canvas.Pen().SetWidth(4);
        canvas.Pen().SetColor(clBlack);
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetStyle(fsBold);
        canvas.SelectClipRgn(nullptr);
        canvas.SetBkColor(clBlack);
        canvas.MoveTo(9, 9);
    }
    QCOMPARE(canvas.Pen().Color(), red);
    QCOMPARE(canvas.Pen().Width(), 1);
    QCOMPARE(canvas.Brush().Style(), bsSolid);
    QCOMPARE(canvas.Brush().Color(), blue);
    QCOMPARE(canvas.Font().Height(), -20);
    QCOMPARE(canvas.Font().Style(), TFontStyles());
    QCOMPARE(canvas.BkMode(), bkTransparent);
    QCOMPARE(canvas.BkColor(), blue);
    QCOMPARE(canvas.PenPos(), TPoint(3, 4));
    QVERIFY(canvas.ClipRgn() && *canvas.ClipRgn() == clip);
    canvas.FillRect(Rect(0, 0, 10, 10));
    QCOMPARE(CountColour(image, blue), 25);
}

// Solid fills followed by text with a clear brush: only the glyphs may change pixels.
void TestCanvas::textWithAClearBrushHasNoBackgroundAfterAFill()
{
    QImage image = testsupport::BlankImage(60, 30, clWhite);
    {
        TCanvas canvas(&image);
        canvas.Brush().SetColor(clNavy);
        canvas.FillRect(Rect(0, 0, 60, 30));
        canvas.Brush().SetColor(clMaroon);
        canvas.FillRect(Rect(0, 29, 1, 30));
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetColor(clYellow);
        canvas.Font().SetHeight(-16);
        canvas.TextOut(4, 4, QStringLiteral("ii"));
    }
    const int navy = testsupport::CountColour(image, clNavy);
    const int yellow = testsupport::CountColour(image, clYellow);
    QVERIFY(yellow > 0);
    QCOMPARE(navy + yellow, 60 * 30 - 1);
}

QTEST_MAIN(TestCanvas)
#include "test_Canvas.moc"
