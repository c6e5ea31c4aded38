/*
 * Feeds tagged credit lines to ParseCreditsLine and checks the text, style letters, colour and
 * point size that come back, then passes parsed lines with a base font to CreditsLineFont and
 * checks the resulting font. The two table-driven tests take their rows from the slot of the same
 * name ending in _data, which Qt Test calls first; the test slot then runs once per row. A last
 * test without a table checks that the base font stays as it was.
 */
#include "platform/credits/CreditsLine.h"

#include <QtTest>

using namespace platform;

namespace {

constexpr int noColour = -1; // our colours are never negative in this test
// Zero can stand for a missing size because a parsed size is at least one: the row with &s0;
// expects 1.
constexpr int noSize = 0;

// "b", "i", "u" for the flags a line carries, in that order.
QString FlagsOf(const TCreditsLine &line)
{
    // The order is fixed here and not taken from the tags, so Ti&utle&b gives bu although u comes
    // first in the line.
    QString flags;
    if (line.Bold)
        flags += u'b';
    if (line.Italic)
        flags += u'i';
    if (line.Underline)
        flags += u'u';
    return flags;
}

} // namespace

class TestCreditsTags : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void lineFont_data();
    void lineFont();
    void lineFontLeavesTheBaseAlone();
};

void TestCreditsTags::parse_data()
{
    // Columns must exist before the first row, and a row streams its values in column order. The
    // int() casts on colours matter because Qt Test insists that a value has exactly its column's
    // type.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("size");

    QTest::newRow("plain") << "Enjoy " << "Enjoy " << "" << noColour << noSize;
    QTest::newRow("empty") << "" << "" << "" << noColour << noSize;
    QTest::newRow("inner spaces kept") << "button to begin.  If any" << "button to begin.  If any" << ""
                                       << noColour << noSize;
    QTest::newRow("program name") << "&s24;Tintora" << "Tintora" << "" << noColour << 24;
    QTest::newRow("literal ampersand") << "Salt && Pepper" << "Salt & Pepper" << "" << noColour << noSize;
    QTest::newRow("double literal") << "&&&&" << "&&" << "" << noColour << noSize;
    QTest::newRow("bold") << "&bTitle" << "Title" << "b" << noColour << noSize;
    QTest::newRow("italic") << "&iTitle" << "Title" << "i" << noColour << noSize;
    QTest::newRow("underline") << "&uTitle" << "Title" << "u" << noColour << noSize;
    QTest::newRow("upper-case letters") << "&B&I&UTitle&S10;&C1,2,3;" << "Title" << "biu" << int(RGB(1, 2, 3))
                                        << 10;
    QTest::newRow("tags anywhere") << "Ti&utle&b" << "Title" << "bu" << noColour << noSize;
    QTest::newRow("yellow") << "&c255,255,0;Warm" << "Warm" << "" << int(clYellow) << noSize;
    QTest::newRow("colour in the middle") << "Wa&c0,0,128;rm" << "Warm" << "" << int(clNavy) << noSize;
    QTest::newRow("last colour wins") << "&c1,1,1;A&c0,128,0;" << "A" << "" << int(clGreen) << noSize;
    QTest::newRow("last size wins") << "&s8;A&s30;" << "A" << "" << noColour << 30;
    QTest::newRow("unknown tag dropped") << "a&xb&9c" << "abc" << "" << noColour << noSize;
    // The character after an ampersand is taken as the tag letter even if it is a space, so the
    // space goes too.
    QTest::newRow("ampersand before space") << "a& b" << "ab" << "" << noColour << noSize;
    QTest::newRow("lone ampersand at end") << "end&" << "end" << "" << noColour << noSize;
    // Pairs are taken from the left: && becomes one ampersand, and the b after it is plain text
    // and not a bold tag.
    QTest::newRow("literal then tag") << "&&b" << "&b" << "" << noColour << noSize;

    // Malformed numbers: the tag goes, the rest stays as text, colour and size unchanged.
    QTest::newRow("colour without semicolon") << "&c255,0,0Red" << "255,0,0Red" << "" << noColour << noSize;
    QTest::newRow("colour with two parts") << "&c255,0;Red" << "255,0;Red" << "" << noColour << noSize;
    QTest::newRow("colour with four parts") << "&c1,2,3,4;X" << "1,2,3,4;X" << "" << noColour << noSize;
    QTest::newRow("colour with empty part") << "&c1,,3;X" << "1,,3;X" << "" << noColour << noSize;
    QTest::newRow("colour with blanks") << "&c1, 2, 3;X" << "1, 2, 3;X" << "" << noColour << noSize;
    QTest::newRow("colour with sign") << "&c-1,2,3;X" << "-1,2,3;X" << "" << noColour << noSize;
    QTest::newRow("colour at end of line") << "X&c" << "X" << "" << noColour << noSize;
    QTest::newRow("colour part cut to 255") << "&c999,256,12;X" << "X" << "" << int(RGB(255, 255, 12)) << noSize;
    // Twenty digits exceed even a 64-bit integer, so the part has to be capped while it is read;
    // it must neither wrap nor make the tag malformed.
    QTest::newRow("colour with huge part") << "&c99999999999999999999,0,0;X" << "X" << "" << int(RGB(255, 0, 0))
                                           << noSize;
    QTest::newRow("size without number") << "&s;X" << ";X" << "" << noColour << noSize;
    QTest::newRow("size without semicolon") << "&s12X" << "12X" << "" << noColour << noSize;
    QTest::newRow("size with fraction") << "&s12.5;X" << "12.5;X" << "" << noColour << noSize;
    QTest::newRow("size zero raised to one") << "&s0;X" << "X" << "" << noColour << 1;
    QTest::newRow("huge size cut") << "&s123456789012;X" << "X" << "" << noColour << MaxCreditsPointSize;
    // Arabic-Indic digits, which QChar::isDigit accepts; the tag takes ASCII digits, so these stay
    // as text.
    QTest::newRow("non-latin digits are not numbers") << QString::fromUtf8("&s\u0661\u0662;X")
                                                     << QString::fromUtf8("\u0661\u0662;X") << "" << noColour
                                                     << noSize;
    // &c5; has one part instead of three: its two tag characters go, 5; stays, and navy from the
    // first tag remains.
    QTest::newRow("malformed keeps an earlier colour") << "&c0,0,128;&c5;A" << "5;A" << "" << int(clNavy)
                                                      << noSize;
}

