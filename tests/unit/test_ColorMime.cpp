/*
 * Checks both directions of passing a colour through QMimeData: ReadColorMime gets a colour or a
 * problem text out of it, and ColorMimeData fills it from a colour. Each reading row describes a
 * TOffer, which MimeOf turns into mime data for the reader. The rows fix the preference: a usable
 * colour type wins, then plain text is tried, and HTML is not consulted. The last test reads back
 * what was written, so the two functions must agree.
 */
#include "platform/widgets/ColorMime.h"

#include <QColor>
#include <QMimeData>
#include <QtTest>
#include <array>
#include <memory>
#include <optional>

using namespace platform;

namespace {

// What another program may hand over: the colour type as a value or as raw bytes, and text.
struct TOffer {
    // An empty optional means the format is not offered at all. That differs from an offered but
    // invalid QColor, which has a row of its own.
    std::optional<QColor> Colour;
    std::optional<QByteArray> ColourBytes;
    std::optional<QString> Text;
    std::optional<QByteArray> Html;
};

std::unique_ptr<QMimeData> MimeOf(const TOffer &offer)
{
    auto mime = std::make_unique<QMimeData>();
    if (offer.Colour)
        mime->setColorData(*offer.Colour);
    // setColorData uses this same format name, so an offer with both fields set would end up with
    // these bytes. The rows fill at most one of the two.
    if (offer.ColourBytes)
        mime->setData(QStringLiteral("application/x-color"), *offer.ColourBytes);
    if (offer.Text)
        mime->setText(*offer.Text);
    if (offer.Html)
        mime->setHtml(QString::fromUtf8(*offer.Html));
    return mime;
}

// The colour type's bytes: four 16-bit words, red, green, blue, alpha, in the machine's order.
QByteArray ColourWords(const std::array<quint16, 4> &words)
{
    // QByteArray copies the 8 bytes, four words of two each, so the result does not depend on the
    // array passed in.
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words);
}

} // namespace

Q_DECLARE_METATYPE(TOffer)

class TestColorMime : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void copiedColourCarriesBothFormats_data();
    void copiedColourCarriesBothFormats();
};

void TestColorMime::reading_data()
{
    QTest::addColumn<TOffer>("offer");
    QTest::addColumn<int>("colour"); // -1: no colour
    QTest::addColumn<QString>("problem");

    QTest::newRow("colour type alone") << TOffer{QColor(1, 2, 3), {}, {}, {}} << RGB(1, 2, 3) << QString();
    QTest::newRow("colour type before text") << TOffer{QColor(10, 20, 30), {}, QStringLiteral("#ffffff"), {}} << RGB(10, 20, 30)
                                             << QString();
    QTest::newRow("colour type before text that is no colour")
        << TOffer{QColor(10, 20, 30), {}, QStringLiteral("banana"), {}} << RGB(10, 20, 30) << QString();
    // The colour type is present but unusable, so the reader must go on to the text: hex 10, 20,
    // 30 is 16, 32, 48.
    QTest::newRow("invalid colour, then text") << TOffer{QColor(), {}, QStringLiteral("#102030"), {}} << RGB(16, 32, 48)
                                               << QString();
    // Seven bytes cannot hold four 16-bit words. The text that follows also shows that surrounding
    // blanks are accepted.
    QTest::newRow("colour bytes garbled, then text")
        << TOffer{{}, QByteArray("garbage"), QStringLiteral(" rgb(4, 5, 6) "), {}} << RGB(4, 5, 6) << QString();
    // An 8-bit channel fills both bytes of its word, so 0x0202 means 2 and reads the same in
    // either byte order.
    QTest::newRow("colour words, as the Wayland platform hands them, before text")
        << TOffer{{}, ColourWords({0x0101, 0x0202, 0x0303, 0xffff}), QStringLiteral("#ffffff"), {}} << RGB(1, 2, 3)
        << QString();
    // Each short digit is doubled, in either case: a gives AA, B gives BB, c gives CC.
    QTest::newRow("text #RGB") << TOffer{{}, {}, QStringLiteral("#aBc"), {}} << RGB(0xAA, 0xBB, 0xCC) << QString();
    QTest::newRow("text r,g,b") << TOffer{{}, {}, QStringLiteral("0,128,255"), {}} << RGB(0, 128, 255) << QString();
    QTest::newRow("text that is no colour")
        << TOffer{{}, {}, QStringLiteral("banana"), {}} << -1
        << QStringLiteral("\"banana\" is not a colour: use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b");
    // The form is right but 256 exceeds a channel, so the message names that number instead of
    // rejecting the whole text.
    QTest::newRow("text out of range") << TOffer{{}, {}, QStringLiteral("rgb(1, 256, 3)"), {}} << -1
                                       << QStringLiteral("256 is out of range: a channel runs from 0 to 255");
    QTest::newRow("hex of five digits") << TOffer{{}, {}, QStringLiteral("#12345"), {}} << -1
                                        << QStringLiteral("\"#12345\" is not a colour: use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b");
    QTest::newRow("garbled colour bytes alone")
        << TOffer{{}, QByteArray("\x01\x02", 2), {}, {}} << -1
        << QStringLiteral("What was handed over holds no colour and no text");
    QTest::newRow("neither") << TOffer{{}, {}, {}, QByteArray("<b>#ff0000</b>")} << -1
                             << QStringLiteral("What was handed over holds no colour and no text");
    QTest::newRow("nothing at all") << TOffer{} << -1 << QStringLiteral("What was handed over holds no colour and no text");
}

void TestColorMime::reading()
{
    QFETCH(TOffer, offer);
    QFETCH(int, colour);
    // The mime data is a temporary that is gone after this statement; the checks below use only
    // what reading holds.
    const TColorReading reading = ReadColorMime(*MimeOf(offer));
    QCOMPARE(reading.Color.value_or(-1), colour);
    // QTEST looks up the expected value by column name, so this column needs no QFETCH.
    QTEST(reading.Problem, "problem");
}

void TestColorMime::copiedColourCarriesBothFormats_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("text");
    // The text must be in upper case with two digits per channel: 127 is 7F, 68 is 44, 212 is D4.
    QTest::newRow("purple") << RGB(127, 68, 212) << QStringLiteral("#7F44D4");
    QTest::newRow("black") << clBlack << QStringLiteral("#000000");
    QTest::newRow("white") << clWhite << QStringLiteral("#FFFFFF");
}

void TestColorMime::copiedColourCarriesBothFormats()
{
    QFETCH(TColor, colour);
    const std::unique_ptr<QMimeData> mime(ColorMimeData(colour));
    QVERIFY(mime->hasFormat(QStringLiteral("application/x-color")));
    QCOMPARE(qvariant_cast<QColor>(mime->colorData()), ToQColor(colour));
    QTEST(mime->text(), "text");
    QCOMPARE(ReadColorMime(*mime).Color.value_or(-1), colour);
}

QTEST_MAIN(TestColorMime)
#include "test_ColorMime.moc"
