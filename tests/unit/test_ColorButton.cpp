/*
 * Checks a push button at two levels: the pure functions that compute flags, positions and
 * rectangles, and the pictures the finished widget paints. The picture tests set up a
 * TColorButton, render it into an image and compare that with a letter map, a hand-drawn image, or
 * a second rendering that differs in one property. Order matters in several of them, because a
 * reference rendering has to be taken before the property under test changes. Focus tests also
 * need a shown and active window.
 */
#include "controls/ColorButton.h"

#include "platform/graphics/Canvas.h"
#include "support/Pixels.h"

#include <QApplication>
#include <QSet>
#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::BlankImage;
using testsupport::PixelAt;
using testsupport::RenderWidget;

Q_DECLARE_METATYPE(TAlignment)
Q_DECLARE_METATYPE(TButtonBevel)
Q_DECLARE_METATYPE(TButtonStyle)
Q_DECLARE_METATYPE(TButtonState)
Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(controls::TFontStyle)

namespace {

// The main window's buttons: 177 x 35, bevel 6, spacing 2, "Arial Black" of 15 pixels.
constexpr int MainWidth = 177;
constexpr int MainHeight = 35;
constexpr int MainBevel = 6;
constexpr int MainSpacing = 2;
const TButtonStyle MainStyle{bsCenter, bsStretch, bsShowFocus, bsSpeedKey, bsMultiLine};

// The negative height asks for a character height of 15 pixels, as is usual for Windows fonts; a
// positive one would mean the cell height. Black text lets the effect test pick out the glyphs by
// colour.
void UseMainFont(TColorButton &button)
{
    button.Font().SetName(QStringLiteral("Arial Black"));
    button.Font().SetHeight(-15);
    button.Font().SetColor(clBlack);
}

// The pixels of `image` that differ from `other`, by their bounding box.
TRect DifferenceBox(const QImage &image, const QImage &other)
{
    // Starting from a null rectangle, each differing pixel enlarges the box. Identical images give
    // an empty TRect. Both images must have the same size, since the loops follow `image` and read
    // `other` at the same points.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? TRect{} : TRect::FromQRect(box);
}

// Points of the image with exactly the colour.
QSet<QPoint> PointsOf(const QImage &image, TColor colour)
{
    // Only exact matches count, so pixels blended at smoothed glyph edges would be missed.
    // ColorToRGB resolves system colours first, which allows them as an argument.
    QSet<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == ColorToRGB(colour))
                points.insert(QPoint(x, y));
    return points;
}

QImage SolidPicture(int width, int height, TColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(colour));
    return image;
}

} // namespace

// Placement as numbers, the derived colours, and the pictures the button paints.
class TestColorButton : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void styleSetKeepsOneBitPerElement();
    void clampedSetters_data();
    void clampedSetters();
    void derivedEdgeColours_data();
    void derivedEdgeColours();
    void codeBuiltButtonKeepsSystemEdgesUntilColourIsWritten();
    void loadedButtonDerivesEdgesFromItsFace();

    void bevelSunkenRule_data();
    void bevelSunkenRule();
    void captionFlags_data();
    void captionFlags();
    void captionTop_data();
    void captionTop();
    void pictureRectangle_data();
    void pictureRectangle();

    void bevelRings_data();
    void bevelRings();
    void noBevelLeavesTheFaceFlat();
    void focusRectangle_data();
    void focusRectangle();
    void focusRectangleHidden_data();
    void focusRectangleHidden();
    void captionPlacement_data();
    void captionPlacement();
    void captionEffects_data();
    void captionEffects();
    void captionIsCutAfter255Characters();
    void picturePlacement_data();
    void picturePlacement();
    void autoSizeFollowsThePictureAtTheNextPainting_data();
    void autoSizeFollowsThePictureAtTheNextPainting();
};

