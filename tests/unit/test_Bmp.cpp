/*
 * Feeds bitmap files to DecodeBmp and checks either the decoded pixels or the error text. The
 * input comes from fixture files on disk and from TTestDib, which assembles a file from header
 * fields, palette and rows, so that a test can vary one detail. Expected pictures are written as
 * rows of letters that kLegend turns into colours. For refusals, a good file is patched, built
 * wrongly or cut short, and DecodeError picks up the message.
 */
#include "platform/pictures/raster/BmpImage.h"
#include "platform/core/Error.h"
#include "support/ErrorMessage.h"
#include "support/Pixels.h"

#include "PictureFixtures.h"

#include <QtTest>

using namespace platform;
using namespace picturetest;

namespace {

// The greys differ because they test how short channels widen to 8 bits: 16 of 31 becomes 132, 32
// of 63 becomes 130, and 128 is stored in full.
const QMap<QChar, TColor> kLegend{
    {'R', RGB(255, 0, 0)},   {'G', RGB(0, 255, 0)},     {'B', RGB(0, 0, 255)},   {'W', RGB(255, 255, 255)},
    {'K', RGB(0, 0, 0)},     {'Y', RGB(255, 255, 0)},   {'C', RGB(0, 255, 255)}, {'M', RGB(255, 0, 255)},
    {'g', RGB(132, 132, 132)}, {'q', RGB(132, 130, 132)}, {'h', RGB(128, 128, 128)},
};

// The one picture that the grid fixtures hold in different encodings. Its eight pixels all differ,
// so a flipped row or swapped channel is noticed.
const QStringList kGrid{"RGBW", "KYCM"};

QString DecodeError(const QByteArray &data) { return testsupport::ErrorMessageOf([&] { DecodeBmp(data); }); }

// 2 x 2, 8 bits, palette red/lime/blue/white, stored at the usual places.
TTestDib SmallPalette()
{
    TTestDib dib;
    dib.Width = 2;
    dib.Height = 2;
    dib.UsedColours = 4;
    dib.Palette = {kRed, kLime, kBlue, kWhite};
    // Rows are listed from the top, whatever order the file stores them in.
    dib.Rows = {{0, 1}, {2, 3}};
    return dib;
}

// Builds a run-length file from raw code bytes, so tests can write broken streams. The bit count
// selects the compression code, 1 for 8 bits and 2 for 4 bits. Pixels that a stream skips take
// palette entry 0, white here.
TTestDib Rle(quint16 bitCount, const QByteArray &bits, int width = 4, int height = 2)
{
    TTestDib dib;
    dib.Width = width;
    dib.Height = height;
    dib.BitCount = bitCount;
    dib.Compression = bitCount == 8 ? 1 : 2;
    dib.UsedColours = 4;
    dib.Palette = {kWhite, kRed, kLime, kBlue};
    dib.Bits = bits;
    return dib;
}

} // namespace

class TestBmp : public QObject {
    Q_OBJECT
private slots:
    void decodesFixtures_data();
    void decodesFixtures();
    void decodesBuiltBitmaps_data();
    void decodesBuiltBitmaps();
    void rejectsDamage_data();
    void rejectsDamage();
    void rejectsTruncation_data();
    void rejectsTruncation();
};

void TestBmp::decodesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("map");
    QTest::newRow("1 bit") << "checker-mono.bmp" << QStringList{"KWKW", "WKWK"};
    QTest::newRow("4 bits") << "grid-pal4.bmp" << kGrid;
    QTest::newRow("8 bits RLE") << "grid-rle8.bmp" << kGrid;
    QTest::newRow("24 bits") << "grid-rgb24.bmp" << kGrid;
    QTest::newRow("24 bits, V5 header") << "grid-rgb24-v5.bmp" << kGrid;
    QTest::newRow("32 bits, bit fields, V5 header") << "grid-argb32-v5.bmp" << kGrid;
    QTest::newRow("core header, 24 bits") << "grid-core24.bmp" << kGrid;
    QTest::newRow("core header, 8 bits") << "grid-core8.bmp" << kGrid;
}

