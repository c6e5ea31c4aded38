/*
 * Decodes JPEG fixtures whole, cut and patched, and checks pixels or the numbered error message.
 * SegmentOffset finds a segment by its marker, and the damage cases use that place to overwrite a
 * header field or to cut the file. Damage in the headers must raise an error, while a file that
 * ends inside its scan must still give a picture. The last test checks that the number of scans is
 * bounded.
 */
#include "platform/core/Error.h"
#include "platform/pictures/raster/JpegImage.h"
#include "support/ErrorMessage.h"

#include "PictureFixtures.h"

#include <QtTest>

using namespace platform;
using picturetest::ReadFixture;

namespace {

constexpr quint8 kSof0 = 0xC0;
constexpr quint8 kDqt = 0xDB;
constexpr quint8 kSos = 0xDA;

// Offset of the first segment with this marker, walking the segments from the start.
qsizetype SegmentOffset(const QByteArray &jpeg, quint8 marker)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        if (quint8(jpeg[at + 1]) == marker)
            return at;
        // The stored length counts its own two bytes but not the marker's two, hence the extra 2:
        // a length of 67 moves on by 69. The walk is meant for segments up to the first scan,
        // since coded data has no length to skip by.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    qFatal("marker %02x not found", marker);
}

QByteArray Patched16(QByteArray jpeg, qsizetype offset, quint16 value)
{
    qToBigEndian(value, jpeg.data() + offset);
    return jpeg;
}

QString DecodeError(const QByteArray &data) { return testsupport::ErrorMessageOf([&] { DecodeJpeg(data); }); }

bool Near(QRgb actual, QRgb wanted, int tolerance)
{
    return qAbs(qRed(actual) - qRed(wanted)) <= tolerance && qAbs(qGreen(actual) - qGreen(wanted)) <= tolerance
           && qAbs(qBlue(actual) - qBlue(wanted)) <= tolerance;
}

QString Hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT
private slots:
    void decodesFixtures_data();
    void decodesFixtures();
    void decodesTheStoredPictureSize();
    void scanCutShortGivesGreyRows_data();
    void scanCutShortGivesGreyRows();
    void headerDamageGivesTheLibraryCode_data();
    void headerDamageGivesTheLibraryCode();
    void endlessScansAreStopped();
};

void TestJpeg::decodesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QRgb>>("quarters"); // top left, top right, bottom left, bottom right
    const QList<QRgb> colours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)};
    QTest::newRow("baseline") << "quads.jpg" << colours;
    QTest::newRow("progressive") << "quads-progressive.jpg" << colours;
    QTest::newRow("CMYK") << "quads-cmyk.jpg" << colours;
    // The greys are weighted brightness: 255 times about 0.213, 0.072 and 0.715 gives 54, 18 and
    // 182 for red, blue and green.
    QTest::newRow("grey") << "quads-grey.jpg"
                          << QList<QRgb>{qRgb(54, 54, 54), qRgb(18, 18, 18), qRgb(182, 182, 182), qRgb(54, 54, 54)};
}

void TestJpeg::decodesFixtures()
{
    QFETCH(QString, file);
    QFETCH(QList<QRgb>, quarters);
    const QImage image = DecodeJpeg(ReadFixture(file));
    QCOMPARE(image.size(), QSize(64, 64));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // Read from the row itself, because pixel() reports an alpha of 255 for this format whatever
    // is stored.
    const QRgb stored = reinterpret_cast<const QRgb *>(image.constScanLine(63))[63];
    QCOMPARE(qAlpha(stored), 255); // RGB32 rows are drawn as they are stored
    const QList<QPoint> centres{{16, 16}, {48, 16}, {16, 48}, {48, 48}};
    for (int i = 0; i < 4; ++i) {
        const QRgb actual = image.pixel(centres[i]);
        QVERIFY2(Near(actual, quarters[i], 12),
                 qPrintable(QStringLiteral("quarter %1: %2, wanted %3").arg(i).arg(Hex(actual), Hex(quarters[i]))));
    }
}

void TestJpeg::decodesTheStoredPictureSize()
{
    const QImage image = DecodeJpeg(ReadFixture("photo.jpg"));
    QCOMPARE(image.size(), QSize(433, 205));
    QSet<QRgb> colours;
    for (int x = 0; x < image.width(); x += 7)
        colours.insert(image.pixel(x, image.height() / 2));
    QVERIFY2(colours.size() > 20, "a photograph, not a flat colour");
}

