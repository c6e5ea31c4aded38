/*
 * Checks the bevel drawing pixel by pixel against a second picture built from plain loops. A test
 * fills a small image, paints on it through a TCanvas, then reads back the pixels, the rectangle
 * that DrawBevelFrame moves inward, or the brush. A hand-drawn map and the four strips of a single
 * ring back up the loops, so an error shared by loops and drawing code has less chance to pass.
 */
#include "platform/graphics/Bevel.h"
#include "platform/graphics/Canvas.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QtTest>

using namespace platform;
using testsupport::BlankImage;
using testsupport::PixelAt;

Q_DECLARE_METATYPE(platform::TRect)

namespace {

constexpr TColor light = RGB(250, 240, 10);
constexpr TColor dark = RGB(20, 30, 140);
constexpr TColor ground = RGB(90, 160, 90);

// The frame's pixels written out ring by ring, straight from the rule: ring i has bounds
// L = left + i, T = top + i, X = right - 1 - i, Y = bottom - 1 - i; the left column
// (y = T..Y-1) and top row (x = L..X-1) take the top-left colour, the right column
// (y = T..Y) and bottom row (x = L..X) the bottom-right colour.
QImage ExpectedFrame(QSize size, const TRect &r, int width)
{
    QImage image = BlankImage(size.width(), size.height(), ground);
    const auto put = [&image](int x, int y, TColor c) {
        if (image.rect().contains(x, y))
            image.setPixel(x, y, ToQColor(c).rgb());
    };
    // A width of zero or less runs no pass and leaves plain ground. A ring whose sides have
    // crossed adds nothing either: for Rect(3, 3, 9, 8), ring 3 has l = 6, x = 5, t = 6, y = 4, so
    // its loops are empty.
    for (int i = 0; i < width; ++i) {
        const int l = r.Left + i, t = r.Top + i, x = r.Right - 1 - i, y = r.Bottom - 1 - i;
        for (int row = t; row <= y - 1; ++row)
            put(l, row, light);
        for (int col = l; col <= x - 1; ++col)
            put(col, t, light);
        // The dark loops must come last. In a ring one pixel high the top and bottom rows are the
        // same row, and dark has to win there.
        for (int row = t; row <= y; ++row)
            put(x, row, dark);
        for (int col = l; col <= x; ++col)
            put(col, y, dark);
    }
    return image;
}

} // namespace

class TestCanvasBevel : public QObject {
    Q_OBJECT
private slots:
    void ringsMatchRule_data();
    void ringsMatchRule();
    void cornerPixels();
    void ringGeometry();
    void leavesCanvasStateAlone();
};

void TestCanvasBevel::ringsMatchRule_data()
{
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<int>("width");
    QTest::newRow("width 0") << Rect(1, 1, 19, 15) << 0;
    QTest::newRow("width 1") << Rect(1, 1, 19, 15) << 1;
    QTest::newRow("width 3") << Rect(1, 1, 19, 15) << 3;
    QTest::newRow("width 7") << Rect(1, 1, 19, 15) << 7;
    QTest::newRow("negative width") << Rect(1, 1, 19, 15) << -2;
    QTest::newRow("rings meet in the middle") << Rect(2, 2, 16, 10) << 4;
    QTest::newRow("wider than the rectangle") << Rect(3, 3, 9, 8) << 7;
}

void TestCanvasBevel::ringsMatchRule()
{
    QFETCH(TRect, rect);
    QFETCH(int, width);
    const QSize size(20, 16);
    QImage image = BlankImage(size.width(), size.height(), ground);
    // DrawBevelFrame changes the rectangle it is given, so it gets a copy and the fetched one
    // stays intact for the expected picture.
    TRect r = rect;
    {
        TCanvas canvas(&image);
        DrawBevelFrame(canvas, r, light, dark, width);
    }
    const QImage expected = ExpectedFrame(size, rect, width);
    if (image != expected) {
        testsupport::SaveForInspection(image, QStringLiteral("bevel-actual-%1").arg(QTest::currentDataTag()));
        testsupport::SaveForInspection(expected, QStringLiteral("bevel-expected-%1").arg(QTest::currentDataTag()));
    }
    QCOMPARE(image, expected);
    TRect inset = rect;
    if (width > 0)
        inset.Inset(width);
    QCOMPARE(r, inset);
}

void TestCanvasBevel::cornerPixels()
{
    QImage image = BlankImage(8, 7, ground);
    TRect r = Rect(1, 1, 7, 6);
    {
        TCanvas canvas(&image);
        DrawBevelFrame(canvas, r, light, dark, 2);
    }
    // Each ring's top-right and bottom-left corners take the bottom-right colour.
    const QMap<QChar, TColor> legend{{u'L', light}, {u'D', dark}, {u'.', ground}};
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"........", ".LLLLLD.", ".LLLLDD.", ".LL..DD.", ".LDDDDD.", ".DDDDDD.",
                                     "........"}),
                        legend);
    QCOMPARE(r, Rect(3, 3, 5, 4));
}

void TestCanvasBevel::ringGeometry()
{
    // Here L = 11, T = 21, X = 28 and Y = 24. Right and bottom bounds are exclusive, so the left
    // strip ends at 24 and stops above the bottom row, while the right strip runs to 25 and takes
    // in the corner.
    const TBevelRing ring = BevelRing(Rect(10, 20, 30, 26), 1);
    QCOMPARE(ring.Left, Rect(11, 21, 12, 24));
    QCOMPARE(ring.Top, Rect(11, 21, 28, 22));
    QCOMPARE(ring.Right, Rect(28, 21, 29, 25));
    QCOMPARE(ring.Bottom, Rect(11, 24, 29, 25));
}

void TestCanvasBevel::leavesCanvasStateAlone()
{
    QImage image = BlankImage(6, 6);
    TCanvas canvas(&image);
    canvas.Brush().SetColor(ground);
    canvas.Brush().SetStyle(bsCross);
    TRect r = Rect(0, 0, 6, 6);
    DrawBevelFrame(canvas, r, light, dark, 1);
    QCOMPARE(canvas.Brush().Color(), ground);
    QCOMPARE(canvas.Brush().Style(), bsCross);
}

QTEST_MAIN(TestCanvasBevel)
#include "test_CanvasBevel.moc"
