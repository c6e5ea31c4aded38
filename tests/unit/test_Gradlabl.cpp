/*
 * Checks the gradient label in two ways: its helper functions and properties by value, and its
 * drawing by pixel. For the drawing, a scene puts the label on a patterned parent and renders
 * both, while a model starts from the same pattern and lays the expected caption layers over it,
 * taking their shapes from text drawn on a canvas. The two pictures are then compared pixel by
 * pixel. The model gets its gradient colours from the label's own table, band and resample
 * functions, so those are tested first against fixed numbers. Other tests cover when the label
 * repaints, what it copies and which mouse events it reports.
 */
#include "controls/Gradlabl.h"
#include "platform/graphics/Canvas.h"
#include "support/PaintCounter.h"
#include "support/Pixels.h"

#include <QPainter>
#include <QtTest>
#include <functional>

using namespace controls;
using namespace platform;
using testsupport::PixelAt;

namespace {

// The label covers x 3 to 302 and y 2 to 49 of a 310 by 56 parent. That leaves a strip of parent
// on every side, 3 pixels at the left and 7 at the right, where drawing outside the label would
// show.
constexpr QPoint labelPlace(3, 2);
constexpr QSize labelSize(300, 48);
constexpr QSize parentSize(310, 56);
// Where the glyph reference puts the caption, so that pixels left of or above its box show.
constexpr int glyphPad = 6;
const QString title = QStringLiteral("Tintora 2.0");

// A background of many colours, so that a transfer that does not give a pixel back shows.
QImage Pattern()
{
    QImage image(parentSize, QImage::Format_RGB32);
    // One step in x moves red by 7 and blue by 5, one step in y moves green by 23 and blue by 5,
    // each modulo 256. So (0, 0) is (0, 0, 40) and (1, 0) is (7, 0, 45), and a picture shifted by
    // one pixel does not match.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 23) % 256, ((x + y) * 5 + 40) % 256));
    return image;
}

class TPatternedParent : public QWidget {
public:
    // The widget is exactly as large as its picture, so a point in the parent is the same point in
    // the pattern and in the model's image.
    TPatternedParent() : pattern_(Pattern()) { resize(parentSize); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, pattern_); }

private:
    QImage pattern_;
};

// The label stands on its parent with a caption already set. Tests change what they need through
// the label and then render the parent, not the label, so that the strip around the label is
// compared too.
struct TScene {
    TScene() : label(new TGradLabel(&parent))
    {
        label->move(labelPlace);
        label->resize(labelSize);
        label->SetCaption(title);
    }
    QImage Render() { return testsupport::RenderWidget(parent); }

    // Must stay declared before the label: members are built in this order, and the label's
    // constructor is given the parent's address. The parent then owns the label, which is why the
    // plain pointer is not deleted here.
    TPatternedParent parent;
    TGradLabel *label;
};

// The label's expected picture, built layer by layer from the caption's glyph pixels as the
// canvas draws them as plain text.
class TModel {
public:
    // Works in two passes. The caption is measured on a one-pixel probe first, because the size of
    // the glyph picture depends on the text's extent. The font is assigned to both canvases so
    // that the measured box and the drawn glyphs agree.
    TModel(const TFont &font, const QString &caption) : image_(Pattern())
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        {
            TCanvas canvas(&probe);
            canvas.Font().Assign(font);
            box_ = canvas.TextExtent(caption);
        }
        // The padding goes on both sides: a box of 100 by 30 gives a picture of 112 by 42, with
        // the box's corner at (6, 6).
        glyphs_ = testsupport::BlankImage(box_.width() + 2 * glyphPad, box_.height() + 2 * glyphPad);
        TCanvas canvas(&glyphs_);
        canvas.Font().Assign(font);
        canvas.Font().SetColor(clBlack);
        // The background stays unpainted, so that the black pixels in this picture come from
        // glyphs alone.
        canvas.SetBkMode(bkTransparent);
        canvas.TextOut(glyphPad, glyphPad, caption);
    }

    QSize Box() const { return box_; }
    // Guards against an empty comparison: with no glyph pixels the model would stay the bare
    // pattern, and a label that drew nothing would pass.
    bool HasGlyphs() const { return testsupport::CountColour(glyphs_, clBlack) > 0; }

    // The caption as plain text at (x, y) in the label.
    void Text(int x, int y, TColor colour)
    {
        // Glyph pixels that hang over the caption's box are kept here, unlike in the masked
        // variant.
        ForGlyphPixels(x, y, false, [colour](int, int) { return colour; });
    }
    // The glyph pixels inside the caption's box at (1, 1), coloured by their place in the box.
    void Masked(const std::function<TColor(int column, int row)> &colour) { ForGlyphPixels(1, 1, true, colour); }

    const QImage &Image() const { return image_; }