void TestColorButton::constructionDefaults()
{
    TColorButton button;
    QCOMPARE(button.Alignment(), alMiddleCenter);
    QCOMPARE(button.BevelStyle(), bbRaised);
    QCOMPARE(button.BevelSize(), 2);
    QCOMPARE(button.Spacing(), 2);
    QCOMPARE(button.Style(), (TButtonStyle{bsCenter, bsShowFocus, bsSpeedKey, bsMultiLine}));
    QCOMPARE(button.FontStyle(), fnNormal);
    QCOMPARE(button.Color(), clBtnFace);
    QCOMPARE(button.FaceShadow(), clBtnShadow);
    QCOMPARE(button.FaceHighlight(), clBtnHighlight);
    QVERIFY(button.Picture().IsEmpty());
    QVERIFY(button.Caption().isEmpty());
    QCOMPARE(button.ButtonState(), TButtonState::Up);
    QVERIFY(!button.Value());
    QCOMPARE(button.size(), QSize(75, 25));
    QVERIFY(button.isEnabled());
    QVERIFY(button.TabStop());
    // A tab stop, but a click does not focus it.
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
    button.SetTabStop(false);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
}

void TestColorButton::styleSetKeepsOneBitPerElement()
{
    const TButtonStyle style{bsCenter, bsShowFocus, bsSpeedKey, bsMultiLine};
    // bsAutoSize is bit 0 and bsMultiLine is bit 6, so adding the one and removing the other turns
    // 1011010 into 0011011. The order of the enumerators is therefore fixed by this test. With and
    // Without return a new set and leave the const original as it was.
    QCOMPARE(int(style.Bits()), 0b1011010);
    QCOMPARE(int(style.With(bsAutoSize).Without(bsMultiLine).Bits()), 0b0011011);
    QVERIFY(style.Contains(bsSpeedKey));
    QVERIFY(!style.Contains(bsMultiState));
}

void TestColorButton::clampedSetters_data()
{
    QTest::addColumn<bool>("bevel");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");
    // The smallest bevel is 1 while spacing may be 0. A button without an edge is made with
    // bbNone, not with a bevel size of zero.
    QTest::newRow("bevel 0") << true << 0 << 1;
    QTest::newRow("bevel -4") << true << -4 << 1;
    QTest::newRow("bevel 1") << true << 1 << 1;
    QTest::newRow("bevel 6") << true << 6 << 6;
    QTest::newRow("spacing -1") << false << -1 << 0;
    QTest::newRow("spacing 0") << false << 0 << 0;
    QTest::newRow("spacing 5") << false << 5 << 5;
}

void TestColorButton::clampedSetters()
{
    QFETCH(bool, bevel);
    QFETCH(int, written);
    QFETCH(int, expected);
    TColorButton button;
    // One table serves both setters; the `bevel` column picks which one a row is about.
    if (bevel) {
        button.SetBevelSize(written);
        QCOMPARE(button.BevelSize(), expected);
    } else {
        button.SetSpacing(written);
        QCOMPARE(button.Spacing(), expected);
    }
}

void TestColorButton::derivedEdgeColours_data()
{
    QTest::addColumn<TColor>("face");
    QTest::addColumn<TColor>("highlight");
    QTest::addColumn<TColor>("shadow");
    QTest::newRow("default face") << clDefaultFace << RGB(255, 255, 163) << RGB(174, 145, 35);
    QTest::newRow("silver") << clSilver << clWhite << RGB(128, 128, 128);
    QTest::newRow("black") << clBlack << RGB(64, 64, 64) << clBlack;
}

void TestColorButton::derivedEdgeColours()
{
    QFETCH(TColor, face);
    QFETCH(TColor, highlight);
    QFETCH(TColor, shadow);
    TColorButton button;
    // Writing the face colour replaces both edge colours, each channel going 64 up for the
    // highlight and 64 down for the shadow, cut at 255 and 0. Silver gives 255 and 128.
    button.SetColor(face);
    QCOMPARE(button.Color(), face);
    QCOMPARE(button.FaceHighlight(), highlight);
    QCOMPARE(button.FaceShadow(), shadow);
}

void TestColorButton::codeBuiltButtonKeepsSystemEdgesUntilColourIsWritten()
{
    // The system shadow must differ from the derived one for the picture to tell them apart.
    QVERIFY(ColorToRGB(clBtnShadow) != DarkerColor(clBtnFace));
    TColorButton button;
    button.resize(10, 8);
    // (9, 7) is the bottom-right pixel of a 10 x 8 button. On a raised bevel it has the shadow
    // colour, so one pixel tells which shadow was used.
    QCOMPARE(PixelAt(RenderWidget(button), 9, 7), ColorToRGB(clBtnShadow));

    // Writing the colour it already has still derives the edges.
    button.SetColor(clBtnFace);
    // SetColor must not return early when the value is unchanged. If it did, the edges would stay
    // at the system colours they have after construction.
    QCOMPARE(button.FaceShadow(), DarkerColor(clBtnFace));
    QCOMPARE(PixelAt(RenderWidget(button), 9, 7), DarkerColor(clBtnFace));
}

