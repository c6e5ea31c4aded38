/*
 * Feeds typed or pasted texts to ReadColorText and checks the colour or the message that comes
 * back. One table holds accepted spellings, the other refused ones with their exact wording.
 * Together the two test slots fix the contract of the result: a colour with an empty problem, or a
 * problem with no colour.
 */
#include "platform/core/ColorText.h"

#include <QtTest>

using namespace platform;

class TestColorText : public QObject {
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void refusals_data();
    void refusals();
};

void TestColorText::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("color");
    QTest::newRow("#RRGGBB") << "#7F44D4" << RGB(127, 68, 212);
    QTest::newRow("lower case") << "#7f44d4" << RGB(127, 68, 212);
    // A digit is repeated, not padded with zero: f, 0, a become ff, 00, aa, which is 255, 0, 170.
    QTest::newRow("#RGB doubles each digit") << "#f0a" << RGB(255, 0, 170);
    QTest::newRow("blanks and a line end around") << "  #000000\n" << clBlack;
    QTest::newRow("rgb()") << "rgb(127, 68, 212)" << RGB(127, 68, 212);
    QTest::newRow("rgb() without blanks, upper case") << "RGB(1,2,3)" << RGB(1, 2, 3);
    QTest::newRow("rgb() with blanks inside") << "rgb ( 255 ,0 , 9 )" << RGB(255, 0, 9);
    QTest::newRow("r,g,b") << "127,68,212" << RGB(127, 68, 212);
    QTest::newRow("r, g, b") << " 0 , 255 , 0 " << RGB(0, 255, 0);
    // Leading zeros do not switch to octal: 045 is 45, not 37.
    QTest::newRow("leading zeros") << "007,045,255" << RGB(7, 45, 255);
}

void TestColorText::colours()
{
    QFETCH(QString, text);
    QFETCH(TColor, color);
    const TColorReading reading = ReadColorText(text);
    // The check comes before the dereference below, because QVERIFY2 leaves the function on
    // failure. The reader's own problem text then serves as the failure message.
    QVERIFY2(reading.Color.has_value(), qPrintable(reading.Problem));
    QCOMPARE(*reading.Color, color);
    QVERIFY(reading.Problem.isEmpty());
}

void TestColorText::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // Shared ending of the messages for a wrong shape. Numbers above 255 get a different message,
    // since there the shape is right and only the value is not.
    const QString usage = QStringLiteral(" is not a colour: use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b");
    QTest::newRow("empty") << "" << "\"\"" + usage;
    QTest::newRow("a word") << "purple" << "\"purple\"" + usage;
    QTest::newRow("two hex digits") << "#12" << "\"#12\"" + usage;
    // Four and eight digits are refused, so the forms that carry an alpha value are not read as
    // colours.
    QTest::newRow("four hex digits") << "#1234" << "\"#1234\"" + usage;
    QTest::newRow("eight hex digits") << "#11223344" << "\"#11223344\"" + usage;
    QTest::newRow("not hex") << "#GGGGGG" << "\"#GGGGGG\"" + usage;
    QTest::newRow("hex without #") << "7F44D4" << "\"7F44D4\"" + usage;
    QTest::newRow("two channels") << "1,2" << "\"1,2\"" + usage;
    QTest::newRow("four channels") << "1,2,3,4" << "\"1,2,3,4\"" + usage;
    QTest::newRow("negative") << "-1,2,3" << "\"-1,2,3\"" + usage;
    QTest::newRow("fraction") << "1.5,2,3" << "\"1.5,2,3\"" + usage;
    QTest::newRow("unclosed rgb(") << "rgb(1, 2, 3" << "\"rgb(1, 2, 3\"" + usage;
    QTest::newRow("text after") << "#000000 and more" << "\"#000000 and more\"" + usage;
    // The line break is quoted as a blank, which keeps the message on one line.
    QTest::newRow("two lines are one text") << "1,2,3\n4,5,6" << "\"1,2,3 4,5,6\"" + usage;
    QTest::newRow("above 255") << "rgb(256, 0, 0)" << "256 is out of range: a channel runs from 0 to 255";
    // Only the offending number is quoted, not the whole text, however far above 255 it lies.
    QTest::newRow("far above 255") << "0,0,999999999" << "999999999 is out of range: a channel runs from 0 to 255";
    // 500 characters are cut to the first 40, with the ellipsis inside the closing quote.
    QTest::newRow("a page is quoted short") << QString(500, u'x')
                                            << u'"' + QString(40, u'x') + QStringLiteral("…\"") + usage;
    // A character outside the first plane is two UTF-16 units; the cut keeps it whole.
    const QString palette = QStringLiteral("\U0001F3A8");
    // The 39 letters fill units 0 to 38 and the pair takes units 39 and 40, so a cut after 40
    // units would fall inside it. The whole character is dropped and 39 letters remain.
    QTest::newRow("a cut never splits a character")
        << QString(39, u'x') + palette + QStringLiteral("more") << u'"' + QString(39, u'x') + QStringLiteral("…\"") + usage;
}

void TestColorText::refusals()
{
    QFETCH(QString, text);
    const TColorReading reading = ReadColorText(text);
    QVERIFY(!reading.Color.has_value());
    QTEST(reading.Problem, "problem");
}

QTEST_GUILESS_MAIN(TestColorText)
#include "test_ColorText.moc"
