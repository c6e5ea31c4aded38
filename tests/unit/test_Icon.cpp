/*
 * Builds small icon files byte by byte from pixel tables, decodes them with DecodeIcon and
 * compares colour and transparency separately. IconImage joins colour rows and mask into one
 * image, and IconFile puts a directory in front of a list of such images. The damage rows mostly
 * start from one good file and change a field or cut bytes; each must end in the same error
 * message. Fixture files add what the builders do not make, such as an image stored as PNG.
 */
#include "platform/core/Error.h"
#include "platform/pictures/raster/IconImage.h"
#include "support/ErrorMessage.h"
#include "support/Pixels.h"

#include "PictureFixtures.h"

#include <QtTest>

using namespace platform;
using namespace picturetest;

namespace {

const QMap<QChar, TColor> kLegend{{'R', RGB(255, 0, 0)}, {'G', RGB(0, 255, 0)}, {'B', RGB(0, 0, 255)},
                                  {'W', RGB(255, 255, 255)}, {'K', RGB(0, 0, 0)}};

struct TEntry {
    int Width;
    int Height;
    quint16 BitCount;
    QByteArray Image;
};

// The images lie directly behind the directory in the order of the entries, so the first one
// starts at 6 + 16 * count: 22 for one entry, 70 for four.
QByteArray IconFile(const QList<TEntry> &entries)
{
    TBytes file;
    file.U16(0).U16(1).U16(quint16(entries.size()));
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const TEntry &e : entries) {
        // One byte per side: only the low 8 bits are kept, so 256 would be written as 0, the way
        // the icon format stores that size.
        file.U8(e.Width & 0xFF).U8(e.Height & 0xFF).U8(0).U8(0).U16(1).U16(e.BitCount);
        file.U32(quint32(e.Image.size())).U32(offset);
        offset += quint32(e.Image.size());
    }
    QByteArray data = file.Data();
    for (const TEntry &e : entries)
        data.append(e.Image);
    return data;
}

// Colour rows and mask rows (1 = transparent) of a bitmap icon image, top row first.
QByteArray IconImage(TTestDib colours, const QList<QList<quint32>> &mask)
{
    // The height in an icon bitmap's header counts colour rows and mask rows together, so 2 colour
    // rows are announced as 4. The mask follows without a header of its own.
    colours.Height = 2 * int(colours.Rows.size());
    TTestDib maskDib;
    maskDib.Width = colours.Width;
    maskDib.Height = int(mask.size());
    maskDib.BitCount = 1;
    maskDib.Rows = mask;
    return colours.Dib() + maskDib.Pack();
}

// 4 x 2, 8 bits: red lime blue white / white blue lime red; the mask clears a diagonal.
TTestDib EightBitColours()
{
    TTestDib dib;
    dib.Width = 4;
    dib.BitCount = 8;
    dib.UsedColours = 4;
    dib.Palette = {kRed, kLime, kBlue, kWhite};
    dib.Rows = {{0, 1, 2, 3}, {3, 2, 1, 0}};
    return dib;
}
const QList<QList<quint32>> kDiagonalMask{{1, 0, 0, 0}, {0, 1, 0, 0}};

QByteArray EightBitIcon()
{
    return IconFile({{4, 2, 8, IconImage(EightBitColours(), kDiagonalMask)}});
}

// '#' for an opaque pixel, '.' for a transparent one, '?' for anything between.
QStringList AlphaMap(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            row += alpha == 255 ? u'#' : alpha == 0 ? u'.' : u'?';
        }
        rows << row;
    }
    return rows;
}

QString DecodeError(const QByteArray &data) { return testsupport::ErrorMessageOf([&] { DecodeIcon(data); }); }

} // namespace

class TestIcon : public QObject {
    Q_OBJECT
private slots:
    void decodesFixtures_data();
    void decodesFixtures();
    void decodesMaskedBitmaps_data();
    void decodesMaskedBitmaps();
    void choosesTheDeeperOfTwoEqualSizes();
    void rejectsDamage_data();
    void rejectsDamage();
    void rejectsTruncation();
};

void TestIcon::decodesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::newRow("three sizes, 32-bit colour with alpha: the 32 x 32 one") << "sizes.ico" << 32;
    QTest::newRow("256 x 256 stored as PNG") << "png256.ico" << 256;
}