void TestJpeg::scanCutShortGivesGreyRows_data()
{
    QTest::addColumn<int>("percent"); // of the bytes after the start of the scan
    QTest::newRow("just after the scan header") << 1;
    QTest::newRow("a third") << 33;
    QTest::newRow("two thirds") << 66;
}

// The library only warns about a file that ends inside its image data and delivers the
// rows it has not got as mid grey.
void TestJpeg::scanCutShortGivesGreyRows()
{
    QFETCH(int, percent);
    const QByteArray full = ReadFixture("photo.jpg");
    const QImage complete = DecodeJpeg(full);
    const qsizetype scan = SegmentOffset(full, kSos);
    // The percentage counts from the scan marker, so the headers before it stay whole: with the
    // scan at 100 in a file of 10100 bytes, 33 cuts at 3400.
    const qsizetype cut = scan + (full.size() - scan) * percent / 100;

    const QImage image = DecodeJpeg(full.left(cut));
    QCOMPARE(image.size(), complete.size());
    const int bottom = image.height() - 1;
    for (int x : {0, image.width() / 2, image.width() - 1})
        QCOMPARE(Hex(image.pixel(x, bottom)), Hex(qRgb(128, 128, 128)));
    // After a third or two thirds of the data the top row is there and must equal that of the
    // whole picture; at 1 percent nothing is required of it.
    if (percent > 10)
        QCOMPARE(Hex(image.pixel(5, 0)), Hex(complete.pixel(5, 0)));
}

void TestJpeg::headerDamageGivesTheLibraryCode_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("code");

    const QByteArray good = ReadFixture("quads.jpg");
    const qsizetype sof = SegmentOffset(good, kSof0);
    const qsizetype sos = SegmentOffset(good, kSos);
    QTest::newRow("empty") << QByteArray() << 42;
    QTest::newRow("a bitmap file") << ReadFixture("grid-rgb24.bmp") << 53;
    QTest::newRow("only the start marker") << good.left(2) << 51;
    QTest::newRow("cut inside a table") << good.left(SegmentOffset(good, kDqt) + 10) << 51;
    QTest::newRow("cut after the frame header") << good.left(sos) << 59;
    // A length below 2 is impossible, as it includes its own two bytes.
    QTest::newRow("marker length 1") << Patched16(good, SegmentOffset(good, kDqt) + 2, 1) << 11;
    // In the frame segment the marker, the length and one byte of precision come first, so the
    // height is at 5 and the width at 7.
    QTest::newRow("height 0") << Patched16(good, sof + 5, 0) << 32;
    QTest::newRow("width 0") << Patched16(good, sof + 7, 0) << 32;
    QTest::newRow("65500 x 65500 is over the limit") << Patched16(Patched16(good, sof + 5, 65500), sof + 7, 65500)
                                                    << 41;
    // Shows that the limit lies below 9000 x 9000, or 81 million pixels, although each side is far
    // under the 65535 its field can hold.
    QTest::newRow("9000 x 9000 is over the limit") << Patched16(Patched16(good, sof + 5, 9000), sof + 7, 9000) << 41;
}

void TestJpeg::headerDamageGivesTheLibraryCode()
{
    QFETCH(QByteArray, data);
    QFETCH(int, code);
    QCOMPARE(DecodeError(data), QStringLiteral("JPEG error #%1").arg(code));
}

// A progressive file that repeats one scan over and over would keep the decoder busy for
// as long as the file goes on; it is cut off after a bounded number of scans.
void TestJpeg::endlessScansAreStopped()
{
    const QByteArray progressive = ReadFixture("quads-progressive.jpg");
    const qsizetype firstScan = SegmentOffset(progressive, kSos);
    // A byte search, as coded data cannot be walked by lengths. Inside that data an 0xFF is
    // followed by 0x00 or a restart marker, so the pair found is not picture data; the + 2 steps
    // over the first scan's own marker.
    const qsizetype secondScan = progressive.indexOf("\xFF\xDA", firstScan + 2);
    QVERIFY(secondScan > firstScan);
    const QByteArray scan = progressive.mid(firstScan, secondScan - firstScan);
    const QByteArray endless = progressive.left(firstScan) + scan.repeated(5000) + QByteArray("\xFF\xD9");
    QCOMPARE(DecodeError(endless), QStringLiteral("JPEG error #16"));
    // Twenty repeats must decode without an error, for which DecodeError gives an empty string:
    // repeated scans alone are no reason to refuse a file.
    QCOMPARE(DecodeError(progressive.left(firstScan) + scan.repeated(20) + QByteArray("\xFF\xD9")), QString());
}

QTEST_GUILESS_MAIN(TestJpeg)
#include "test_Jpeg.moc"