private:
    // Goes from the glyph picture to the parent's picture in two steps: taking off the padding
    // gives the place in the caption's box, and adding the label's place and (x, y) gives the
    // place in the parent. The colour function gets the place in the box, so it does not depend on
    // the offset.
    void ForGlyphPixels(int x, int y, bool insideBox, const std::function<TColor(int, int)> &colour)
    {
        const QRect label(labelPlace, labelSize);
        for (int gy = 0; gy < glyphs_.height(); ++gy)
            for (int gx = 0; gx < glyphs_.width(); ++gx) {
                // The match is exact, so a partly covered grey edge pixel would not count as
                // glyph.
                if (PixelAt(glyphs_, gx, gy) != clBlack)
                    continue;
                // Negative for a pixel left of the box: gx = 4 gives column -2.
                const int column = gx - glyphPad;
                const int row = gy - glyphPad;
                if (insideBox && !QRect(QPoint(0, 0), box_).contains(column, row))
                    continue;
                // With x = 1, column -2 lands at 3 + 1 - 2 = 2 in the parent. That is left of the
                // label, which starts at 3, so the check below drops it, just as a widget's
                // painting is clipped to its own area.
                const QPoint p = labelPlace + QPoint(x + column, y + row);
                if (label.contains(p))
                    image_.setPixel(p, ToQColor(colour(column, row)).rgb());
            }
    }

    // Holds the layers painted so far. A later call overwrites an earlier one, so callers must add
    // layers from the bottom up.
    QImage image_;
    QImage glyphs_;
    QSize box_;
};

// Returns an empty string when the pictures agree; otherwise gives the number of differing pixels
// and describes the first one, in reading order.
QString Differences(const QImage &actual, const QImage &expected, const QString &name)
{
    int count = 0;
    QString first;
    // The counter goes up only where the pixels differ, since it stands after the comparison, and
    // its old value is 0 just once. That is how the text describes the first difference while the
    // loop goes on counting.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (PixelAt(actual, x, y) != PixelAt(expected, x, y) && count++ == 0)
                first = QStringLiteral("first at (%1,%2): #%3, wanted #%4")
                            .arg(x).arg(y)
                            .arg(PixelAt(actual, x, y), 6, 16, QChar(u'0'))
                            .arg(PixelAt(expected, x, y), 6, 16, QChar(u'0'));
    if (count == 0)
        return {};
    // Reached only on a mismatch. The name must differ between data rows, or one failing row would
    // overwrite another's pictures.
    testsupport::SaveForInspection(actual, name + QStringLiteral("-actual"));
    testsupport::SaveForInspection(expected, name + QStringLiteral("-expected"));
    return QStringLiteral("%1 pixels differ, %2").arg(count).arg(first);
}

// The colour of the gradient picture at source column x.
TColor GradientAt(const TGradientTable &table, int x, int width)
{
    // Searches the bands instead of computing the index. A band takes its left edge but not its
    // right one, so a shared edge belongs to one band, and an empty band, as found in narrow
    // pictures, matches no column.
    for (int band = 0; band < gradientBandCount; ++band) {
        const TRect r = GradientBand(band, width, 1);
        if (r.Left <= x && x < r.Right)
            return table[std::size_t(band)];
    }
    // Reached when no band holds x; the value is meant to match no real colour, so a gap shows up
    // as a difference.
    return clInvalidPixel;
}

// Red on the left and blue on the right, so that a mirrored or wrongly stretched texture shows.
// The size, 2 by 3, is different in the two directions, which also tells width from height.
QImage TwoColumnTexture()
{
    QImage image(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        image.setPixel(0, y, qRgb(255, 0, 0));
        image.setPixel(1, y, qRgb(0, 0, 255));
    }
    return image;
}

using TSetter = std::function<void(TGradLabel &)>;

} // namespace