// Left half red, top right blue, bottom right transparent.
void TestIcon::decodesFixtures()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage image = DecodeIcon(ReadFixture(file));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const int q = size / 4;
    QCOMPARE(image.pixel(q, q), kRed);
    QCOMPARE(image.pixel(q, 3 * q), kRed);
    QCOMPARE(image.pixel(3 * q, q), kBlue);
    QCOMPARE(qAlpha(image.pixel(3 * q, 3 * q)), 0);
}

void TestIcon::decodesMaskedBitmaps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QStringList>("alpha");

    // A '?' in the colours stands at every pixel that is not fully opaque; kLegend has no colour
    // for it, and the alpha map covers that pixel instead.
    QTest::newRow("8 bits with a mask") << EightBitIcon() << QStringList{"?GBW", "W?GR"}
                                        << QStringList{".###", "#.##"};

    TTestDib dib;
    dib.Width = 3;
    dib.BitCount = 24;
    dib.Rows = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x000000, 0xFF0000}};
    QTest::newRow("24 bits with a mask, padded mask rows")
        << IconFile({{3, 2, 24, IconImage(dib, {{0, 0, 1}, {1, 0, 0}})}}) << QStringList{"RG?", "?KR"}
        << QStringList{"##.", ".##"};

    // Every top byte is 0, which read as alpha would make the whole image invisible, so the mask
    // has to decide.
    dib.BitCount = 32;
    dib.Rows = {{0x00FF0000, 0x0000FF00, 0x000000FF}, {0x00FFFFFF, 0x00000000, 0x00FF0000}};
    QTest::newRow("32 bits without alpha falls back to the mask")
        << IconFile({{3, 2, 32, IconImage(dib, {{0, 1, 0}, {0, 0, 0}})}}) << QStringList{"R?B", "WKR"}
        << QStringList{"#.#", "###"};

    // Some top bytes are set, so all count as alpha: 0x00 gives '.', 0x80 gives '?' and 0xFF gives
    // '#'. The mask of all ones would hide every pixel if it were applied.
    dib.Rows = {{0xFFFF0000, 0x0000FF00, 0x800000FF}, {0xFFFFFFFF, 0xFF000000, 0xFFFF0000}};
    QTest::newRow("32 bits with alpha ignores the mask")
        << IconFile({{3, 2, 32, IconImage(dib, {{1, 1, 1}, {1, 1, 1}})}}) << QStringList{"R??", "WKR"}
        << QStringList{"#.?", "###"};
}

void TestIcon::decodesMaskedBitmaps()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, colours);
    QFETCH(QStringList, alpha);
    const QImage image = DecodeIcon(file);
    QCOMPARE(AlphaMap(image), alpha);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), colours, kLegend);
}

void TestIcon::choosesTheDeeperOfTwoEqualSizes()
{
    TTestDib fourBits;
    fourBits.Width = 2;
    fourBits.BitCount = 4;
    fourBits.UsedColours = 1;
    fourBits.Palette = {kLime};
    fourBits.Rows = {{0, 0}};
    TTestDib eightBits = fourBits;
    eightBits.BitCount = 8;
    eightBits.Palette = {kBlue};
    const QList<QList<quint32>> mask{{0, 0}};
    // The stored bitmaps are all 2 x 1; the sizes to choose from stand only in the directory. Blue
    // belongs solely to the 32 x 32 entry with 8 bits, so lime would mean that another entry was
    // taken.
    const QImage image = DecodeIcon(IconFile({{48, 48, 8, IconImage(fourBits, mask)},
                                              {32, 32, 4, IconImage(fourBits, mask)},
                                              {32, 32, 8, IconImage(eightBits, mask)},
                                              {16, 16, 8, IconImage(fourBits, mask)}}));
    QCOMPARE(image.pixel(0, 0), kBlue);
}

