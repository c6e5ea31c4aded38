#include "controls/jvGradient.h"
#include "platform/graphics/Canvas.h"
#include "support/Pixels.h"

#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::PixelAt;

Q_DECLARE_METATYPE(TjvFillDirection)

namespace {

// No band between black and white has this colour: it marks pixels left alone.
constexpr TColor background = RGB(40, 160, 90);
constexpr int untouched = -1;
constexpr TColor grey(int v) { return RGB(v, v, v); }

QImage Paint(TjvFillDirection direction, QSize size, TColor brush = clBlack, TColor gradient = clWhite)
{
    QImage image = BlankImage(size.width(), size.height(), background);
    TCanvas canvas(&image);
    PaintGradient(canvas, brush, gradient, direction, size.width(), size.height());
    return image;
}

} // namespace

// The gradient patterns painted on a blank image, without a clip region.
class TestJvGradient : public QObject {
    Q_OBJECT
private slots:
    void bandColoursAtPixels_data();
    void bandColoursAtPixels();
    void diagonalsNeverReachTheEnd_data();
    void diagonalsNeverReachTheEnd();
    void equalColoursLookPlain_data();
    void equalColoursLookPlain();
    void penLeftSolidInCopyMode_data();
    void penLeftSolidInCopyMode();
    void nothingToPaint_data();
    void nothingToPaint();
    void noRowOrColumnLeftBetweenBands_data();
    void noRowOrColumnLeftBetweenBands();
};

void TestJvGradient::bandColoursAtPixels_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    // The grey expected at each point, black to white (band i of 255 steps is grey i), or
    // untouched.
    QTest::addColumn<QList<int>>("greys");
    // The sizes make the steps whole numbers where they can: 510 / 2 / 255 = 1, 510 / 255 = 2.
    // The chosen pixels lie inside a band, clear of the edges that a band shares with the next
    // and of the right and bottom edges that a polygon leaves out.
    const QSize nested(510, 510);
    // (600 + 165) / 255 = 3: pixels whose walk distance is not a multiple of 3 lie inside a band.
    const QSize diagonal(600, 165);
    const struct {
        const char *name;
        TjvFillDirection direction;
        QSize size;
        QList<QPoint> points;
        QList<int> greys;
    } rows[] = {
        {"jgdUp one row a band", jgdUp, QSize(16, 256), {{5, 0}, {5, 100}, {5, 255}}, {0, 100, 255}},
        // Bands 0 to 2 are empty at height 33; row 16 is band 127 (16.5 rounds to 17).
        {"jgdUp at height 33", jgdUp, QSize(10, 33), {{4, 0}, {4, 16}, {4, 32}}, {3, 127, 252}},
        {"jgdDown", jgdDown, QSize(16, 256), {{5, 0}, {5, 100}, {5, 255}}, {255, 155, 0}},
        {"jgdLeft", jgdLeft, QSize(256, 16), {{0, 5}, {200, 5}}, {0, 200}},
        {"jgdRight", jgdRight, QSize(256, 16), {{0, 5}, {200, 5}}, {255, 55}},
        // Band i covers columns i + 1 to 510 - i: the first band starts a step in.
        {"jgdRectIn", jgdRectIn, nested, {{0, 255}, {1, 1}, {10, 255}, {255, 255}, {509, 255}},
         {untouched, 0, 9, 254, 1}},
        {"jgdRectOut", jgdRectOut, nested, {{1, 1}, {10, 255}, {255, 255}}, {255, 246, 1}},
        {"jgdCircIn", jgdCircIn, nested, {{1, 1}, {0, 255}, {1, 255}, {20, 255}, {255, 255}},
         {untouched, untouched, 0, 19, 254}},
        {"jgdCircOut", jgdCircOut, nested, {{1, 255}, {20, 255}, {255, 255}}, {255, 236, 1}},
        // 21 bands of 20 steps: band 5 is MulDiv(5, 255, 20) = 64.
        {"jgdHorizCenter at width 40", jgdHorizCenter, QSize(40, 10),
         {{0, 5}, {39, 5}, {5, 5}, {34, 5}, {19, 5}, {20, 5}}, {0, 0, 64, 64, 255, 255}},
        {"jgdVertCenter at height 40", jgdVertCenter, QSize(10, 40),
         {{5, 0}, {5, 39}, {5, 5}, {5, 34}, {5, 19}, {5, 20}}, {0, 0, 64, 64, 255, 255}},
        // Walk distance x + y (the pixel's centre adds 1).
        {"jgdNWSE", jgdNWSE, diagonal, {{1, 0}, {10, 21}, {300, 100}}, {0, 10, 133}},
        // Walk distance (Width - 1 - x) + y.
        {"jgdNESW", jgdNESW, diagonal, {{598, 0}, {589, 21}, {300, 101}}, {0, 10, 133}},
        // Walk distance (Width - 1 - x) + (Height - 1 - y) (the pixel's centre takes 1).
        {"jgdSENW", jgdSENW, diagonal, {{598, 163}, {589, 142}, {300, 62}}, {0, 10, 133}},
        // Walk distance x + (Height - 1 - y).
        {"jgdSWNE", jgdSWNE, diagonal, {{1, 163}, {10, 133}, {300, 64}}, {0, 13, 133}},
        // Width / 255 = 2 and Height / 2 / 255 = 1: band i's upright at x = 2i, its arms at y = i.
        {"jgdUright", jgdUright, nested, {{0, 0}, {21, 255}, {400, 10}}, {0, 10, 10}},
        {"jgdULeft", jgdULeft, nested, {{508, 0}, {488, 255}, {100, 10}}, {0, 10, 10}},
        {"jgdUUp", jgdUUp, nested, {{0, 0}, {255, 488}, {10, 100}}, {0, 10, 10}},
        {"jgdUDown", jgdUDown, nested, {{0, 508}, {255, 21}, {10, 400}}, {0, 10, 10}},
        // Band i's box starts at (i, i); row 12 at x = 100 is the top edge of the last round
        // rectangle that reaches it (ellipses do not), and (12, 12) only band 0's square corner.
        {"jgdRCMix", jgdRCMix, nested, {{12, 12}, {100, 12}, {30, 254}}, {0, 12, 30}},
        {"jgdRCModulo", jgdRCModulo, nested, {{12, 12}, {100, 12}, {30, 254}}, {0, 9, 30}},
        // Width / 4 / 255 = 1: the quarters' rectangles of band i start at i and 509 + i and end
        // short of 510 - i and 1018 - i; the last column is never reached.
        {"jgdQuatro", jgdQuatro, QSize(1020, 1020), {{10, 255}, {520, 255}, {255, 700}, {1019, 255}},
         {10, 11, 191, untouched}},
        {"jgdDuo", jgdDuo, QSize(1020, 510), {{10, 255}, {520, 255}, {255, 100}, {1019, 255}},
         {10, 11, 100, untouched}},
        // Width / 255 = Height / 255 = 2: band i's upright and bar two pixels wide.
        {"jgdLNE", jgdLNE, nested, {{0, 0}, {21, 100}, {300, 488}}, {0, 10, 10}},
        {"jgdLNW", jgdLNW, nested, {{508, 0}, {488, 100}, {100, 488}}, {0, 10, 10}},
        // One row a band: the left half down, the right half up and short of the last column.
        {"jgdUpDown", jgdUpDown, QSize(20, 255), {{5, 0}, {5, 100}, {15, 100}, {15, 253}, {15, 254}, {19, 50}},
         {0, 100, 153, 0, untouched, untouched}},
        {"jgdLeftRight", jgdLeftRight, QSize(255, 20),
         {{0, 5}, {100, 5}, {100, 15}, {253, 15}, {254, 15}, {50, 19}}, {0, 100, 153, 0, untouched, untouched}},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.direction << row.size << row.points << row.greys;
}