void TestBmp::decodesFixtures()
{
    QFETCH(QString, file);
    QFETCH(QStringList, map);
    const QImage image = DecodeBmp(ReadFixture(file));
    // The result has one format whatever the depth of the file.
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(map[0].size(), map.size()));
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), map, kLegend);
}

void TestBmp::decodesBuiltBitmaps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("map");

    // One builder is altered from row to row. File() gives each table row its own bytes, and
    // fields not set again keep their last value, such as the 3 x 2 size; assigning TTestDib()
    // resets them. Three one-bit pixels use 3 bits of a row padded to 4 bytes.
    TTestDib dib;
    dib.Width = 3;
    dib.Height = 2;
    dib.BitCount = 1;
    dib.Palette = {kBlack, kWhite};
    dib.Rows = {{1, 0, 1}, {0, 1, 1}};
    QTest::newRow("1 bit, padded rows") << dib.File() << QStringList{"WKW", "KWW"};

    dib.BitCount = 4;
    dib.UsedColours = 4;
    dib.Palette = {kBlack, kRed, kLime, kBlue};
    dib.Rows = {{1, 2, 3}, {3, 0, 1}};
    QTest::newRow("4 bits") << dib.File() << QStringList{"RGB", "BKR"};

    dib.BitCount = 8;
    dib.UsedColours = 2;
    dib.Palette = {kRed, kLime};
    // Index 5 has no entry in the palette of two, yet the file is accepted and the pixel is black.
    dib.Rows = {{0, 1, 5}, {1, 0, 0}};
    QTest::newRow("8 bits, index beyond a short palette is black") << dib.File() << QStringList{"RGK", "GRR"};

    dib = SmallPalette();
    // A negative height means that the file stores the top row first; the picture must come out
    // the same way up.
    dib.Height = -2;
    QTest::newRow("top-down") << dib.File() << QStringList{"RG", "BW"};

    dib = TTestDib();
    dib.Width = 3;
    dib.Height = 2;
    dib.BitCount = 16;
    // 0x4210 holds 16 in each of its 5-bit channels, hence the grey 132.
    dib.Rows = {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x4210, 0x0000}};
    QTest::newRow("16 bits, 5-5-5") << dib.File() << QStringList{"RGB", "WgK"};

    dib.Compression = 3;
    dib.Masks = {0xF800, 0x07E0, 0x001F};
    // Green has 6 bits here, so 0x8410 splits into 16, 32, 16 and gives 132, 130, 132.
    dib.Rows = {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x8410, 0x0000}};
    QTest::newRow("16 bits, 5-6-5 masks after the header") << dib.File() << QStringList{"RGB", "WqK"};

    dib = TTestDib();
    dib.Width = 2;
    dib.Height = 2;
    dib.BitCount = 32;
    dib.Rows = {{0x00FF0000, 0x1200FF00}, {0x000000FF, 0xFF808080}};
    QTest::newRow("32 bits, fourth byte ignored") << dib.File() << QStringList{"RG", "Bh"};

    dib.HeaderSize = 108;
    dib.Compression = 3;
    // Red sits in the lowest byte here, so a decoder that ignored the masks would swap red and
    // blue. The fourth mask covers alpha, but pixels with 0 there still show their colour.
    dib.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    dib.Rows = {{0x000000FF, 0x0000FF00}, {0x00FF0000, 0x00808080}};
    QTest::newRow("32 bits, V4 header with its own masks") << dib.File() << QStringList{"RG", "Bh"};

    // Bottom row: 2 red, 1 lime, end of line; top row: delta right 1, literal blue, end of bitmap.
    QTest::newRow("RLE8: runs, delta, literal, unreached pixels palette 0")
        << Rle(8, QByteArray::fromHex("0201 0102 0000 0002 0100 0003 030303 00 0001")).File()
        << QStringList{"WBBB", "RRGW"};
    // 03 12 writes three pixels alternating 1, 2, 1: red, lime, red. In the top row 00 03
    // announces three literal nibbles, 3, 2, 1, and the spare nibble is dropped.
    QTest::newRow("RLE4: alternating nibbles, odd literal")
        << Rle(4, QByteArray::fromHex("0312 0000 0003 3210 0001")).File() << QStringList{"BGRW", "RGRW"};
    // A run of 9 in a row of 4 fills that row, and the surplus does not spill into the next.
    QTest::newRow("RLE8: run beyond the right edge is cut")
        << Rle(8, QByteArray::fromHex("0902 0000 0403 0001")).File() << QStringList{"BBBB", "GGGG"};
    // The end-of-line code after the top row is enough to finish the picture.
    QTest::newRow("RLE8: last row complete without end of bitmap")
        << Rle(8, QByteArray::fromHex("0401 0000 0402 0000")).File() << QStringList{"GGGG", "RRRR"};
}

