/*
 * Paints small pictures in known colours, moves them through the canvas's copy, stretch and raster
 * operations, and checks the outcome pixel by pixel. Sources and masks are bitmaps filled through
 * their own canvas. Many targets are plain images with a canvas opened on them in an inner block,
 * so that the canvas is gone before the image is inspected. The canvas's font and brush colours
 * count as input: pattern operations read the brush, and a monochrome source is coloured from
 * both. Each test builds its own bitmaps, so no state passes from one to the next.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QtTest>
#include <functional>

using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::PixelAt;

namespace {

constexpr TColor red = RGB(255, 0, 0);
constexpr TColor blue = RGB(0, 0, 255);
// The brush of the canvas that a transfer draws on.
constexpr TColor brushColour = RGB(0x33, 0x66, 0x99);

// A picture whose every pixel differs: a gradient over both axes.
void PaintGradient(TCanvas &canvas, int width, int height)
{
    // Red depends on x alone and green on y alone, so no two pixels match and a shifted or swapped
    // copy shows up. The channels stay within 0 to 255 while x is at most 11 and y at most 13; a
    // larger picture needs smaller factors.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.SetPixel(x, y, RGB(20 + 20 * x, 200 - 15 * y, 7 * (x + y)));
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot it is named after, which then runs once per row, so the two names must be
// kept in step.
class TestBitmap : public QObject {
    Q_OBJECT
private slots:
    void newBitmapIsWhite_data();
    void newBitmapIsWhite();
    void canvasOutlivesResize();
    void monochromeHoldsBlackAndWhite();
    void textOnMonochromeMask();
    void rasterOps_data();
    void rasterOps();
    void monochromeSourceUsesTextAndBackground();
    void maskedPictureSequence_data();
    void maskedPictureSequence();
    void transparentColourLeavesDestination();
    void stretchDrawScales();
    void copyRectBetweenCanvases();
    void copyWithinOneBitmap();
    void devicePixelRatio();
};

void TestBitmap::newBitmapIsWhite_data()
{
    QTest::addColumn<bool>("monochrome");
    QTest::newRow("colour") << false;
    QTest::newRow("monochrome") << true;
}

// Runs the same checks for both pixel formats. The image is converted to RGB32 before counting so
// that one count serves both; all 7 x 5 = 35 pixels must be white.
void TestBitmap::newBitmapIsWhite()
{
    QFETCH(bool, monochrome);
    TBitmap bitmap(7, 5, monochrome);
    QCOMPARE(bitmap.Width(), 7);
    QCOMPARE(bitmap.Height(), 5);
    QCOMPARE(bitmap.Monochrome(), monochrome);
    QCOMPARE(bitmap.Image().format(), monochrome ? QImage::Format_Mono : QImage::Format_RGB32);
    QCOMPARE(CountColour(bitmap.Image().convertToFormat(QImage::Format_RGB32), clWhite), 35);
    QVERIFY(!bitmap.Empty());
    QVERIFY(TBitmap().Empty());
    // One zero dimension is enough to make a bitmap empty.
    QVERIFY(TBitmap(0, 5).Empty());
}

// Callers may keep a reference to the canvas while the bitmap changes size. The canvas is taken
// here while the bitmap has no pixels at all, and both its address and its brush must survive
// every resize.
void TestBitmap::canvasOutlivesResize()
{
    TBitmap bitmap;
    TCanvas &canvas = bitmap.Canvas();
    canvas.Brush().SetColor(red);
    bitmap.SetWidth(6);
    bitmap.SetHeight(4);
    QCOMPARE(&bitmap.Canvas(), &canvas);
    QCOMPARE(canvas.Brush().Color(), red);
    // Right and bottom edges are exclusive: 3 columns by 4 rows give the 12 red pixels counted
    // next.
    canvas.FillRect(Rect(0, 0, 3, 4));
    QCOMPARE(CountColour(bitmap.Image(), red), 12);
    bitmap.SetSize(8, 8); // a new size starts white again
    QCOMPARE(CountColour(bitmap.Image(), clWhite), 64);
    // The brush is not set again, so this also shows that the old reference paints into the new
    // pixels with its earlier colour.
    canvas.FillRect(Rect(0, 0, 8, 8));
    QCOMPARE(CountColour(bitmap.Image(), red), 64);
}

// A colour painted on a monochrome bitmap turns into the nearer of black and white, and the bitmap
// keeps its one-bit format.
void TestBitmap::monochromeHoldsBlackAndWhite()
{
    TBitmap mask(6, 2, true);
    TCanvas &canvas = mask.Canvas();
    canvas.Brush().SetColor(clBlack);
    canvas.FillRect(Rect(0, 0, 2, 2));
    canvas.Brush().SetColor(RGB(30, 20, 40)); // dark: black
    canvas.FillRect(Rect(2, 0, 4, 1));
    canvas.Brush().SetColor(RGB(230, 240, 220)); // light: white
    canvas.FillRect(Rect(4, 0, 6, 1));
    QCOMPARE(canvas.Pixel(0, 0), clBlack);
    QCOMPARE(canvas.Pixel(3, 0), clBlack);
    QCOMPARE(canvas.Pixel(5, 0), clWhite);
    // The dark rectangle ends before row 1, so this pixel still has the white it was created with.
    QCOMPARE(canvas.Pixel(3, 1), clWhite);
    QCOMPARE(mask.Image().format(), QImage::Format_Mono);
}

void TestBitmap::textOnMonochromeMask()
{
    TBitmap mask(40, 20, true);
    TCanvas &canvas = mask.Canvas();
    canvas.Font().SetColor(clBlack);
    canvas.Font().SetHeight(-14);
    canvas.SetBkMode(bkTransparent);
    canvas.TextOut(0, 0, QStringLiteral("Ab"));
    const QImage pixels = mask.Image().convertToFormat(QImage::Format_RGB32);
    const int black = CountColour(pixels, clBlack);
    QVERIFY(black > 10);
    // Black and white together must make up all 800 pixels, so no smoothed grey edge may appear in
    // a mask.
    QCOMPARE(black + CountColour(pixels, clWhite), 40 * 20);
    // The same black count inside the measured text box means that no part of a letter falls
    // outside TextWidth and TextHeight.
    QCOMPARE(CountColour(pixels, clBlack, QRect(0, 0, canvas.TextWidth(QStringLiteral("Ab")), canvas.TextHeight(QStringLiteral("Ab")))), black);
}

void TestBitmap::rasterOps_data()
{
    QTest::addColumn<int>("rop");
    QTest::addColumn<TColor>("source");
    QTest::addColumn<TColor>("dest");
    QTest::addColumn<TColor>("result");
    // The two colours are chosen so that the channels tell the operations apart. For invert, F0
    // xor 0F is FF, 3C xor 3C is 00 and 55 xor FF is AA; "and" gives 00, 3C, 55 and "paint" gives
    // FF, 3C, FF.
    const TColor s = RGB(0xF0, 0x3C, 0x55);
    const TColor d = RGB(0x0F, 0x3C, 0xFF);
    QTest::newRow("copy") << int(SRCCOPY) << s << d << s;
    QTest::newRow("invert") << int(SRCINVERT) << s << d << RGB(0xFF, 0x00, 0xAA);
    QTest::newRow("and") << int(SRCAND) << s << d << RGB(0x00, 0x3C, 0x55);
    QTest::newRow("paint") << int(SRCPAINT) << s << d << RGB(0xFF, 0x3C, 0xFF);
    QTest::newRow("and with white keeps") << int(SRCAND) << clWhite << d << d;
    QTest::newRow("and with black clears") << int(SRCAND) << clBlack << d << clBlack;
    QTest::newRow("invert with black keeps") << int(SRCINVERT) << clBlack << d << d;
    // The operations that read no source: the canvas's brush is brushColour.
    QTest::newRow("blackness") << int(BLACKNESS) << s << d << clBlack;
    QTest::newRow("whiteness") << int(WHITENESS) << s << d << clWhite;
    QTest::newRow("pattern copy") << int(PATCOPY) << s << d << brushColour;
    // The brush 33 66 99 xor the destination 0F 3C FF gives 3C 5A 66; the source plays no part.
    QTest::newRow("pattern invert") << int(PATINVERT) << s << d << RGB(0x3C, 0x5A, 0x66);
    QTest::newRow("destination invert") << int(DSTINVERT) << s << d << RGB(0xF0, 0xC3, 0x00);
    QTest::newRow("destination kept") << int(DSTCOPY) << s << d << d;
}

void TestBitmap::rasterOps()
{
    QFETCH(int, rop);
    QFETCH(TColor, source);
    QFETCH(TColor, dest);
    QFETCH(TColor, result);
    // The source has one colour throughout, so it does not matter which of its pixels a transfer
    // picks, and the 3 x 3 bitmap squeezed into 2 x 2 must match the plain block copy.
    TBitmap bitmap(3, 3);
    bitmap.Canvas().Brush().SetColor(source);
    bitmap.Canvas().FillRect(Rect(0, 0, 3, 3));
    // A block transfer and a stretched one give the same pixels.
    const std::function<void(TCanvas &)> transfers[] = {
        [&](TCanvas &canvas) { canvas.BitBlt(1, 1, 2, 2, bitmap, 1, 1, TRasterOp(rop)); },
        [&](TCanvas &canvas) { canvas.StretchDraw(Rect(1, 1, 3, 3), bitmap, TRasterOp(rop)); },
    };
    for (const auto &transfer : transfers) {
        QImage image = BlankImage(5, 5, dest);
        {
            TCanvas canvas(&image);
            canvas.Brush().SetColor(brushColour);
            transfer(canvas);
        }
        QCOMPARE(CountColour(image, result, QRect(1, 1, 2, 2)), 4);
        // Of 25 pixels, the 21 outside the block must keep the destination colour. Matches inside
        // the block are subtracted because some operations, such as DSTCOPY, leave that colour
        // there too.
        QCOMPARE(CountColour(image, dest) - CountColour(image, dest, QRect(1, 1, 2, 2)), 21);
    }
}

// A one-bit source has no colours of its own in a transfer to a colour surface: the target canvas
// supplies them.
void TestBitmap::monochromeSourceUsesTextAndBackground()
{
    TBitmap mask(4, 1, true);
    mask.Canvas().Brush().SetColor(clBlack);
    mask.Canvas().FillRect(Rect(0, 0, 2, 1));
    QImage image = BlankImage(4, 1);
    {
        TCanvas canvas(&image);
        canvas.Font().SetColor(red);   // the text colour: black source pixels
        canvas.Brush().SetColor(blue); // the background colour: white source pixels
        canvas.BitBlt(0, 0, 4, 1, mask, 0, 0, SRCCOPY);
    }
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({"RRBB"}), (QMap<QChar, TColor>{{u'R', red}, {u'B', blue}}));
}

void TestBitmap::maskedPictureSequence_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("picture") << true;
    QTest::newRow("empty picture") << false;
}

// Fills letter shapes with a picture by xor, and, xor. Outside the glyphs the two xors cancel;
// inside, the mask clears the pixel to 0 and the second xor leaves the picture. Pixel (0, 0)
// starts as 9, 99, 199 and the picture there is 20, 200, 0: the first xor gives 29, 171, 199, the
// white mask keeps it, and the second restores 9, 99, 199.
void TestBitmap::maskedPictureSequence()
{
    QFETCH(bool, withPicture);
    constexpr int w = 8, h = 6;
    // The canvas under the letters: a pattern of its own.
    TBitmap work(w, h);
    PaintGradient(work.Canvas(), w, h);
    work.Canvas().Brush().SetColor(RGB(9, 99, 199));
    work.Canvas().FillRect(Rect(0, 0, 3, 2));
    // A copy taken before the sequence, since work itself is overwritten.
    QImage original = work.Image().copy();
    // The "glyphs": black on white.
    TBitmap mask(w, h, true);
    mask.Canvas().Brush().SetColor(clBlack);
    mask.Canvas().FillRect(Rect(2, 1, 6, 5));
    // The picture, half the size: stretched to the text box.
    TBitmap picture(withPicture ? w / 2 : 0, withPicture ? h / 2 : 0);
    if (withPicture)
        PaintGradient(picture.Canvas(), w / 2, h / 2);

    TCanvas &canvas = work.Canvas();
    // Black text and white background turn the mask into all-zero and all-one pixels for SRCAND.
    // Other colours would tint the result.
    canvas.Font().SetColor(clBlack);
    canvas.Brush().SetColor(clWhite);
    canvas.StretchDraw(Rect(0, 0, w, h), picture, SRCINVERT);
    canvas.BitBlt(0, 0, w, h, mask, 0, 0, SRCAND);
    canvas.StretchDraw(Rect(0, 0, w, h), picture, SRCINVERT);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool glyph = x >= 2 && x < 6 && y >= 1 && y < 5;
            // The picture is stretched to twice its size, so x / 2 and y / 2 find its source
            // pixel: (5, 4) comes from (2, 2). An empty picture draws nothing, which leaves the
            // glyphs black from the mask step.
            const TColor expected = !glyph ? PixelAt(original, x, y)
                : withPicture              ? PixelAt(picture.Image(), x / 2, y / 2)
                                           : clBlack;
            QCOMPARE(canvas.Pixel(x, y), expected);
        }
}

// With the flag set, Draw skips the bitmap's white pixels. The match is exact: 254, 255, 255 is
// drawn although it differs from white by one step.
void TestBitmap::transparentColourLeavesDestination()
{
    TBitmap caption(4, 2);
    TCanvas &source = caption.Canvas();
    source.SetPixel(0, 0, red);
    source.SetPixel(1, 0, RGB(254, 255, 255)); // nearly white still shows
    source.SetPixel(2, 1, clBlack);
    caption.SetTransparent(true);
    QImage image = BlankImage(6, 3, blue);
    {
        TCanvas canvas(&image);
        canvas.Draw(1, 1, caption);
    }
    const QMap<QChar, TColor> legend{{u'B', blue}, {u'R', red}, {u'n', RGB(254, 255, 255)}, {u'#', clBlack}};
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({"BBBBBB", "BRnBBB", "BBB#BB"}), legend);

    // Any colour can be the transparent one; without the flag Draw copies everything.
    QImage second = BlankImage(4, 2, blue);
    {
        TCanvas canvas(&second);
        // The colour passed here replaces white for this call: the red pixel is skipped and the
        // white ones are copied.
        canvas.DrawTransparent(0, 0, caption, red);
        QCOMPARE(canvas.Pixel(0, 0), blue);
        QCOMPARE(canvas.Pixel(1, 1), clWhite);
        caption.SetTransparent(false);
        canvas.Draw(0, 0, caption);
        QCOMPARE(canvas.Pixel(0, 0), red);
    }
}

void TestBitmap::stretchDrawScales()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    picture.setPixel(0, 1, qRgb(0, 0, 0));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    QImage image = BlankImage(10, 10, RGB(0, 255, 0));
    {
        TCanvas canvas(&image);
        canvas.StretchDraw(Rect(1, 1, 9, 9), picture);
    }
    // Each source pixel becomes a 4 x 4 block of its exact colour, so stretching must not blend
    // neighbours. The 36 green pixels counted last are the untouched border.
    QCOMPARE(CountColour(image, red, QRect(1, 1, 4, 4)), 16);
    QCOMPARE(CountColour(image, blue, QRect(5, 1, 4, 4)), 16);
    QCOMPARE(CountColour(image, clBlack, QRect(1, 5, 4, 4)), 16);
    QCOMPARE(CountColour(image, clWhite, QRect(5, 5, 4, 4)), 16);
    QCOMPARE(CountColour(image, RGB(0, 255, 0)), 100 - 64);
}

// Copies once at equal size and once from a 2 x 2 area into 4 x 4, where each source pixel covers
// two by two: (4, 0) shows source (2, 2) and (7, 3) shows source (3, 3).
void TestBitmap::copyRectBetweenCanvases()
{
    TBitmap source(4, 4);
    PaintGradient(source.Canvas(), 4, 4);
    TBitmap dest(8, 4);
    dest.Canvas().CopyRect(Rect(0, 0, 4, 4), source.Canvas(), Rect(0, 0, 4, 4));
    dest.Canvas().CopyRect(Rect(4, 0, 8, 4), source.Canvas(), Rect(2, 2, 4, 4)); // stretched 2x
    QCOMPARE(dest.Canvas().Pixel(3, 2), source.Canvas().Pixel(3, 2));
    QCOMPARE(dest.Canvas().Pixel(4, 0), source.Canvas().Pixel(2, 2));
    QCOMPARE(dest.Canvas().Pixel(7, 3), source.Canvas().Pixel(3, 3));
}

void TestBitmap::copyWithinOneBitmap()
{
    TBitmap bitmap(6, 1);
    TCanvas &canvas = bitmap.Canvas();
    PaintGradient(canvas, 6, 1);
    // Saved first, because the copy overwrites two of these three pixels. The reds 20, 40, 60, 80
    // must become 20, 20, 40, 60; copying in place from left to right would repeat 20 across all
    // of them.
    const TColor first = canvas.Pixel(0, 0), second = canvas.Pixel(1, 0), third = canvas.Pixel(2, 0);
    canvas.BitBlt(1, 0, 3, 1, canvas, 0, 0); // overlapping: reads the pixels as they were
    QCOMPARE(canvas.Pixel(1, 0), first);
    QCOMPARE(canvas.Pixel(2, 0), second);
    QCOMPARE(canvas.Pixel(3, 0), third);
}

// Sizes and drawing coordinates are logical, while Image() holds device pixels. At ratio 2, 5 x 4
// becomes 10 x 8, and the unit square at (1, 1) covers the 2 x 2 device pixels from (2, 2).
void TestBitmap::devicePixelRatio()
{
    TBitmap bitmap(5, 4, false, 2.0);
    QCOMPARE(bitmap.Width(), 5);
    QCOMPARE(bitmap.Image().size(), QSize(10, 8));
    bitmap.Canvas().Brush().SetColor(red);
    bitmap.Canvas().FillRect(Rect(1, 1, 2, 2));
    QCOMPARE(CountColour(bitmap.Image(), red), 4);
    QCOMPARE(CountColour(bitmap.Image(), red, QRect(2, 2, 2, 2)), 4);
    QCOMPARE(bitmap.Canvas().Pixel(1, 1), red);
    // Drawn onto a surface of the same ratio, pixel for pixel.
    QImage screen(12, 10, QImage::Format_RGB32);
    screen.fill(Qt::white);
    // Set before the canvas is opened, so that both surfaces have the same scale and the red
    // square stays 2 x 2.
    screen.setDevicePixelRatio(2.0);
    {
        TCanvas canvas(&screen);
        canvas.Draw(0, 0, bitmap);
    }
    QCOMPARE(CountColour(screen, red), 4);
    QCOMPARE(CountColour(screen, red, QRect(2, 2, 2, 2)), 4);
}

// Provides the application object that Qt's text drawing needs.
QTEST_MAIN(TestBitmap)
#include "test_Bitmap.moc"