void TestColorButton::loadedButtonDerivesEdgesFromItsFace()
{
    TColorButton button;
    button.resize(10, 8);
    // Loaded derives the edges from the current face without any call to SetColor. This is the
    // difference from the button built in code above, which keeps the system colours until its
    // colour is written.
    button.Loaded();
    QCOMPARE(button.FaceShadow(), DarkerColor(clBtnFace));
    QCOMPARE(button.FaceHighlight(), LighterColor(clBtnFace));
    QCOMPARE(PixelAt(RenderWidget(button), 9, 7), DarkerColor(clBtnFace));
}

void TestColorButton::bevelSunkenRule_data()
{
    QTest::addColumn<TButtonState>("state");
    QTest::addColumn<TButtonBevel>("bevel");
    QTest::addColumn<bool>("sunken");
    // The bevel looks sunken when exactly one of two things holds: the style is lowered, or the
    // button is down. A disabled button counts as not down, so it shows its plain style.
    QTest::newRow("raised, up") << TButtonState::Up << bbRaised << false;
    QTest::newRow("raised, down") << TButtonState::Down << bbRaised << true;
    QTest::newRow("raised, disabled") << TButtonState::Disabled << bbRaised << false;
    QTest::newRow("lowered, up") << TButtonState::Up << bbLowered << true;
    QTest::newRow("lowered, down") << TButtonState::Down << bbLowered << false;
    QTest::newRow("lowered, disabled") << TButtonState::Disabled << bbLowered << true;
}

void TestColorButton::bevelSunkenRule()
{
    QFETCH(TButtonState, state);
    QFETCH(TButtonBevel, bevel);
    QFETCH(bool, sunken);
    QCOMPARE(BevelSunken(state, bevel), sunken);
}

