/*
 * Checks how LayoutText splits text into lines and places underlines, using an artificial width of
 * ten pixels a character, and then draws real text on small images through TCanvas. Several
 * drawing tests work out a position from the canvas's own TextWidth and TextHeight and compare the
 * result of DrawText with TextOut at that position, so their expectations do not depend on the
 * metrics of the installed fonts. The others look at where ink lies or at measured sizes.
 */
#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLayout.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QtTest>

using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::InkBounds;
using testsupport::PixelAt;

// Needed for lists of TTextLine as a test column; the macro has to stand outside the namespaces
// and before the first use.
Q_DECLARE_METATYPE(platform::TTextLine)

namespace {

constexpr TColor red = RGB(255, 0, 0);
constexpr TColor navy = RGB(0, 0, 128);

// Ten pixels a character, so that line breaks are easy to follow.
int FixedWidth(const QString &text) { return int(text.size()) * 10; }

// Shared by the tests and their reference pictures, so that both use the same font and colour. The
// clear brush keeps the background out, which leaves nothing but letters as ink.
void UseCaptionFont(TCanvas &canvas)
{
    canvas.Font().SetName(QStringLiteral("Arial"));
    canvas.Font().SetHeight(-15);
    canvas.Font().SetColor(navy);
    canvas.Brush().SetStyle(bsClear);
}

// The text drawn by TextOut at (x, y) on a fresh image, for comparison.
QImage TextOutImage(QSize size, int x, int y, const QString &text)
{
    // No rectangle, alignment, prefix or clipping takes part here, so an equal picture shows that
    // DrawText put the right characters in the right place.
    QImage image = BlankImage(size.width(), size.height());
    TCanvas canvas(&image);
    UseCaptionFont(canvas);
    canvas.TextOut(x, y, text);
    return image;
}

} // namespace

class TestDrawText : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void calcRectSingleLine();
    void calcRectWordBreak();
    void alignment_data();
    void alignment();
    void verticalCentre();
    void prefixUnderlines();
    void clipsToRect();
    void opaqueBackgroundFillsTextBox();
    void rotatedTextTurnsAboutStart();
    void fontHeightRule_data();
    void fontHeightRule();
};

// A TTextLine holds a line's text without the prefix characters and the indices of its underlined
// letters, counted within that line.
void TestDrawText::layout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<TTextLine>>("lines");
    const int wrap = int(DT_WORDBREAK);
    QTest::newRow("prefix underlines the next letter")
        << "&Add to List" << int(DT_SINGLELINE) << 500 << QList<TTextLine>{{"Add to List", {0}}};
    QTest::newRow("double ampersand") << "a&&b" << int(DT_SINGLELINE) << 500 << QList<TTextLine>{{"a&b", {}}};
    QTest::newRow("lone ampersand at the end") << "x&" << int(DT_SINGLELINE) << 500 << QList<TTextLine>{{"x", {}}};
    QTest::newRow("no prefix") << "&Add" << int(DT_SINGLELINE | DT_NOPREFIX) << 500
                               << QList<TTextLine>{{"&Add", {}}};
    // DT_SINGLELINE wins over DT_WORDBREAK: neither the line end nor a width of 5, less than one
    // character, splits the text.
    QTest::newRow("single line keeps breaks") << "a\r\nb" << int(DT_SINGLELINE | wrap) << 5
                                              << QList<TTextLine>{{"a\r\nb", {}}};
    // A carriage return followed by a line feed is one line end, while either character alone also
    // ends a line.
    QTest::newRow("line ends") << "a\r\nb\nc\rd" << 0 << 500
                               << QList<TTextLine>{{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}};
    QTest::newRow("empty text is one empty line") << "" << wrap << 100 << QList<TTextLine>{{"", {}}};
    QTest::newRow("no break without the flag") << "Toggle the Form" << 0 << 80
                                               << QList<TTextLine>{{"Toggle the Form", {}}};
    // "Toggle the" would need 100 of 80 pixels, so the break comes after "Toggle"; "the Form"
    // needs exactly 80 and still fits.
    QTest::newRow("word break") << "Toggle the Form" << wrap << 80
                                << QList<TTextLine>{{"Toggle", {}}, {"the Form", {}}};
    QTest::newRow("long word keeps its line") << "abcdefghijk xy" << wrap << 50
                                              << QList<TTextLine>{{"abcdefghijk", {}}, {"xy", {}}};
    QTest::newRow("spaces at a break go") << "ab    cd" << wrap << 30 << QList<TTextLine>{{"ab", {}}, {"cd", {}}};
    // "Add to" fills its 60 pixels exactly. The second underlined letter would be index 7 in the
    // whole text and becomes 0 in its own line.
    QTest::newRow("underline follows its line") << "&Add to &List" << wrap << 60
                                                 << QList<TTextLine>{{"Add to", {0}}, {"List", {0}}};
    QTest::newRow("break and line end") << "one two\nthree" << wrap << 40
                                        << QList<TTextLine>{{"one", {}}, {"two", {}}, {"three", {}}};
}