// Qt Test runs the private slots one after another and calls a slot once for each row of the
// matching _data slot. The tests build their own labels and scenes, so no label state passes
// between them.
class TestGradlabl : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void gradientTable_data();
    void gradientTable();
    void bandsCoverTheWidth_data();
    void bandsCoverTheWidth();
    void resampleIndex_data();
    void resampleIndex();
    void shadowDeepOutOfRangeIsIgnored_data();
    void shadowDeepOutOfRangeIsIgnored();
    void repaintRules_data();
    void repaintRules();
    void paletteFollowsTheMode();
    void textureIsCopied();
    void modes_data();
    void modes();
    void gradientRunsOverTheCaptionBox_data();
    void gradientRunsOverTheCaptionBox();
    void emptyCaptionDrawsNothing_data();
    void emptyCaptionDrawsNothing();
    void borderColourInGradientModeChangesNothing();
    void clicks_data();
    void clicks();
};

void TestGradlabl::constructionDefaults()
{
    const TGradLabel label;
    QCOMPARE(label.size(), QSize(120, 60));
    QCOMPARE(label.Font().Name(), QStringLiteral("Arial"));
    QCOMPARE(label.Font().Height(), -35);
    QCOMPARE(label.Font().Style(), TFontStyles(fsBold));
    QVERIFY(!label.Border());
    QCOMPARE(label.BorderColor(), clNavy);
    QVERIFY(!label.Shadow());
    QCOMPARE(label.ShadowColor(), clBtnShadow);
    QVERIFY(label.Texture().Empty());
    QCOMPARE(label.StarTColor(), clMaroon);
    QCOMPARE(label.EndColor(), clGreen);
    QCOMPARE(label.TxType(), TyGradient);
    QCOMPARE(label.ShadowDeep(), 5);
    // The table is already built for the default colours, without any setter having been called.
    QCOMPARE(label.Palette(), GradientTable(clMaroon, clGreen));
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

void TestGradlabl::gradientTable_data()
{
    QTest::addColumn<TColor>("start");
    QTest::addColumn<TColor>("end");
    QTest::addColumn<int>("entry");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("first is the start") << clMaroon << clGreen << 0 << clMaroon;
    // The colour difference is scaled by entry / 254, so entry 254 takes the whole difference and
    // lands exactly on the end colour.
    QTest::newRow("last is the end") << clMaroon << clGreen << 254 << clGreen;
    // 127 * 255 / 254 = 127.5 rounds up; 127 * -255 / 254 = -127.5 rounds down.
    QTest::newRow("halves away from zero, rising") << RGB(0, 0, 0) << RGB(254, 255, 0) << 127 << RGB(127, 128, 0);
    // Red falls by 127.5, which is rounded to 128, and 255 - 128 = 127. Plain truncation would
    // give 128 here.
    QTest::newRow("halves away from zero, falling") << RGB(255, 0, 0) << RGB(0, 0, 0) << 127 << RGB(127, 0, 0);
    // At entry 1 red changes by 10 / 254 = 0.04 and green by -100 / 254 = -0.39, both rounded to
    // 0, while blue changes by 200 / 254 = 0.79, rounded to 1. Each channel must be rounded by
    // itself.
    QTest::newRow("channels apart") << RGB(10, 200, 30) << RGB(20, 100, 230) << 1 << RGB(10, 200, 31);
    // Both ends are the same, so entry 100 shows the bare start colour: it has to be the resolved
    // RGB value and not the system colour's code.
    QTest::newRow("system colour resolved") << clBtnFace << clBtnFace << 100 << ColorToRGB(clBtnFace);
}

void TestGradlabl::gradientTable()
{
    QFETCH(TColor, start);
    QFETCH(TColor, end);
    QFETCH(int, entry);
    QFETCH(TColor, expected);
    QCOMPARE(GradientTable(start, end)[std::size_t(entry)], expected);
}

void TestGradlabl::bandsCoverTheWidth_data()
{
    QTest::addColumn<int>("width");
    // With fewer pixels than bands some bands must come out empty, yet their edges must still join
    // up.
    QTest::newRow("narrower than the bands") << 120;
    QTest::newRow("as wide as the bands") << 255;
    QTest::newRow("title label") << 305;
    QTest::newRow("wide") << 683;
}

void TestGradlabl::bandsCoverTheWidth()
{
    QFETCH(int, width);
    QCOMPARE(GradientBand(0, width, 9).Left, 0);
    QCOMPARE(GradientBand(gradientBandCount - 1, width, 9).Right, width);
    // Each band starts where the one before it ends. With the two end checks above, this leaves no
    // gap and no overlap across the width.
    for (int band = 1; band < gradientBandCount; ++band)
        QCOMPARE(GradientBand(band, width, 9).Left, GradientBand(band - 1, width, 9).Right);
    // Band 128 of 255 runs from 128 * 283 / 255 = 142.05 to 129 * 283 / 255 = 143.16, in whole
    // pixels from 142 to 143. The height is passed through as the bottom edge.
    QCOMPARE(GradientBand(128, 283, 9), Rect(142, 0, 143, 9));
}

void TestGradlabl::resampleIndex_data()
{
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("destSize");
    QTest::addColumn<int>("sourceSize");
    QTest::addColumn<int>("expected");
    QTest::newRow("first on first") << 0 << 100 << 300 << 0;
    // First maps to first and last to last, so the scale is 299 / 99 and not 300 / 100, which
    // would give 297 for the last pixel.
    QTest::newRow("last on last when shrinking") << 99 << 100 << 300 << 299;
    QTest::newRow("last on last when growing") << 99 << 100 << 2 << 1;
    // 50 * 200 / 100 = 100, the exact middle of both sizes.
    QTest::newRow("middle") << 50 << 101 << 201 << 100;
    QTest::newRow("one-pixel picture") << 7 << 10 << 1 << 0;
    // A box of one pixel has no distance between first and last to divide by, so it needs an
    // answer of its own: the first source pixel.
    QTest::newRow("one-pixel box") << 0 << 1 << 50 << 0;
}

void TestGradlabl::resampleIndex()
{
    QFETCH(int, dest);
    QFETCH(int, destSize);
    QFETCH(int, sourceSize);
    QFETCH(int, expected);
    QCOMPARE(ResampleIndex(dest, destSize, sourceSize), expected);
}

void TestGradlabl::shadowDeepOutOfRangeIsIgnored_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // The 5 expected for a refused value is the one set at construction. A value out of range is
    // not clamped: 10 does not become 9, and -1 does not become 0.
    QTest::newRow("10") << 10 << 5;
    QTest::newRow("-1") << -1 << 5;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("9") << 9 << 9;
}