void TestJvGradient::bandColoursAtPixels()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<int>, greys);
    const QImage image = Paint(direction, size);
    for (qsizetype k = 0; k < points.size(); ++k) {
        const QPoint p = points[k];
        const TColor expected = greys[k] == untouched ? background : grey(greys[k]);
        const TColor actual = PixelAt(image, p.x(), p.y());
        if (actual != expected)
            testsupport::SaveForInspection(image, QStringLiteral("gradient_%1").arg(int(direction)));
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("pixel (%1,%2): %3 instead of %4")
                                                    .arg(p.x()).arg(p.y())
                                                    .arg(actual, 6, 16, QChar(u'0'))
                                                    .arg(expected, 6, 16, QChar(u'0'))));
    }
}

void TestJvGradient::diagonalsNeverReachTheEnd_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::newRow("jgdNWSE") << jgdNWSE;
    QTest::newRow("jgdNESW") << jgdNESW;
    QTest::newRow("jgdSENW") << jgdSENW;
    QTest::newRow("jgdSWNE") << jgdSWNE;
}

void TestJvGradient::diagonalsNeverReachTheEnd()
{
    QFETCH(TjvFillDirection, direction);
    const QImage image = Paint(direction, QSize(600, 165));
    QCOMPARE(CountColour(image, clWhite), 0);
    QVERIFY(CountColour(image, grey(254)) > 0);
}

void TestJvGradient::equalColoursLookPlain_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    for (int d = 0; d < jvFillDirectionCount; ++d)
        QTest::newRow(QByteArray::number(d).constData()) << TjvFillDirection(d);
}