void TestDrawText::layout()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(int, width);
    QFETCH(QList<TTextLine>, lines);
    const std::vector<TTextLine> actual = LayoutText(text, unsigned(flags), width, FixedWidth);
    QCOMPARE(QList<TTextLine>(actual.begin(), actual.end()), lines);
}

void TestDrawText::calcRectSingleLine()
{
    QImage image = BlankImage(200, 60);
    TCanvas canvas(&image);
    UseCaptionFont(canvas);
    TRect r = Rect(8, 8, 190, 50);
    // Measuring leaves the left and top edges alone even with DT_CENTER, and the ampersand adds no
    // width: the rectangle shrinks to the text from its upper left corner.
    const int height = canvas.DrawText(QStringLiteral("&Add to List"), r, DT_SINGLELINE | DT_CENTER | DT_CALCRECT);
    QCOMPARE(height, canvas.TextHeight(QStringLiteral("Add to List")));
    QCOMPARE(r, Rect(8, 8, 8 + canvas.TextWidth(QStringLiteral("Add to List")), 8 + height));
    QCOMPARE(CountColour(image, clWhite), 200 * 60); // measuring draws nothing
}

void TestDrawText::calcRectWordBreak()
{
    QImage image = BlankImage(100, 100);
    TCanvas canvas(&image);
    UseCaptionFont(canvas);
    const QString text = QStringLiteral("Text Colour");
    const int wordWidth = canvas.TextWidth(QStringLiteral("Colour"));
    // Room for the longer word and two pixels more, too little for both words, so the break is
    // forced whatever font is found.
    TRect r = Rect(0, 0, wordWidth + 2, 100);
    const int height = canvas.DrawText(text, r, DT_WORDBREAK | DT_CALCRECT);
    QCOMPARE(height, 2 * canvas.TextHeight(text));
    QCOMPARE(r.Bottom, height);
    QCOMPARE(r.Right, std::max(wordWidth, canvas.TextWidth(QStringLiteral("Text"))));
    // Wide enough for both words: one line.
    TRect wide = Rect(0, 0, 100, 100);
    QCOMPARE(canvas.DrawText(text, wide, DT_WORDBREAK | DT_CALCRECT), canvas.TextHeight(text));
}

void TestDrawText::alignment_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("left") << int(DT_LEFT);
    QTest::newRow("centre") << int(DT_CENTER);
    QTest::newRow("right") << int(DT_RIGHT);
}

void TestDrawText::alignment()
{
    QFETCH(int, flags);
    const QSize size(160, 40);
    const QString text = QStringLiteral("Wide");
    QImage image = BlankImage(size.width(), size.height());
    int expectedX = 0;
    {
        // The canvas goes out of scope before the image is read, so its painting has ended by
        // then.
        TCanvas canvas(&image);
        UseCaptionFont(canvas);
        // 141 pixels wide, so centring may have to drop half a pixel: for a text 30 wide, x is 10
        // + 111 / 2 = 65.
        TRect r = Rect(10, 5, 151, 35);
        const int width = canvas.TextWidth(text);
        expectedX = flags == int(DT_LEFT) ? r.Left : flags == int(DT_CENTER) ? r.Left + (r.Width() - width) / 2
                                                                            : r.Right - width;
        canvas.DrawText(text, r, unsigned(flags) | DT_SINGLELINE);
    }
    // Without this, two blank images would pass the comparison.
    QVERIFY(!InkBounds(image).isNull());
    QCOMPARE(image, TextOutImage(size, expectedX, 5, text));
}

void TestDrawText::verticalCentre()
{
    const QSize size(120, 50);
    QImage image = BlankImage(size.width(), size.height());
    int top = 0;
    {
        TCanvas canvas(&image);
        UseCaptionFont(canvas);
        TRect r = Rect(0, 3, 120, 47);
        const int lineHeight = canvas.TextHeight(QStringLiteral("X"));
        // A line height of 17 gives a top of 3 + 27 / 2 = 16, and an answer of 16 + 17 - 3 = 30.
        top = 3 + (44 - lineHeight) / 2;
        // The answer is the distance from the rectangle's top to the text's bottom.
        QCOMPARE(canvas.DrawText(QStringLiteral("Mid"), r, DT_SINGLELINE | DT_VCENTER), top + lineHeight - 3);
    }
    QCOMPARE(image, TextOutImage(size, 0, top, QStringLiteral("Mid")));
}