void TestCreditsTags::parse()
{
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(int, colour);
    QFETCH(int, size);

    const TCreditsLine parsed = ParseCreditsLine(line);
    QCOMPARE(parsed.Text, text);
    QCOMPARE(FlagsOf(parsed), flags);
    // An absent colour or size becomes the marker used in the table, so one comparison covers both
    // present and absent.
    QCOMPARE(parsed.Color.value_or(noColour), colour);
    QCOMPARE(parsed.PointSize.value_or(noSize), size);
}

void TestCreditsTags::lineFont_data()
{
    QTest::addColumn<int>("baseStyle");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colour");

    const int bold = fsBold;
    const int italic = fsItalic;
    const int underline = fsUnderline;
    const int strike = fsStrikeOut;
    QTest::newRow("untagged keeps the base") << bold << "Help" << bold << -16 << int(clBlack);
    // Bold sets the style to bold alone, dropping the base's italic and strike-out, whereas italic
    // and underline in the rows below are added to what the base has.
    QTest::newRow("bold replaces the base style") << (italic | strike) << "&bX" << bold << -16 << int(clBlack);
    QTest::newRow("italic adds to the base") << bold << "&iX" << (bold | italic) << -16 << int(clBlack);
    QTest::newRow("underline adds to the base") << strike << "&uX" << (strike | underline) << -16
                                                << int(clBlack);
    // Bold clears the base style wherever it stands, but not the italic read before it: strike-out
    // goes, italic and bold stay.
    QTest::newRow("order does not matter") << strike << "&iX&b" << (bold | italic) << -16 << int(clBlack);
    QTest::newRow("all three") << 0 << "&u&i&bX" << (bold | italic | underline) << -16 << int(clBlack);
    // At 96 pixels and 72 points to the inch, 24 points are 24 * 96 / 72 = 32 pixels; 11 give
    // 14.67, rounded to 15, and 10 give 13.33, rounded to 13. The minus sign marks a character
    // height.
    QTest::newRow("24 points are 32 pixels") << bold << "&s24;X" << bold << -32 << int(clBlack);
    QTest::newRow("12 points are 16 pixels") << bold << "&s12;X" << bold << -16 << int(clBlack);
    QTest::newRow("11 points round to 15 pixels") << bold << "&s11;X" << bold << -15 << int(clBlack);
    QTest::newRow("10 points round to 13 pixels") << bold << "&s10;X" << bold << -13 << int(clBlack);
    QTest::newRow("colour") << bold << "&c255,255,0;X" << bold << -16 << int(clYellow);
}

void TestCreditsTags::lineFont()
{
    QFETCH(int, baseStyle);
    QFETCH(QString, line);
    QFETCH(int, style);
    QFETCH(int, height);
    QFETCH(int, colour);

    TFont base;
    base.SetName(QStringLiteral("Arial"));
    base.SetHeight(-16);
    base.SetColor(clBlack);
    base.SetStyle(TFontStyles::fromInt(baseStyle));

    const TFont font = CreditsLineFont(base, ParseCreditsLine(line));
    QCOMPARE(font.Style().toInt(), style);
    QCOMPARE(font.Height(), height);
    QCOMPARE(font.Color(), colour);
    QCOMPARE(font.Name(), QStringLiteral("Arial"));
}

void TestCreditsTags::lineFontLeavesTheBaseAlone()
{
    TFont base;
    base.SetHeight(-16);
    int changes = 0;
    // Installed after the height is set, so the count starts at zero; a returned font that carried
    // the handler along would raise it in SetStyle below.
    base.OnChange = [&] { ++changes; };

    TFont font = CreditsLineFont(base, ParseCreditsLine(QStringLiteral("&b&s24;&c1,2,3;X")));
    font.SetStyle(fsItalic); // the line's font is its own: changing it reaches nobody
    QCOMPARE(changes, 0);
    QCOMPARE(base.Height(), -16);
    QCOMPARE(base.Style().toInt(), 0);
}

QTEST_GUILESS_MAIN(TestCreditsTags)
#include "test_CreditsTags.moc"