void TestColorButton::captionFlags_data()
{
    QTest::addColumn<TButtonStyle>("style");
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<unsigned>("flags");
    // Three independent choices make up the flags. bsMultiLine selects DT_WORDBREAK over
    // DT_SINGLELINE, a missing bsSpeedKey adds DT_NOPREFIX, and the column adds DT_CENTER or
    // DT_RIGHT. Left adds nothing, and top, middle or bottom has no effect here, because
    // CaptionTop handles the vertical position.
    QTest::newRow("main window, centre") << MainStyle << alMiddleCenter << (DT_WORDBREAK | DT_CENTER);
    QTest::newRow("one line, left") << TButtonStyle{bsSpeedKey} << alTopLeft << DT_SINGLELINE;
    QTest::newRow("no speed key, right") << TButtonStyle{bsMultiLine} << alBottomRight
                                         << (DT_WORDBREAK | DT_NOPREFIX | DT_RIGHT);
    QTest::newRow("nothing set, centre") << TButtonStyle{} << alBottomCenter
                                         << (DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
    QTest::newRow("middle right") << TButtonStyle{bsSpeedKey} << alMiddleRight << (DT_SINGLELINE | DT_RIGHT);
}

void TestColorButton::captionFlags()
{
    QFETCH(TButtonStyle, style);
    QFETCH(TAlignment, alignment);
    QFETCH(unsigned, flags);
    QCOMPARE(CaptionFlags(style, alignment), flags);
}

void TestColorButton::captionTop_data()
{
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("top");
    // Bevel 6 and spacing 2 throughout.
    QTest::newRow("top row") << alTopRight << 35 << 17 << 8;
    // The middle row uses (height - bevel - text) / 2, here (35 - 6 - 17) / 2 = 6. The spacing
    // plays no part, and the text sits higher than a true centre, which would be 9.
    QTest::newRow("middle row takes the bevel once") << alMiddleCenter << 35 << 17 << 6;
    QTest::newRow("middle row, odd remainder") << alMiddleLeft << 35 << 16 << 6;
    // The bottom row leaves bevel and spacing free below the text: 35 - 6 - 2 - 17 = 10.
    QTest::newRow("bottom row") << alBottomLeft << 35 << 17 << 10;
    // (10 - 6 - 17) / 2 is -6.5 and becomes -6. Rounding down would give -7. A text taller than
    // the button therefore starts above its upper edge.
    QTest::newRow("middle row truncates toward zero") << alMiddleRight << 10 << 17 << -6;
}

void TestColorButton::captionTop()
{
    QFETCH(TAlignment, alignment);
    QFETCH(int, height);
    QFETCH(int, textHeight);
    QFETCH(int, top);
    QCOMPARE(CaptionTop(alignment, height, 6, 2, textHeight), top);
}

void TestColorButton::pictureRectangle_data()
{
    QTest::addColumn<TButtonStyle>("style");
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<TRect>("expected");
    // A 40 x 30 button with bevel 2 and spacing 3 (d = 5) and a 10 x 6 picture.
    QTest::newRow("stretch wins over centre") << TButtonStyle{bsCenter, bsStretch} << alTopLeft << Rect(5, 5, 35, 25);
    // Centring ignores the alignment, bevel and spacing: (40 - 10) / 2 = 15 and (30 - 6) / 2 = 12.
    QTest::newRow("centre") << TButtonStyle{bsCenter} << alBottomRight << Rect(15, 12, 25, 18);
    // Without centre or stretch the picture goes to the side opposite the caption, d = 5 away from
    // the edge. Its bottom is 30 - 5 = 25 and its top 25 - 6 = 19, while x is centred whatever the
    // column.
    QTest::newRow("top row: picture below") << TButtonStyle{} << alTopLeft << Rect(15, 19, 25, 25);
    QTest::newRow("top right") << TButtonStyle{} << alTopRight << Rect(15, 19, 25, 25);
    // In the middle row the column decides instead. The caption is on the left, so the picture
    // ends at 40 - 5 = 35 and starts at 25.
    QTest::newRow("middle left: picture right") << TButtonStyle{} << alMiddleLeft << Rect(25, 12, 35, 18);
    QTest::newRow("middle centre") << TButtonStyle{} << alMiddleCenter << Rect(15, 12, 25, 18);
    QTest::newRow("middle right: picture left") << TButtonStyle{} << alMiddleRight << Rect(5, 12, 15, 18);
    QTest::newRow("bottom row: picture above") << TButtonStyle{} << alBottomCenter << Rect(15, 5, 25, 11);
}

void TestColorButton::pictureRectangle()
{
    QFETCH(TButtonStyle, style);
    QFETCH(TAlignment, alignment);
    QFETCH(TRect, expected);
    QCOMPARE(PictureRectangle(style, alignment, QSize(40, 30), 2, 3, QSize(10, 6)), expected);
}

void TestColorButton::bevelRings_data()
{
    QTest::addColumn<int>("bevelSize");
    QTest::addColumn<TButtonBevel>("bevel");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("sunken");

    QTest::newRow("B1 raised") << 1 << bbRaised << false << true << false;
    QTest::newRow("B1 raised, down") << 1 << bbRaised << true << true << true;
    QTest::newRow("B1 lowered") << 1 << bbLowered << false << true << true;
    QTest::newRow("B6 raised") << 6 << bbRaised << false << true << false;
    QTest::newRow("B6 raised, down") << 6 << bbRaised << true << true << true;
    QTest::newRow("B6 lowered") << 6 << bbLowered << false << true << true;
    // Pressing a lowered button turns it back to the raised look, since the two conditions cancel
    // out.
    QTest::newRow("B6 lowered, down") << 6 << bbLowered << true << true << false;
    // Disabling a down button leaves it disabled, which is not down.
    QTest::newRow("B6 raised, down, disabled") << 6 << bbRaised << true << false << false;
}

void TestColorButton::bevelRings()
{
    QFETCH(int, bevelSize);
    QFETCH(TButtonBevel, bevel);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(bool, sunken);

    const QStringList ringsOfOne{
        "HHHHHHHS",
        "HFFFFFFS",
        "HFFFFFFS",
        "HFFFFFFS",
        "HFFFFFFS",
        "SSSSSSSS",
    };
    // Six rings take 12 pixels from each dimension of the 16 x 14 button, which leaves a face of 4
    // x 2. H and S stand for the top-left and bottom-right edge, not for fixed colours, so the
    // same map serves the sunken rows too.
    const QStringList ringsOfSix{
        "HHHHHHHHHHHHHHHS",
        "HHHHHHHHHHHHHHSS",
        "HHHHHHHHHHHHHSSS",
        "HHHHHHHHHHHHSSSS",
        "HHHHHHHHHHHSSSSS",
        "HHHHHHHHHHSSSSSS",
        "HHHHHHFFFFSSSSSS",
        "HHHHHHFFFFSSSSSS",
        "HHHHHSSSSSSSSSSS",
        "HHHHSSSSSSSSSSSS",
        "HHHSSSSSSSSSSSSS",
        "HHSSSSSSSSSSSSSS",
        "HSSSSSSSSSSSSSSS",
        "SSSSSSSSSSSSSSSS",
    };
    const QStringList &rows = bevelSize == 1 ? ringsOfOne : ringsOfSix;

    TColorButton button;
    button.resize(int(rows[0].size()), int(rows.size()));
    button.SetColor(clSilver);
    button.SetBevelSize(bevelSize);
    button.SetBevelStyle(bevel);
    // bsMultiState together with SetValue puts the button down without simulating a mouse press.
    // Enabling or disabling comes last, so the disabled row starts from a button that is already
    // down.
    button.SetStyle(button.Style().With(bsMultiState));
    button.SetValue(down);
    button.setEnabled(enabled);

    const TColor light = clWhite;
    const TColor dark = clGray;
    // A sunken bevel has the same shape with its two colours exchanged, so only the legend
    // changes. White and grey are what silver derives for highlight and shadow.
    const QMap<QChar, TColor> legend{
        {u'H', sunken ? dark : light}, {u'S', sunken ? light : dark}, {u'F', clSilver}};
    TINTORA_COMPARE_MAP(RenderWidget(button), QPoint(0, 0), rows, legend);
}

void TestColorButton::noBevelLeavesTheFaceFlat()
{
    TColorButton button;
    button.resize(20, 12);
    button.SetColor(clSilver);
    button.SetBevelSize(6);
    button.SetBevelStyle(bbNone);
    // The bevel size is still 6, yet all 240 pixels have the face colour, because bbNone overrides
    // the size.
    QCOMPARE(testsupport::CountColour(RenderWidget(button), clSilver), 20 * 12);
}

void TestColorButton::focusRectangle_data()
{
    QTest::addColumn<TButtonBevel>("bevel");
    QTest::addColumn<int>("bevelSize");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<TRect>("expected");
    // On a 41 x 21 button: one pixel outside the content area (B + S inside every edge).
    QTest::newRow("defaults") << bbRaised << 2 << 2 << Rect(3, 3, 38, 18);
    // The inset is B + S - 1, here 6 + 2 - 1 = 7 on all sides, which gives 41 - 7 = 34 and 21 - 7
    // = 14 for the far edges.
    QTest::newRow("bevel 6") << bbRaised << 6 << 2 << Rect(7, 7, 34, 14);
    QTest::newRow("lowered") << bbLowered << 1 << 3 << Rect(3, 3, 38, 18);
    // With bbNone the bevel size is left out of the sum: 0 + 2 - 1 = 1, although the size is set
    // to 6.
    QTest::newRow("no bevel: S - 1 inside the edge") << bbNone << 6 << 2 << Rect(1, 1, 40, 20);
    QTest::newRow("no spacing: on the bevel's inner ring") << bbRaised << 2 << 0 << Rect(1, 1, 40, 20);
}

void TestColorButton::focusRectangle()
{
    QFETCH(TButtonBevel, bevel);
    QFETCH(int, bevelSize);
    QFETCH(int, spacing);
    QFETCH(TRect, expected);

    QWidget window;
    window.resize(60, 40);
    auto *button = new TColorButton(&window);
    button->resize(41, 21);
    button->SetColor(clSilver);
    button->SetBevelStyle(bevel);
    button->SetBevelSize(bevelSize);
    button->SetSpacing(spacing);
    window.show();
    window.activateWindow();
    // Qt gives a widget the focus only in an active window, and activation can arrive late.
    // Without the wait the HasFocus check below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Showing the window gives its only tab stop the focus.
    button->clearFocus();
    // The picture without focus is the reference. Everything else about the button stays the same,
    // so whatever differs later comes from the focus rectangle.
    const QImage unfocused = RenderWidget(*button);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->HasFocus());
    const QImage focused = RenderWidget(*button);
    QCOMPARE(DifferenceBox(focused, unfocused), expected);
    // Drawn by inverting what lies below, here at its top-left corner.
    const TColor below = PixelAt(unfocused, expected.Left, expected.Top);
    // The exclusive or flips all three channels: on the silver face, 192 becomes 63. In the row
    // without spacing the corner lies on the bevel, so the highlight colour is inverted there
    // instead.
    QCOMPARE(PixelAt(focused, expected.Left, expected.Top), below ^ 0xFFFFFF);
}

