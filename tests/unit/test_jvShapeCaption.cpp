/*
 * Draws captions onto an image of one plain colour and checks the pixels that changed, beside
 * direct tests of the functions that compute the turned font and the centred place. Captioned does
 * the drawing, with the geometry of a rectangle with a 1-pixel pen; InkBounds gives the box of
 * what was written, and Measured the text size that expected places are worked out from. No figure
 * is painted first, so a pixel of another colour comes from the caption. Glyph shapes depend on
 * the installed fonts, so several checks allow a few pixels of slack.
 */
#include "controls/jvShapeCaption.h"
#include "platform/graphics/Canvas.h"
#include "support/Pixels.h"

#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::BlankImage;
using testsupport::CountColour;
using testsupport::PixelAt;

Q_DECLARE_METATYPE(TRotatedFontDescription)

namespace {

// The figure under the caption: anything the caption does not write keeps this colour.
constexpr TColor figureColour = RGB(200, 30, 40);
constexpr TColor inkColour = clNavy;

TFont CaptionFont(TColor colour = inkColour, TFontStyles style = {})
{
    TFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-16);
    font.SetColor(colour);
    font.SetStyle(style);
    return font;
}

// The control of width x height with a 1-pixel pen, its caption drawn over a plain figure.
QImage Captioned(const TShapeCaption &caption, const TFont &font, int width, int height)
{
    QImage image = BlankImage(width, height, figureColour);
    TCanvas canvas(&image);
    DrawShapeCaption(canvas, caption, font, width, height, ComputeShapeGeometry(jstRectangle, width, height, 1));
    return image;
}

// The smallest rectangle holding every pixel the caption changed.
QRect InkBounds(const QImage &image)
{
    // Starts as a null rectangle, which |= replaces by the other operand; it stays null, and
    // isEmpty is true, if the image is untouched.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != figureColour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Text is measured with the unturned font, and a 1 x 1 image will do because nothing is drawn.
QSize Measured(const QString &text, const TFont &font)
{
    QImage scratch = BlankImage(1, 1);
    TCanvas canvas(&scratch);
    canvas.Font().Assign(font);
    return canvas.TextExtent(text);
}

TShapeCaption Centred(const QString &text, int angle = 0) { return {text, 5, 5, true, angle}; }

} // namespace

// The caption over the figure: its font when turned, its place, and the white that stays out.
class TestJvShapeCaption : public QObject {
    Q_OBJECT
private slots:
    void rotatedFont_data();
    void rotatedFont();
    void centredPlace_data();
    void centredPlace();
    void onlyPureWhiteStaysOut_data();
    void onlyPureWhiteStaysOut();
    void emptyCaptionChangesNothing();
    void centredCaptionSitsInTheMiddle();
    void captionWiderThanTheBoxStartsFivePixelsIn();
    void placedCaptionStartsAtItsCorner();
    void quarterTurnRunsUpFromTheUnturnedPlace();
    void strikeOutIsDroppedButOtherStylesShow();
};

void TestJvShapeCaption::rotatedFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("angle");
    QTest::addColumn<TRotatedFontDescription>("expected");
    const QString fortyCharacters = QStringLiteral("Forty Character Face Name For Cutting Xy");
    // Guards the last row: a name of 31 characters or fewer would pass without being cut.
    QCOMPARE(fortyCharacters.size(), 40);
    // Negative heights give the size of the characters, positive ones that of the cell. The
    // description turns -11 into 11 and keeps the number, which makes the turned text a little
    // smaller.
    QTest::newRow("character height becomes a cell height")
        << QStringLiteral("Arial") << -11 << 0 << 0
        << TRotatedFontDescription{11, 0, 0, 400, false, false, false, QStringLiteral("Arial")};
    // Angles are kept in tenths of a degree, 45 becoming 450 and, further down, -30 becoming -300,
    // with the same value for escapement and orientation.
    QTest::newRow("cell height stays")
        << QStringLiteral("Arial") << 14 << 0 << 45
        << TRotatedFontDescription{14, 450, 450, 400, false, false, false, QStringLiteral("Arial")};
    // fsBold maps to weight 700 and its absence to 400; the strike-out flag given here must be
    // gone from the description.
    QTest::newRow("bold, strike-out dropped")
        << QStringLiteral("Times New Roman") << -20 << int(fsBold | fsStrikeOut) << 90
        << TRotatedFontDescription{20, 900, 900, 700, false, false, false, QStringLiteral("Times New Roman")};
    QTest::newRow("italic and underline kept")
        << QStringLiteral("Arial") << -12 << int(fsItalic | fsUnderline | fsStrikeOut) << -30
        << TRotatedFontDescription{12, -300, -300, 400, true, true, false, QStringLiteral("Arial")};
    // A Windows LOGFONT holds 32 characters for the face name with its closing zero, which leaves
    // 31.
    QTest::newRow("face name cut to 31")
        << fortyCharacters << -11 << 0 << 0
        << TRotatedFontDescription{11, 0, 0, 400, false, false, false, fortyCharacters.left(31)};
}