void TestGradlabl::shadowDeepOutOfRangeIsIgnored()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    TGradLabel label;
    label.SetShadowDeep(value);
    QCOMPARE(label.ShadowDeep(), expected);
}

void TestGradlabl::repaintRules_data()
{
    QTest::addColumn<TTextureType>("mode");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<TSetter>("write");
    QTest::addColumn<bool>("repaints");
    // Fixes the argument types, so that a lambda becomes a TSetter before it is streamed into the
    // column.
    const auto row = [](const char *name, TTextureType mode, bool shadow, TSetter write, bool repaints) {
        QTest::newRow(name) << mode << shadow << write << repaints;
    };
    row("caption", TyOutline, false, [](TGradLabel &l) { l.SetCaption(QStringLiteral("other")); }, true);
    row("same caption", TyOutline, false, [](TGradLabel &l) { l.SetCaption(title); }, false);
    // This change goes through the font object and not through a setter of the label, so the label
    // has to learn of it from its font.
    row("font colour", TyOutline, false, [](TGradLabel &l) { l.Font().SetColor(clYellow); }, true);
    row("border", TyGradient, false, [](TGradLabel &l) { l.SetBorder(true); }, true);
    row("same border", TyGradient, false, [](TGradLabel &l) { l.SetBorder(false); }, false);
    row("border colour, outline", TyOutline, false, [](TGradLabel &l) { l.SetBorderColor(clBlack); }, true);
    // The border is off in this row, yet a repaint is expected: the mode decides, not whether a
    // border is drawn.
    row("border colour, bitmap", TyBitmap, false, [](TGradLabel &l) { l.SetBorderColor(clBlack); }, true);
    row("border colour, gradient", TyGradient, false, [](TGradLabel &l) { l.SetBorderColor(clBlack); }, false);
    row("same border colour", TyOutline, false, [](TGradLabel &l) { l.SetBorderColor(clNavy); }, false);
    row("shadow", TyOutline, false, [](TGradLabel &l) { l.SetShadow(true); }, true);
    // A value that does not show now is stored without a repaint; the next row makes the same
    // write with the shadow on.
    row("shadow colour without shadow", TyOutline, false, [](TGradLabel &l) { l.SetShadowColor(clBlack); }, false);
    row("shadow colour with shadow", TyOutline, true, [](TGradLabel &l) { l.SetShadowColor(clBlack); }, true);
    row("shadow deep without shadow", TyOutline, false, [](TGradLabel &l) { l.SetShadowDeep(3); }, false);
    row("shadow deep with shadow", TyOutline, true, [](TGradLabel &l) { l.SetShadowDeep(3); }, true);
    row("shadow deep out of range", TyOutline, true, [](TGradLabel &l) { l.SetShadowDeep(10); }, false);
    row("start colour, gradient", TyGradient, false, [](TGradLabel &l) { l.SetStarTColor(clNavy); }, true);
    row("start colour, outline", TyOutline, false, [](TGradLabel &l) { l.SetStarTColor(clNavy); }, false);
    row("end colour, gradient", TyGradient, false, [](TGradLabel &l) { l.SetEndColor(clNavy); }, true);
    row("end colour, bitmap", TyBitmap, false, [](TGradLabel &l) { l.SetEndColor(clNavy); }, false);
    row("mode", TyOutline, false, [](TGradLabel &l) { l.SetTxType(TyBitmap); }, true);
    row("same mode", TyOutline, false, [](TGradLabel &l) { l.SetTxType(TyOutline); }, false);
    // The label starts with an empty texture and is given another empty one. Textures are not
    // compared, unlike captions, colours and modes.
    row("texture, even the same", TyOutline, false, [](TGradLabel &l) { l.SetTexture(TBitmap()); }, true);
}