void TestColorButton::focusRectangleHidden_data()
{
    QTest::addColumn<bool>("showFocus");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    // Each row takes away one of the three conditions and keeps the other two, so a check that is
    // missing from the painting code shows up in its own row.
    QTest::newRow("without bsShowFocus") << false << true << true;
    QTest::newRow("disabled") << true << false << true;
    QTest::newRow("without the focus") << true << true << false;
}

void TestColorButton::focusRectangleHidden()
{
    QFETCH(bool, showFocus);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);

    QWidget window;
    window.resize(60, 40);
    auto *button = new TColorButton(&window);
    button->SetColor(clSilver);
    if (!showFocus)
        button->SetStyle(button->Style().Without(bsShowFocus));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!focused)
        button->clearFocus();
    // This has to come before setEnabled, because Qt takes the focus away from a widget that gets
    // disabled.
    QCOMPARE(button->HasFocus(), focused);
    button->setEnabled(enabled);
    const QImage image = RenderWidget(*button);
    // Cuts off the default bevel of 2 pixels on each side. With no caption or picture, what
    // remains must be pure face colour, and a single pixel of a focus rectangle would lower the
    // count.
    const QRect inside(2, 2, button->width() - 4, button->height() - 4);
    QCOMPARE(testsupport::CountColour(image, clSilver, inside), inside.width() * inside.height());
}