void TestBmp::decodesBuiltBitmaps()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, map);
    const QImage image = DecodeBmp(file);
    QCOMPARE(image.size(), QSize(map[0].size(), map.size()));
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), map, kLegend);
}

void TestBmp::rejectsDamage_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = SmallPalette().File();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong magic") << QByteArray("BN").append(good.mid(2));
    QTest::newRow("a JPEG") << ReadFixture("quads.jpg");

    // Overwrites four bytes in a copy of the base. Passing the base in lets calls be nested to
    // change width (offset 18) and height (offset 22) together.
    auto patched = [&](qsizetype offset, quint32 value, const QByteArray &base) {
        QByteArray data = base;
        PutU32(data, offset, value);
        return data;
    };
    // The planes and bit count fields are two bytes each and adjoin, so a four-byte write at 26
    // would change both.
    auto patched16 = [&](qsizetype offset, quint16 value) {
        QByteArray data = good;
        qToLittleEndian(value, data.data() + offset);
        return data;
    };
    QTest::newRow("header size 0") << patched(14, 0, good);
    // One byte less than the 40-byte header.
    QTest::newRow("header size 39") << patched(14, 39, good);
    QTest::newRow("header size past the end") << patched(14, 0xFFFFFFF0, good);
    QTest::newRow("width 0") << patched(18, 0, good);
    QTest::newRow("negative width") << patched(18, quint32(-2), good);
    QTest::newRow("height 0") << patched(22, 0, good);
    // This is -2147483648, whose positive counterpart does not fit in 32 bits, so it cannot simply
    // be negated as a top-down height.
    QTest::newRow("lowest height") << patched(22, 0x80000000, good);
    QTest::newRow("huge width and height") << patched(22, 0x7FFFFFFF, patched(18, 0x7FFFFFFF, good));
    // The product is 2 to the power 32, which wraps to 0 in 32-bit arithmetic and would slip past
    // a limit checked that way.
    QTest::newRow("65536 x 65536 is over the limit") << patched(22, 65536, patched(18, 65536, good));
    // A plausible size, but it needs 16777216 bytes of pixels and the file has two short rows.
    QTest::newRow("within the limit but no pixels") << patched(22, 4096, patched(18, 4096, good));
    QTest::newRow("planes 2") << patched16(26, 2);
    QTest::newRow("7 bits per pixel") << patched16(28, 7);
    QTest::newRow("0 bits per pixel") << patched16(28, 0);
    QTest::newRow("huge bit count") << patched16(28, 0xFFFF);
    QTest::newRow("compression 4") << patched(30, 4, good);
    // Writing 0x18 to the low byte of the bit count makes it 24, a depth that run-length coding
    // does not cover.
    QTest::newRow("RLE8 on 24 bits") << patched(30, 1, good).replace(28, 1, "\x18");
    QTest::newRow("palette of 257 for 8 bits") << patched(46, 257, good);
    QTest::newRow("palette count overflow") << patched(46, 0xFFFFFFFF, good);
    // 256 is a legal count for 8 bits, but its 1024 bytes are more than the file holds.
    QTest::newRow("palette beyond the file") << patched(46, 256, good);
    // The palette starts at 54, after the file header and info header, so 58 points to its second
    // entry.
    QTest::newRow("pixel offset inside the palette") << patched(10, 14 + 40 + 4, good);
    QTest::newRow("pixel offset past the end") << patched(10, 0xFFFFFFFF, good);

    TTestDib dib = SmallPalette();
    dib.Height = -2;
    dib.Compression = 1;
    // The stream itself is complete, two full rows and an end code, so the negative height is the
    // sole reason for refusal.
    dib.Bits = QByteArray::fromHex("0200 0000 0201 0001");
    QTest::newRow("RLE top-down") << dib.File();

    dib = TTestDib();
    dib.Width = 2;
    dib.Height = 2;
    dib.BitCount = 16;
    dib.Compression = 3;
    // 0xF00F has set bits at both ends and none between, so it describes no single channel.
    dib.Masks = {0xF00F, 0x00F0, 0x0F00};
    dib.Rows = {{0, 0}, {0, 0}};
    QTest::newRow("mask with a gap") << dib.File();
    // Two masks where three are needed, with no rows behind them that could be read as the third.
    dib.Masks = {0xF800, 0x07E0};
    dib.Rows.clear();
    QTest::newRow("masks cut short") << dib.File();

    // Both rows are full, but neither an end-of-line nor an end-of-bitmap code follows the last
    // one, unlike the accepted case in decodesBuiltBitmaps_data.
    QTest::newRow("RLE8 without end of bitmap") << Rle(8, QByteArray::fromHex("0401 0000 0402")).File();
    // 00 10 promises 16 literal indices and two follow.
    QTest::newRow("RLE8 literal past the end") << Rle(8, QByteArray::fromHex("0401 0000 0010 0102")).File();
    QTest::newRow("RLE8 delta past the end") << Rle(8, QByteArray::fromHex("0401 0000 0002 01")).File();
    // Nine nibbles need five bytes and two are present.
    QTest::newRow("RLE4 literal past the end") << Rle(4, QByteArray::fromHex("0412 0000 0009 1234")).File();
    QTest::newRow("RLE8 huge size from a few bytes, no end")
        << Rle(8, QByteArray::fromHex("ff01 ff01"), 4096, 4096).File();
}