void TestGradlabl::repaintRules()
{
    QFETCH(TTextureType, mode);
    QFETCH(bool, shadow);
    QFETCH(TSetter, write);
    QFETCH(bool, repaints);

    // Declared before the scene so that it is destroyed after it and outlives the label it
    // watches.
    testsupport::TPaintCounter counter;
    TScene scene;
    scene.label->SetTxType(mode);
    scene.label->SetShadow(shadow);
    scene.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));
    QCoreApplication::processEvents();
    // Installed after the window is exposed and its events are processed, so the paints of the
    // first showing are not counted.
    scene.label->installEventFilter(&counter);

    // A repaint happens at once, before any event is processed.
    write(*scene.label);
    // No events are processed between the write and this check, so a repaint that was merely
    // queued would count as none. More than one paint is accepted.
    QCOMPARE(counter.paints > 0, repaints);
}

void TestGradlabl::paletteFollowsTheMode()
{
    TGradLabel label;
    label.SetTxType(TyOutline);
    label.SetStarTColor(clNavy);
    label.SetEndColor(clYellow);
    // Outside gradient mode the new colours are stored but the table is left as it was. The switch
    // of mode below rebuilds it from both stored colours, and after that a colour setter rebuilds
    // it at once.
    QCOMPARE(label.Palette(), GradientTable(clMaroon, clGreen));
    label.SetTxType(TyGradient);
    QCOMPARE(label.Palette(), GradientTable(clNavy, clYellow));
    label.SetStarTColor(clWhite);
    QCOMPARE(label.Palette(), GradientTable(clWhite, clYellow));
}

void TestGradlabl::textureIsCopied()
{
    TGradLabel label;
    {
        TBitmap texture;
        texture.Assign(TwoColumnTexture());
        label.SetTexture(texture);
        // Resizing the source, and then destroying it at the end of this block, must leave the
        // label's 2 by 3 texture and its pixels unchanged.
        texture.SetSize(9, 9);
    }
    QCOMPARE(label.Texture().Width(), 2);
    QCOMPARE(label.Texture().Height(), 3);
    QCOMPARE(label.Texture().Image().pixel(1, 0), qRgb(0, 0, 255));
    label.SetTexture(TBitmap());
    QVERIFY(label.Texture().Empty());
}