void TestColorButton::captionPlacement_data()
{
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<TButtonStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<unsigned>("flags");
    // `row` is 0 for top, 1 for middle and 2 for bottom, and picks the entry of `tops` in the
    // test. The flags are written out rather than taken from CaptionFlags, so an error there can't
    // hide in the expected image.
    QTest::addColumn<int>("row");

    QTest::newRow("main window") << alMiddleCenter << MainStyle << QStringLiteral("&Add to List")
                                 << (DT_WORDBREAK | DT_CENTER) << 1;
    QTest::newRow("top left") << alTopLeft << MainStyle << QStringLiteral("Top") << DT_WORDBREAK << 0;
    QTest::newRow("bottom right") << alBottomRight << MainStyle << QStringLiteral("Bottom")
                                  << (DT_WORDBREAK | DT_RIGHT) << 2;
    QTest::newRow("ampersand drawn without bsSpeedKey")
        << alMiddleLeft << MainStyle.Without(bsSpeedKey) << QStringLiteral("&Add")
        << (DT_WORDBREAK | DT_NOPREFIX) << 1;
    QTest::newRow("one line") << alMiddleCenter << MainStyle.Without(bsMultiLine)
                              << QStringLiteral("Toggle &Form") << (DT_SINGLELINE | DT_CENTER) << 1;
}

void TestColorButton::captionPlacement()
{
    QFETCH(TAlignment, alignment);
    QFETCH(TButtonStyle, style);
    QFETCH(QString, caption);
    QFETCH(unsigned, flags);
    QFETCH(int, row);

    TColorButton button;
    button.resize(MainWidth, MainHeight);
    button.SetColor(clDefaultFace);
    button.SetBevelSize(MainBevel);
    // Hiding the bevel keeps it out of the comparison, but its size still counts for the caption:
    // the text stays 6 + 2 = 8 pixels from the edge. The focus rectangle behaves differently and
    // ignores the size under bbNone.
    button.SetBevelStyle(bbNone);
    button.SetStyle(style);
    button.SetAlignment(alignment);
    UseMainFont(button);
    button.SetCaption(caption);

    // The same text laid out by hand where it belongs: inside d = 8, and in the middle row
    // at (35 - 6 - h) div 2, which is not (35 - h) div 2.
    QImage expected = BlankImage(MainWidth, MainHeight, clDefaultFace);
    {
        TCanvas canvas(&expected);
        canvas.Font().Assign(button.Font());
        // A clear brush keeps the text from filling its background, so only glyph pixels change
        // the face colour.
        canvas.Brush().SetStyle(bsClear);
        TRect measured = Rect(8, 8, MainWidth - 8, MainHeight - 8);
        // DT_CALCRECT measures without drawing and may change the rectangle passed in, so the real
        // drawing below uses a new one. The returned height decides where that one starts.
        const int h = canvas.DrawText(caption, measured, flags | DT_CALCRECT);
        QVERIFY(h > 0);
        // With h = 17 these are 8, 6 and 10, the values the captionTop table lists for the same
        // height.
        const int tops[] = {8, (29 - h) / 2, 27 - h};
        TRect r = Rect(8, tops[row], MainWidth - 8, tops[row] + h);
        canvas.DrawText(caption, r, flags);
    }
    const QImage actual = RenderWidget(button);
    if (actual != expected)
        testsupport::SaveForInspection(actual, QStringLiteral("colorbutton_caption_%1").arg(QTest::currentDataTag()));
    QCOMPARE(actual, expected);
}