void TestJvShapeCaption::rotatedFont()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(int, style);
    QFETCH(int, angle);
    QFETCH(TRotatedFontDescription, expected);
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(TFontStyles(style));
    const TRotatedFontDescription description = RotatedFontDescription(font, angle);
    QCOMPARE(description.Height, expected.Height);
    QCOMPARE(description.Escapement, expected.Escapement);
    QCOMPARE(description.Orientation, expected.Orientation);
    QCOMPARE(description.Weight, expected.Weight);
    QCOMPARE(description.Italic, expected.Italic);
    QCOMPARE(description.Underline, expected.Underline);
    QCOMPARE(description.StrikeOut, expected.StrikeOut);
    QCOMPARE(description.FaceName, expected.FaceName);

    // Second step: the font built from the description must carry the same values. The colour is
    // passed separately, since the description has none.
    const TFont rotated = RotatedFont(description, clMaroon);
    QCOMPARE(rotated.Name(), expected.FaceName);
    QCOMPARE(rotated.Height(), expected.Height);
    QCOMPARE(rotated.Escapement(), expected.Escapement);
    QCOMPARE(rotated.Style().testFlag(fsBold), expected.Weight == 700);
    QCOMPARE(rotated.Style().testFlag(fsItalic), expected.Italic);
    QCOMPARE(rotated.Style().testFlag(fsUnderline), expected.Underline);
    QVERIFY(!rotated.Style().testFlag(fsStrikeOut));
    QCOMPARE(rotated.Color(), clMaroon);
}

void TestJvShapeCaption::centredPlace_data()
{
    QTest::addColumn<QSize>("text");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QPoint>("expected");
    // A 1-pixel pen: R = width - 1, B = height - 1.
    QTest::newRow("centred") << QSize(40, 13) << QSize(101, 50) << QPoint(30, 18);
    // Text goes to the 5-pixel margin only when it is wider than R. R is 100 here, so 100 is still
    // centred, at (101 - 100) / 2 = 0, and 101 falls back to 5. The plain row above gives (101 -
    // 40) / 2 = 30 and (50 - 13) / 2 = 18, rounded down.
    QTest::newRow("as wide as R is still centred") << QSize(100, 13) << QSize(101, 50) << QPoint(0, 18);
    QTest::newRow("wider than R") << QSize(101, 13) << QSize(101, 50) << QPoint(5, 18);
    // The vertical limit is B = 49 and is judged apart from the horizontal one: x stays 30 while y
    // falls back to 5.
    QTest::newRow("taller than B") << QSize(40, 50) << QSize(101, 50) << QPoint(30, 5);
    QTest::newRow("both") << QSize(300, 60) << QSize(101, 50) << QPoint(5, 5);
}

void TestJvShapeCaption::centredPlace()
{
    QFETCH(QSize, text);
    QFETCH(QSize, control);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredCaptionPlace(text.width(), text.height(), control.width(), control.height(),
                                 control.width() - 1, control.height() - 1),
             expected);
}

void TestJvShapeCaption::onlyPureWhiteStaysOut_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<bool>("shows");
    QTest::newRow("pure white") << clWhite << false;
    // One step in one channel is enough to show: the rule is equality with white, not nearness to
    // it.
    QTest::newRow("one step off white") << RGB(254, 255, 255) << true;
    QTest::newRow("navy") << clNavy << true;
}

void TestJvShapeCaption::onlyPureWhiteStaysOut()
{
    QFETCH(TColor, colour);
    QFETCH(bool, shows);
    const QImage image = Captioned(Centred(QStringLiteral("Tintora")), CaptionFont(colour), 120, 40);
    const int letters = CountColour(image, colour);
    QCOMPARE(letters > 0, shows);
    // Every pixel is either untouched or exactly the caption colour, 4800 together, so blended
    // edge pixels would fail here. For white, letters is 0 and the whole image must be
    // figureColour.
    QCOMPARE(CountColour(image, figureColour) + letters, 120 * 40);
}