void TestDrawText::prefixUnderlines()
{
    const QSize size(80, 30);
    const auto drawn = [size](const QString &text, unsigned flags) {
        QImage image = BlankImage(size.width(), size.height());
        TCanvas canvas(&image);
        UseCaptionFont(canvas);
        TRect r = Rect(2, 2, 78, 28);
        canvas.DrawText(text, r, flags | DT_SINGLELINE);
        return image;
    };
    const QImage plain = drawn(QStringLiteral("Wx"), DT_NOPREFIX);
    const QImage prefixed = drawn(QStringLiteral("&Wx"), 0);
    QCOMPARE(drawn(QStringLiteral("a&&b"), 0), drawn(QStringLiteral("a&b"), DT_NOPREFIX));
    QCOMPARE(drawn(QStringLiteral("&Wx"), DT_NOPREFIX), TextOutImage(size, 2, 2, QStringLiteral("&Wx")));
    // The underline adds pixels below the letters' baseline, only under the W.
    QRect added;
    // The two pictures may differ only where the plain one is blank and the prefixed one is navy.
    // The first such pixel replaces the null rectangle and later ones widen it, so it ends as the
    // underline's bounding box.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (PixelAt(prefixed, x, y) != PixelAt(plain, x, y)) {
                QCOMPARE(PixelAt(plain, x, y), clWhite);
                QCOMPARE(PixelAt(prefixed, x, y), navy);
                added |= QRect(x, y, 1, 1);
            }
    QVERIFY(!added.isNull());
    QVERIFY(added.top() > InkBounds(plain).top() + 5);
    QVERIFY(added.width() > 5);
    // The underline starts no further left than the text and ends before the x does, so it belongs
    // to the W.
    QVERIFY(added.left() >= 2 && added.right() < InkBounds(plain).right());
}

void TestDrawText::clipsToRect()
{
    const QString text = QStringLiteral("Clipped Words");
    QImage clipped = BlankImage(100, 30);
    QImage free = BlankImage(100, 30);
    {
        TCanvas canvas(&clipped);
        UseCaptionFont(canvas);
        TRect r = Rect(5, 5, 40, 25);
        canvas.DrawText(text, r, DT_SINGLELINE);
        // The same text and rectangle on a second image, with DT_NOCLIP as the one difference.
        // Column 40 already lies outside the rectangle, so clipped ink ends at column 39 or
        // before.
        TCanvas other(&free);
        UseCaptionFont(other);
        other.DrawText(text, r, DT_SINGLELINE | DT_NOCLIP);
    }
    QVERIFY(InkBounds(clipped).right() < 40);
    QVERIFY(InkBounds(free).right() >= 40);
}

void TestDrawText::opaqueBackgroundFillsTextBox()
{
    QImage image = BlankImage(60, 30);
    int width = 0, height = 0;
    {
        TCanvas canvas(&image);
        UseCaptionFont(canvas);
        canvas.Brush().SetColor(red); // solid: text on the brush colour
        canvas.TextOut(4, 3, QStringLiteral("Hi"));
        width = canvas.TextWidth(QStringLiteral("Hi"));
        height = canvas.TextHeight(QStringLiteral("Hi"));
    }
    const QRect box(4, 3, width, height);
    QCOMPARE(InkBounds(image), box);
    // A sum equal to the box's area leaves no room for a third colour: the letters are not
    // smoothed into the background.
    QCOMPARE(CountColour(image, red, box) + CountColour(image, navy, box), width * height);
    QVERIFY(CountColour(image, navy) > 0);
}

void TestDrawText::rotatedTextTurnsAboutStart()
{
    const QString text = QStringLiteral("Up");
    QImage image = BlankImage(60, 60);
    int width = 0, height = 0;
    {
        TCanvas canvas(&image);
        UseCaptionFont(canvas);
        width = canvas.TextWidth(text);
        height = canvas.TextHeight(text);
        // Tenths of a degree, so 90 degrees. Set after measuring, which keeps width and height
        // those of the level text: turned, the height runs right from x = 20 and the width up from
        // y = 50.
        canvas.Font().SetEscapement(900);
        canvas.TextOut(20, 50, text);
    }
    // Turned a quarter counter-clockwise about (20, 50): it runs upwards, its top to the left.
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() >= 20 && ink.right() < 20 + height, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.bottom() <= 50 && ink.top() >= 50 - width, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.height() > ink.width());
}

void TestDrawText::fontHeightRule_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::newRow("Arial, character height 15") << "Arial" << -15;
    QTest::newRow("Arial, cell height 20") << "Arial" << 20;
    QTest::newRow("Times New Roman, character height 19") << "Times New Roman" << -19;
    QTest::newRow("Times New Roman, cell height 19") << "Times New Roman" << 19;
    QTest::newRow("Arial Black, cell height 24") << "Arial Black" << 24;
}

void TestDrawText::fontHeightRule()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QImage image = BlankImage(4, 4);
    TCanvas canvas(&image);
    canvas.Font().SetName(face);
    canvas.Font().SetHeight(height);
    const int lineHeight = canvas.TextHeight(QStringLiteral("X"));
    // The sign chooses the rule. A height of 20 allows a line of 19 to 21 pixels, the margin
    // covering rounding; -15 asks for a line above 15 and a pixel size of exactly 15.
    if (height > 0) {
        // A cell height is the whole line: ascent plus descent.
        QVERIFY2(std::abs(lineHeight - height) <= 1, qPrintable(QString::number(lineHeight)));
    } else {
        // A character height leaves out the internal leading: the line is taller.
        QVERIFY2(lineHeight > -height, qPrintable(QString::number(lineHeight)));
        QCOMPARE(canvas.Font().ToQFont().pixelSize(), -height);
    }
}

// Drawing text with Qt needs a GUI application object, which QTEST_MAIN creates before the tests
// run.
QTEST_MAIN(TestDrawText)
#include "test_DrawText.moc"