void TestColorButton::captionEffects_data()
{
    // Each pass draws the caption's pixels in one colour at an offset: F the font colour,
    // H the highlight, S the shadow.
    QTest::addColumn<controls::TFontStyle>("fontStyle");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QList<QPoint>>("offsets");
    QTest::newRow("normal") << fnNormal << true << QStringLiteral("F") << QList<QPoint>{{0, 0}};
    // Passes run from left to right and later ones cover earlier ones. The font colour comes last
    // so that highlight and shadow show only where they stick out from behind the glyphs.
    QTest::newRow("raised") << fnRaised << true << QStringLiteral("HSF")
                            << QList<QPoint>{{-1, -1}, {1, 1}, {0, 0}};
    QTest::newRow("lowered") << fnLowered << true << QStringLiteral("HSF")
                             << QList<QPoint>{{1, 1}, {-1, -1}, {0, 0}};
    // The disabled look has no pass in the font colour: the shadow is drawn in place, over a
    // highlight moved one pixel down and to the right. The raised style set here must have no
    // influence.
    QTest::newRow("disabled: embossed, whatever the effect")
        << fnRaised << false << QStringLiteral("HS") << QList<QPoint>{{1, 1}, {0, 0}};
}

void TestColorButton::captionEffects()
{
    QFETCH(controls::TFontStyle, fontStyle);
    QFETCH(bool, enabled);
    QFETCH(QString, colours);
    QFETCH(QList<QPoint>, offsets);

    TColorButton button;
    button.resize(MainWidth, MainHeight);
    button.SetColor(clDefaultFace);
    button.SetBevelStyle(bbNone);
    UseMainFont(button);
    button.SetCaption(QStringLiteral("Text Colour"));

    // The caption's own pixels, drawn plainly in black.
    const QSet<QPoint> glyphs = PointsOf(RenderWidget(button), clBlack);
    // Guards against an empty result. If no text were drawn, the expected and the actual image
    // would both be a plain face and the comparison would prove nothing.
    QVERIFY(glyphs.size() > 50);

    QImage expected = BlankImage(MainWidth, MainHeight, clDefaultFace);
    const QMap<QChar, TColor> colourOf{
        {u'F', clBlack}, {u'H', button.FaceHighlight()}, {u'S', button.FaceShadow()}};
    // Stamps the same glyph pixels once per pass, in the order of `colours`. Where passes overlap,
    // the later colour stays, just as it should in the button.
    for (int pass = 0; pass < colours.size(); ++pass)
        for (const QPoint &p : glyphs)
            expected.setPixel(p + offsets[pass], ToQColor(colourOf[colours[pass]]).rgb());

    button.SetFontStyle(fontStyle);
    button.setEnabled(enabled);
    const QImage actual = RenderWidget(button);
    if (actual != expected) {
        testsupport::SaveForInspection(actual, QStringLiteral("colorbutton_effect_%1").arg(QTest::currentDataTag()));
        testsupport::SaveForInspection(expected, QStringLiteral("colorbutton_effect_%1_expected").arg(QTest::currentDataTag()));
    }
    QCOMPARE(actual, expected);
}