void TestJvShapeCaption::emptyCaptionChangesNothing()
{
    const QImage image = Captioned(Centred(QString()), CaptionFont(), 60, 30);
    QCOMPARE(CountColour(image, figureColour), 60 * 30);
}

void TestJvShapeCaption::centredCaptionSitsInTheMiddle()
{
    const QString text = QStringLiteral("Middle");
    const TFont font = CaptionFont();
    const QImage image = Captioned(Centred(text), font, 150, 60);
    const QRect ink = InkBounds(image);
    const QSize size = Measured(text, font);
    // The turned font is a little smaller than the measuring one, so the ink starts at the
    // centred place and stays inside the measured box.
    const QRect box(QPoint((150 - size.width()) / 2, (60 - size.height()) / 2), size);
    QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y())
                                               .arg(ink.width()).arg(ink.height())));
    QVERIFY(ink.left() <= box.left() + 2);
}

void TestJvShapeCaption::captionWiderThanTheBoxStartsFivePixelsIn()
{
    const QString text = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    const QImage image = Captioned(Centred(text), CaptionFont(), 60, 40);
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    // The first letter's own margin, seen where the same text starts at x = 0.
    const int margin = InkBounds(Captioned({text, 0, 0, false, 0}, CaptionFont(), 60, 40)).left();
    QCOMPARE(ink.left(), 5 + margin);
    // Runs on to the control's right edge, where the picture cuts it (letters leave a gap of a
    // pixel or two between them).
    QVERIFY2(ink.right() >= 57, qPrintable(QString::number(ink.right())));
}

void TestJvShapeCaption::placedCaptionStartsAtItsCorner()
{
    const QImage image = Captioned({QStringLiteral("MM"), 0, 0, false, 0}, CaptionFont(), 100, 60);
    const QRect ink = InkBounds(image);
    QVERIFY2(ink.left() <= 1 && ink.top() <= 4,
             qPrintable(QStringLiteral("ink from %1,%2").arg(ink.left()).arg(ink.top())));

    const QImage moved = Captioned({QStringLiteral("MM"), 30, 20, false, 0}, CaptionFont(), 100, 60);
    // Exact, without slack: moving the corner must move the ink by the same amount. Only the top
    // left is compared, since text farther right may be cut by the image edge.
    QCOMPARE(InkBounds(moved).topLeft(), ink.topLeft() + QPoint(30, 20));
}

void TestJvShapeCaption::quarterTurnRunsUpFromTheUnturnedPlace()
{
    const QString text = QStringLiteral("Upward");
    const TFont font = CaptionFont();
    const QSize size = Measured(text, font);
    // The place is worked out from the unturned size, as the drawing is expected to do. The square
    // image leaves room above it: text running up must not be longer than place.y(), or its top
    // would be cut.
    const QPoint place((120 - size.width()) / 2, (120 - size.height()) / 2);
    const QRect ink = InkBounds(Captioned(Centred(text, 90), font, 120, 120));
    QVERIFY(!ink.isEmpty());
    // Turned about its top-left corner: the text runs upwards from the place, its lines to the right.
    QVERIFY2(ink.bottom() <= place.y() + 1 && ink.top() >= place.y() - size.width() - 1 && ink.left() >= place.x() - 1
                 && ink.right() <= place.x() + size.height(),
             qPrintable(QStringLiteral("place %1,%2 ink %3,%4 %5x%6").arg(place.x()).arg(place.y()).arg(ink.x())
                            .arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QVERIFY(ink.height() > ink.width());
}

void TestJvShapeCaption::strikeOutIsDroppedButOtherStylesShow()
{
    const TShapeCaption caption = Centred(QStringLiteral("Styled"));
    const QImage plain = Captioned(caption, CaptionFont(inkColour), 120, 40);
    // Whole images are compared: strike-out alone changes nothing. The two checks below must
    // differ from plain, which shows that styles do reach the text and that the equality here is
    // not for lack of them.
    QCOMPARE(Captioned(caption, CaptionFont(inkColour, fsStrikeOut), 120, 40), plain);
    QVERIFY(Captioned(caption, CaptionFont(inkColour, fsBold | fsStrikeOut), 120, 40) != plain);
    QVERIFY(Captioned(caption, CaptionFont(inkColour, fsUnderline), 120, 40) != plain);
}

QTEST_MAIN(TestJvShapeCaption)
#include "test_jvShapeCaption.moc"