void TestIcon::rejectsDamage_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = EightBitIcon();
    // Writes the low bytes of value in little-endian order into a copy of the good file. The
    // 16-bit fields need bytes = 2, or the field behind them would be overwritten too.
    auto patched = [&](qsizetype offset, quint32 value, int bytes = 4) {
        QByteArray data = good;
        for (int i = 0; i < bytes; ++i)
            data[offset + i] = char((value >> (8 * i)) & 0xFF);
        return data;
    };
    constexpr qsizetype kImage = 22; // the one image follows the directory

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("reserved field set") << patched(0, 1, 2);
    QTest::newRow("a cursor") << patched(2, 2, 2);
    QTest::newRow("no images") << patched(4, 0, 2);
    QTest::newRow("directory longer than the file") << patched(4, 0xFFFF, 2);
    // The entry starts at 6 and holds the image's size at 8 and its offset at 12, hence 14 and 18.
    // An offset equal to the file size leaves no byte to read.
    QTest::newRow("image beyond the end") << patched(18, quint32(good.size()));
    QTest::newRow("image size beyond the end") << patched(14, quint32(good.size()));
    // Added in 32 bits, offset and size would wrap: 0xFFFFFFF0 + 0x40 is 0x30, which looks as if
    // it lay inside the file.
    QTest::newRow("image offset near 4 GiB") << patched(18, 0xFFFFFFF0);
    QTest::newRow("a bitmap file's header") << ReadFixture("grid-rgb24.bmp");
    QTest::newRow("image header size 0") << patched(kImage, 0);
    QTest::newRow("7 bits per pixel") << patched(kImage + 14, 7, 2);
    QTest::newRow("run-length compressed") << patched(kImage + 16, 1);
    QTest::newRow("height 1 leaves no colour rows") << patched(kImage + 8, 1);
    QTest::newRow("top-down") << patched(kImage + 8, quint32(-4));
    QTest::newRow("huge width") << patched(kImage + 4, 0x7FFFFFFF);
    QTest::newRow("palette count overflow") << patched(kImage + 32, 0xFFFFFFFF);

    QByteArray noMask = good;
    noMask.chop(8);
    // The 8 bytes cut off are two mask rows of 4 bytes. The directory's size is lowered to match,
    // so the absent mask itself has to be noticed.
    PutU32(noMask, 14, quint32(noMask.size() - kImage));
    QTest::newRow("mask missing") << noMask;

    const QByteArray png = ReadFixture("png256.ico");
    QByteArray hugePng = png;
    // A PNG starts with an 8-byte signature and the 8-byte head of its first chunk, so width and
    // height follow at 16 and 20, in big-endian order unlike the icon's own fields.
    qToBigEndian(quint32(100000), hugePng.data() + kImage + 16);
    qToBigEndian(quint32(100000), hugePng.data() + kImage + 20);
    QTest::newRow("PNG with a huge size") << hugePng;
    QByteArray brokenPng = png;
    brokenPng.replace(kImage + 40, 200, QByteArray(200, 'x'));
    QTest::newRow("PNG with damaged data") << brokenPng;
    // Twelve bytes keep the signature and stop before the width at 16; the directory size is set
    // to 12 to agree with the cut file.
    QByteArray shortPng = png.left(kImage + 12);
    PutU32(shortPng, 14, 12);
    QTest::newRow("PNG cut before its size") << shortPng;
}

void TestIcon::rejectsDamage()
{
    QFETCH(QByteArray, file);
    QCOMPARE(DecodeError(file), QStringLiteral("Bitmap image is not valid"));
}

// Every cut before the end of the chosen image is refused; the 16 x 16 image after it
// is never looked at.
void TestIcon::rejectsTruncation()
{
    const QByteArray data = ReadFixture("sizes.ico");
    // The second directory entry, the 32 x 32 image, starts at 22 (6 + 16); its offset at 12 plus
    // its size at 8 gives the first byte that is not needed.
    const qsizetype chosenEnd = qFromLittleEndian<quint32>(data.constData() + 22 + 12)
                                + qFromLittleEndian<quint32>(data.constData() + 22 + 8);
    QVERIFY(chosenEnd < data.size());
    QCOMPARE(DecodeIcon(data.left(chosenEnd)).size(), QSize(32, 32));
    for (qsizetype cut = 0; cut < chosenEnd; ++cut)
        QVERIFY2(DecodeError(data.left(cut)) == QStringLiteral("Bitmap image is not valid"),
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));
}

QTEST_GUILESS_MAIN(TestIcon)
#include "test_Icon.moc"