void TestColorButton::captionIsCutAfter255Characters()
{
    TColorButton button;
    button.resize(1400, 25);
    button.SetColor(clWhite);
    button.SetBevelStyle(bbNone);
    // With an empty style the caption is a single line, so long text isn't wrapped. Together with
    // the left alignment this keeps the first characters in place whatever is added at the end.
    button.SetStyle({});
    button.SetAlignment(alMiddleLeft);
    button.Font().SetColor(clBlack);

    const QString drawn(MaxCaptionLength, u'i');
    button.SetCaption(drawn);
    const QImage cut = RenderWidget(button);
    QVERIFY(testsupport::CountColour(cut, clBlack) > 0);
    button.SetCaption(drawn + QStringLiteral("WWWW"));
    // The four wide letters come after character 255 and must leave the picture unchanged.
    QCOMPARE(RenderWidget(button), cut);
    // One character less shows.
    button.SetCaption(drawn.left(MaxCaptionLength - 1) + u'W');
    // Here the W is character 255 itself. The changed picture shows that this position is still
    // drawn and lies within the button's width; otherwise the equality above would hold even
    // without any cut.
    QVERIFY(RenderWidget(button) != cut);
}

void TestColorButton::picturePlacement_data()
{
    QTest::addColumn<TButtonStyle>("style");
    QTest::addColumn<TAlignment>("alignment");
    QTest::addColumn<TRect>("expected");
    // A 40 x 30 button with bevel 2 and spacing 3 and a 4 x 3 picture.
    QTest::newRow("stretch: (d, d, W - d, H - d)") << TButtonStyle{bsStretch} << alMiddleCenter << Rect(5, 5, 35, 25);
    // (30 - 3) / 2 is 13.5 and becomes 13, so the odd pixel goes below the picture. Horizontally,
    // (40 - 4) / 2 = 18.
    QTest::newRow("centre") << TButtonStyle{bsCenter} << alMiddleCenter << Rect(18, 13, 22, 16);
    QTest::newRow("middle left: on the right") << TButtonStyle{} << alMiddleLeft << Rect(31, 13, 35, 16);
}

void TestColorButton::picturePlacement()
{
    QFETCH(TButtonStyle, style);
    QFETCH(TAlignment, alignment);
    QFETCH(TRect, expected);

    TColorButton button;
    button.resize(40, 30);
    button.SetColor(clSilver);
    button.SetSpacing(3);
    button.SetStyle(style);
    button.SetAlignment(alignment);
    TPicture picture;
    picture.SetBitmap(SolidPicture(4, 3, clMaroon));
    button.SetPicture(picture);

    const QImage image = RenderWidget(button);
    // The lambda empties the button's own picture and renders again, so it must run after `image`
    // was taken. The result is the same button with a bare face.
    const QImage face = [&] {
        button.Picture().Clear();
        return RenderWidget(button);
    }();
    QCOMPARE(DifferenceBox(image, face), expected);
    // The bounding box alone would also accept a picture with holes. The count shows that the area
    // is completely filled, for the stretched row 30 * 20 = 600 pixels.
    QCOMPARE(testsupport::CountColour(image, clMaroon), expected.Width() * expected.Height());
}

void TestColorButton::autoSizeFollowsThePictureAtTheNextPainting_data()
{
    QTest::addColumn<QSize>("start");
    QTest::newRow("grows") << QSize(10, 8);
    QTest::newRow("shrinks") << QSize(80, 60);
}

void TestColorButton::autoSizeFollowsThePictureAtTheNextPainting()
{
    QFETCH(QSize, start);
    TColorButton button;
    button.resize(start);
    button.SetColor(clSilver);
    button.SetBevelSize(3);
    button.SetStyle({bsAutoSize});
    TPicture picture;
    picture.SetBitmap(SolidPicture(20, 14, clMaroon));
    button.SetPicture(picture);
    // Assigning a picture doesn't resize the button at once. Code that reads the size straight
    // after SetPicture still gets the old one.
    QCOMPARE(button.size(), start);

    // This rendering is done for its effect on the size, and its image is dropped. The new size is
    // the picture plus the bevel on both sides, 20 + 2 * 3 = 26 and 14 + 2 * 3 = 20; spacing isn't
    // included.
    RenderWidget(button);
    QCOMPARE(button.size(), QSize(26, 20));
    // The picture fills the inside of the bevel exactly.
    const QImage image = RenderWidget(button);
    QCOMPARE(testsupport::CountColour(image, clMaroon), 20 * 14);
    // The first and last pixel of the picture: it starts right after the bevel at 3 and ends at 3
    // + 20 - 1 = 22 and 3 + 14 - 1 = 16.
    QCOMPARE(PixelAt(image, 3, 3), clMaroon);
    QCOMPARE(PixelAt(image, 22, 16), clMaroon);
}

QTEST_MAIN(TestColorButton)
#include "test_ColorButton.moc"