void TestGradlabl::modes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TTextureType>("mode");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("shadowDeep"); // -1: no shadow
    QTest::addColumn<TColor>("start");
    QTest::addColumn<TColor>("end");
    QTest::addColumn<QImage>("texture");
    const QImage none;
    QTest::newRow("outline") << title << TyOutline << false << -1 << clMaroon << clGreen << none;
    QTest::newRow("outline ignores Border") << title << TyOutline << true << -1 << clMaroon << clGreen << none;
    QTest::newRow("outline over shadow 3") << title << TyOutline << false << 3 << clMaroon << clGreen << none;
    QTest::newRow("outline over shadow 0") << title << TyOutline << false << 0 << clMaroon << clGreen << none;
    // A single ampersand must reach the screen and must not be taken as the mark of an accelerator
    // letter.
    QTest::newRow("ampersand drawn as itself") << QStringLiteral("R&D") << TyOutline << false << -1 << clMaroon
                                               << clGreen << none;
    QTest::newRow("gradient") << title << TyGradient << false << -1 << clMaroon << clGreen << none;
    QTest::newRow("gradient ignores Border") << title << TyGradient << true << -1 << clMaroon << clGreen << none;
    QTest::newRow("gradient of one colour") << title << TyGradient << false << -1 << clNavy << clNavy << none;
    QTest::newRow("gradient over shadow 3") << title << TyGradient << false << 3 << RGB(0, 0, 255) << clYellow
                                            << none;
    QTest::newRow("gradient over shadow 0") << title << TyGradient << false << 0 << RGB(0, 0, 255) << clYellow
                                            << none;
    QTest::newRow("bitmap, empty texture") << title << TyBitmap << false << -1 << clMaroon << clGreen << none;
    QTest::newRow("bitmap, texture") << title << TyBitmap << false << -1 << clMaroon << clGreen << TwoColumnTexture();
    QTest::newRow("bitmap, texture and border") << title << TyBitmap << true << -1 << clMaroon << clGreen
                                                << TwoColumnTexture();
    QTest::newRow("bitmap, border and shadow 3") << title << TyBitmap << true << 3 << clMaroon << clGreen
                                                 << TwoColumnTexture();
}