// Every painted pixel has the one colour; a pen outline (the canvas pen is red) would show.
void TestJvGradient::equalColoursLookPlain()
{
    QFETCH(TjvFillDirection, direction);
    const QSize size(160, 100);
    QImage image = BlankImage(size.width(), size.height(), background);
    {
        TCanvas canvas(&image);
        canvas.Pen().SetColor(RGB(255, 0, 0));
        PaintGradient(canvas, clDefaultFace, clDefaultFace, direction, size.width(), size.height());
    }
    const int plain = CountColour(image, clDefaultFace);
    QVERIFY(plain > size.width() * size.height() / 2);
    QCOMPARE(plain + CountColour(image, background), size.width() * size.height());
}

void TestJvGradient::penLeftSolidInCopyMode_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TColor>("brushAfter");
    const TColor untouchedBrush = RGB(9, 8, 7);
    QTest::newRow("fills without the pen") << jgdUp << QSize(30, 20) << clWhite;
    QTest::newRow("figures with a clear pen") << jgdQuatro << QSize(30, 20) << clWhite;
    QTest::newRow("polygons with a clear pen") << jgdNWSE << QSize(30, 20) << grey(254);
    QTest::newRow("no bands") << jgdHorizCenter << QSize(1, 20) << untouchedBrush;
    QTest::newRow("beyond the last pattern") << TjvFillDirection(jvFillDirectionCount) << QSize(30, 20)
                                             << untouchedBrush;
}

void TestJvGradient::penLeftSolidInCopyMode()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QSize, size);
    QFETCH(TColor, brushAfter);
    QImage image = BlankImage(size.width(), size.height());
    TCanvas canvas(&image);
    canvas.Pen().SetStyle(psDot);
    canvas.Pen().SetMode(pmXor);
    canvas.Pen().SetColor(RGB(1, 2, 3));
    canvas.Pen().SetWidth(4);
    canvas.Brush().SetColor(RGB(9, 8, 7));
    PaintGradient(canvas, clBlack, clWhite, direction, size.width(), size.height());
    QCOMPARE(canvas.Pen().Style(), psSolid);
    QCOMPARE(canvas.Pen().Mode(), pmCopy);
    // Colour and width are the caller's to restore, and stay as they were.
    QCOMPARE(canvas.Pen().Color(), RGB(1, 2, 3));
    QCOMPARE(canvas.Pen().Width(), 4);
    QCOMPARE(canvas.Brush().Color(), brushAfter);
}

void TestJvGradient::nothingToPaint_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::newRow("jgdHorizCenter at width 1") << jgdHorizCenter << QSize(1, 30);
    QTest::newRow("jgdVertCenter at height 1") << jgdVertCenter << QSize(30, 1);
    QTest::newRow("beyond the last pattern") << TjvFillDirection(jvFillDirectionCount) << QSize(30, 30);
}

void TestJvGradient::nothingToPaint()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QSize, size);
    const QImage image = Paint(direction, size);
    QCOMPARE(CountColour(image, background), size.width() * size.height());
}

namespace {

// Untouched pixels with painted ones on both sides, above and below or left and right: the
// rows and columns that two neighbouring bands leave between them.
QStringList GapsBetweenBands(const QImage &image)
{
    const auto painted = [&](int x, int y) { return PixelAt(image, x, y) != background; };
    QStringList gaps;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (painted(x, y))
                continue;
            const bool between = (y > 0 && y + 1 < image.height() && painted(x, y - 1) && painted(x, y + 1))
                                 || (x > 0 && x + 1 < image.width() && painted(x - 1, y) && painted(x + 1, y));
            if (between)
                gaps << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    return gaps;
}

} // namespace

void TestJvGradient::noRowOrColumnLeftBetweenBands_data()
{
    QTest::addColumn<TjvFillDirection>("direction");
    QTest::addColumn<QList<QSize>>("sizes");
    // The shaper's size, where band edges that are whole numbers came out a hair short in
    // real arithmetic and were cut one lower, and every height and many widths around it.
    QList<QSize> sizes;
    for (int h = 1; h <= 80; ++h)
        sizes << QSize(285, h);
    for (int w = 200; w <= 320; ++w)
        sizes << QSize(w, 33);
    QTest::newRow("jgdUpDown") << jgdUpDown << sizes;
    QTest::newRow("jgdLNE") << jgdLNE << sizes;
    QTest::newRow("jgdLNW") << jgdLNW << sizes;
    QTest::newRow("jgdUUp") << jgdUUp << sizes;
}

void TestJvGradient::noRowOrColumnLeftBetweenBands()
{
    QFETCH(TjvFillDirection, direction);
    QFETCH(QList<QSize>, sizes);
    QStringList failed;
    for (const QSize size : sizes) {
        const QImage image = Paint(direction, size);
        const QStringList gaps = GapsBetweenBands(image);
        if (!gaps.isEmpty())
            failed << QStringLiteral("%1 x %2 at %3")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(gaps.mid(0, 4).join(u' '));
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.mid(0, 8).join(QStringLiteral("; "))));
}

QTEST_MAIN(TestJvGradient)
#include "test_jvGradient.moc"