void TestBmp::rejectsDamage()
{
    QFETCH(QByteArray, file);
    QCOMPARE(DecodeError(file), QStringLiteral("Bitmap image is not valid"));
}

void TestBmp::rejectsTruncation_data()
{
    QTest::addColumn<QString>("file");
    // The same files as in decodesFixtures_data; a new fixture has to be added in both places to
    // be cut as well.
    for (const char *name : {"checker-mono.bmp", "grid-pal4.bmp", "grid-rle8.bmp", "grid-rgb24.bmp",
                             "grid-rgb24-v5.bmp", "grid-argb32-v5.bmp", "grid-core24.bmp", "grid-core8.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every cut but those that only lose the last row's padding (or the RLE end marker after
// the last row) is refused with the bitmap message.
void TestBmp::rejectsTruncation()
{
    QFETCH(QString, file);
    const QByteArray data = ReadFixture(file);
    // The whole file must decode first, or the refusals below would prove nothing about the cuts.
    QVERIFY(!DecodeBmp(data).isNull());
    // Starts with an empty file and stops at size - 4, so each cut tried loses at least four
    // bytes.
    for (qsizetype cut = 0; cut < data.size() - 3; ++cut)
        QVERIFY2(DecodeError(data.left(cut)) == QStringLiteral("Bitmap image is not valid"),
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));
}

// QImage works without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestBmp)
#include "test_Bmp.moc"