void TestGradlabl::modes()
{
    QFETCH(QString, caption);
    QFETCH(TTextureType, mode);
    QFETCH(bool, border);
    QFETCH(int, shadowDeep);
    QFETCH(TColor, start);
    QFETCH(TColor, end);
    QFETCH(QImage, texture);

    constexpr TColor fontColour = clYellow;
    constexpr TColor haloColour = RGB(0, 0, 0);
    // Unlike the font and halo colours, so that layers painted in the wrong order show.
    constexpr TColor shadowColour = RGB(128, 0, 128);
    TScene scene;
    TGradLabel &label = *scene.label;
    label.SetCaption(caption);
    label.Font().SetHeight(-27);
    label.Font().SetColor(fontColour);
    label.SetTxType(mode);
    label.SetBorder(border);
    label.SetBorderColor(haloColour);
    label.SetShadow(shadowDeep >= 0);
    // Turns the -1 that stands for no shadow into 0, a value the setter accepts.
    label.SetShadowDeep(std::max(shadowDeep, 0));
    label.SetShadowColor(shadowColour);
    label.SetStarTColor(start);
    label.SetEndColor(end);
    TBitmap textureBitmap;
    textureBitmap.Assign(texture);
    label.SetTexture(textureBitmap);

    TModel model(label.Font(), caption);
    QVERIFY(model.HasGlyphs());
    // The shadow goes down first, at (4, 4) for a depth of 3, then the caption in the font colour,
    // whatever the mode. In gradient and bitmap mode the masked layer covers that caption only
    // inside its box, so glyph pixels hanging over the box keep the font colour.
    if (shadowDeep >= 0) {
        model.Text(1 + shadowDeep, 1 + shadowDeep, shadowColour);
        model.Text(1, 1, fontColour);
    }
    // Four copies one pixel away diagonally from (1, 1) make the halo. The caption has to come
    // last, or the copies would cover parts of its letters.
    const auto outline = [&] {
        model.Text(2, 2, haloColour);
        model.Text(0, 2, haloColour);
        model.Text(0, 0, haloColour);
        model.Text(2, 0, haloColour);
        model.Text(1, 1, fontColour);
    };
    const QSize box = model.Box();
    switch (mode) {
    case TyOutline:
        outline();
        break;
    case TyGradient: {
        const TGradientTable table = GradientTable(start, end);
        // The colour depends on the column alone and is found in two steps: the box column is
        // scaled to a column of a picture as wide as the label, whose band then gives the table
        // entry. In a box 150 wide, column 149 becomes 299, which lies in the last band.
        model.Masked([&](int column, int) {
            return GradientAt(table, ResampleIndex(column, box.width(), labelSize.width()), labelSize.width());
        });
        break;
    }
    case TyBitmap:
        if (border)
            outline();
        // Both directions are resampled separately, so the whole texture is stretched over the
        // caption's box instead of being tiled. Without a texture the letters come out black.
        model.Masked([&](int column, int row) {
            if (texture.isNull())
                return clBlack;
            return FromQColor(texture.pixelColor(ResampleIndex(column, box.width(), texture.width()),
                                                 ResampleIndex(row, box.height(), texture.height())));
        });
        break;
    }

    const QString problem = Differences(scene.Render(), model.Image(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestGradlabl::gradientRunsOverTheCaptionBox_data()
{
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("captionWidth");
    QTest::newRow("title label") << 305 << 150;
    QTest::newRow("wide label, short caption") << 683 << 40;
    QTest::newRow("caption as wide as the bands") << 255 << 255;
    // Here the picture is stretched instead of shrunk: caption column 399 maps to picture column
    // 259, still the last one.
    QTest::newRow("caption wider than the label") << 260 << 400;
}

void TestGradlabl::gradientRunsOverTheCaptionBox()
{
    // The gradient picture is as wide as the label and shrunk to the caption's box: the
    // box's first and last columns show the two end colours, however wide the label is.
    QFETCH(int, labelWidth);
    QFETCH(int, captionWidth);
    const TGradientTable table = GradientTable(clMaroon, clGreen);
    QCOMPARE(GradientAt(table, ResampleIndex(0, captionWidth, labelWidth), labelWidth), clMaroon);
    QCOMPARE(GradientAt(table, ResampleIndex(captionWidth - 1, captionWidth, labelWidth), labelWidth), clGreen);
}

void TestGradlabl::emptyCaptionDrawsNothing_data()
{
    QTest::addColumn<TTextureType>("mode");
    QTest::newRow("gradient") << TyGradient;
    QTest::newRow("outline") << TyOutline;
    QTest::newRow("bitmap") << TyBitmap;
}

void TestGradlabl::emptyCaptionDrawsNothing()
{
    QFETCH(TTextureType, mode);
    TScene scene;
    scene.label->SetCaption(QString());
    scene.label->SetTxType(mode);
    // Border and shadow are switched on so that a layer drawn in spite of the empty caption would
    // have a chance to show.
    scene.label->SetBorder(true);
    scene.label->SetShadow(true);
    const QString problem = Differences(scene.Render(), Pattern(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestGradlabl::borderColourInGradientModeChangesNothing()
{
    TScene scene;
    scene.label->SetBorder(true);
    const QImage before = scene.Render();
    scene.label->SetBorderColor(clWhite);
    QCOMPARE(scene.Render(), before);
    // Makes sure the label drew something, as two bare patterns would also be equal. The format is
    // converted because QImage treats pictures of different formats as unequal, which would let
    // this check pass without looking at a pixel.
    QVERIFY(before != Pattern().convertToFormat(before.format()));
}

void TestGradlabl::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("expected");
    const QPoint inside(10, 10);
    // The click comes before the release is reported.
    QTest::newRow("left click") << Qt::LeftButton << inside << false << QStringList{"down", "click", "up"};
    QTest::newRow("right button does not click") << Qt::RightButton << inside << false << QStringList{"down", "up"};
    // The press is inside, but x = 500 is beyond the label's width of 300.
    QTest::newRow("release outside does not click") << Qt::LeftButton << QPoint(500, 10) << false
                                                    << QStringList{"down", "up"};
    // The double click is reported before its press, and the release that follows does not add a
    // click.
    QTest::newRow("double click") << Qt::LeftButton << inside << true << QStringList{"double", "down", "up"};
}

void TestGradlabl::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, expected);
    TScene scene;
    TGradLabel &label = *scene.label;
    QStringList log;
    // Also checks that the sender is the label itself: any other object puts a different word in
    // the log.
    label.OnClick = [&](QObject *sender) { log << (sender == &label ? "click" : "click from elsewhere"); };
    label.OnDblClick = [&](QObject *) { log << "double"; };
    label.OnMouseDown = [&](QObject *, Qt::MouseButton, TShiftState, int, int) { log << "down"; };
    label.OnMouseUp = [&](QObject *, Qt::MouseButton, TShiftState, int, int) { log << "up"; };
    if (doubleClick)
        QTest::mouseDClick(&label, button, {}, QPoint(10, 10));
    else
        QTest::mousePress(&label, button, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, button, {}, release);
    QCOMPARE(log, expected);
}

QTEST_MAIN(TestGradlabl)
#include "test_Gradlabl.moc"
