/*
 * Checks colour notations, the OKLCH conversion, contrast ratios and accessibility verdicts
 * against tables of expected values. Qt Test pairs a slot with the one named the same plus
 * "_data": the data slot declares columns and fills rows, then the test slot runs once per row.
 * Columns are found by name and type, so renaming one or changing its type means changing both
 * slots. Rows share no state, and a failed row does not keep the next ones from running.
 */
#include "platform/core/ColorModels.h"

#include <QtTest>

using namespace platform;

// Reference figures are the published ones of the colour models and of the accessibility
// guidelines, to the precision they are usually quoted in.
class TestColorModels : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void oklch_data();
    void oklch();
    void oklchText_data();
    void oklchText();
    void contrast_data();
    void contrast();
    void verdicts_data();
    void verdicts();
};

void TestColorModels::texts_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hsv");
    QTest::newRow("black") << clBlack << "#000000" << "rgb(0, 0, 0)" << "hsl(0, 0%, 0%)" << "hsv(0, 0%, 0%)";
    QTest::newRow("white") << clWhite << "#FFFFFF" << "rgb(255, 255, 255)" << "hsl(0, 0%, 100%)" << "hsv(0, 0%, 100%)";
    // Without saturation there is no hue to compute, so the notation must fall back to 0. Both
    // percentages come from 128 / 255 = 50.2, rounded to 50.
    QTest::newRow("grey") << clGray << "#808080" << "rgb(128, 128, 128)" << "hsl(0, 0%, 50%)" << "hsv(0, 0%, 50%)";
    QTest::newRow("red") << RGB(255, 0, 0) << "#FF0000" << "rgb(255, 0, 0)" << "hsl(0, 100%, 50%)" << "hsv(0, 100%, 100%)";
    QTest::newRow("yellow") << clYellow << "#FFFF00" << "rgb(255, 255, 0)" << "hsl(60, 100%, 50%)" << "hsv(60, 100%, 100%)";
    // HSL and HSV part ways here: lightness is the mean of the largest and smallest channel, (128
    // + 0) / 2 / 255 = 25%, while value is the largest alone, 128 / 255 = 50%.
    QTest::newRow("teal") << RGB(0, 128, 128) << "#008080" << "rgb(0, 128, 128)" << "hsl(180, 100%, 25%)"
                          << "hsv(180, 100%, 50%)";
    QTest::newRow("purple") << RGB(128, 0, 128) << "#800080" << "rgb(128, 0, 128)" << "hsl(300, 100%, 25%)"
                            << "hsv(300, 100%, 50%)";
    QTest::newRow("orange") << RGB(255, 128, 0) << "#FF8000" << "rgb(255, 128, 0)" << "hsl(30, 100%, 50%)"
                            << "hsv(30, 100%, 100%)";
    // Magenta-ward reds: the hue wraps below 360 rather than going negative.
    QTest::newRow("rose") << RGB(255, 0, 128) << "#FF0080" << "rgb(255, 0, 128)" << "hsl(330, 100%, 50%)"
                          << "hsv(330, 100%, 100%)";
    // Largest channel 212, smallest 68, spread 144. Lightness is 280 / 510 = 54.9%, HSL saturation
    // 144 / (510 - 280) = 62.6%, HSV saturation 144 / 212 = 67.9%. Blue is largest, so the hue is
    // 60 * (4 + (127 - 68) / 144) = 264.6. These round up, so truncating instead of rounding fails
    // this row.
    QTest::newRow("worked example") << RGB(127, 68, 212) << "#7F44D4" << "rgb(127, 68, 212)" << "hsl(265, 63%, 55%)"
                                    << "hsv(265, 68%, 83%)";
    // The counterpart that rounds down: the hue is 60 * (209 - 99) / 139 = 47.5 before the cut at
    // 47.48, and HSV saturation is 139 / 238 = 58.4%. The row also pins the value of the constant
    // itself.
    QTest::newRow("window face") << clDefaultFace << "#EED163" << "rgb(238, 209, 99)" << "hsl(47, 80%, 66%)"
                                 << "hsv(47, 58%, 93%)";
}

void TestColorModels::texts()
{
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, hsv);
    // The comparisons are exact, so upper-case hex digits, the blank after a comma and the percent
    // signs are part of what is tested.
    QCOMPARE(HexText(color), hex);
    QCOMPARE(RgbText(color), rgb);
    QCOMPARE(HslText(color), hsl);
    QCOMPARE(HsvText(color), hsv);
}

void TestColorModels::oklch_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::newRow("red") << RGB(255, 0, 0) << 0.6280 << 0.2577 << 29.23;
    QTest::newRow("lime") << RGB(0, 255, 0) << 0.8664 << 0.2948 << 142.50;
    QTest::newRow("blue") << RGB(0, 0, 255) << 0.4520 << 0.3132 << 264.05;
    QTest::newRow("yellow") << clYellow << 0.9680 << 0.2110 << 109.77;
    QTest::newRow("white") << clWhite << 1.0 << 0.0 << 0.0;
    QTest::newRow("black") << clBlack << 0.0 << 0.0 << 0.0;
    // Equal channels leave at most a rounding residue as chroma, and an angle taken from such a
    // residue would be arbitrary. The row demands a hue of 0 instead.
    QTest::newRow("grey has no hue") << clGray << 0.5999 << 0.0 << 0.0;
}

void TestColorModels::oklch()
{
    QFETCH(TColor, color);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    const TOklch lch = ToOklch(color);

    // The tolerances are six units in the last decimal of the table: four decimals for lightness
    // and chroma, two for hue. The hue difference is not taken around the circle, so 359.99
    // against an expected 0 would fail.
    QVERIFY2(std::fabs(lch.Lightness - lightness) < 0.0006, qPrintable(QString::number(lch.Lightness)));
    QVERIFY2(std::fabs(lch.Chroma - chroma) < 0.0006, qPrintable(QString::number(lch.Chroma)));
    QVERIFY2(std::fabs(lch.Hue - hue) < 0.06, qPrintable(QString::number(lch.Hue)));
}

void TestColorModels::oklchText_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("text");
    // Lightness is a percentage with one decimal, chroma has three decimals and hue one: 0.6280,
    // 0.2577 and 29.23 become 62.8%, 0.258 and 29.2.
    QTest::newRow("red") << RGB(255, 0, 0) << "oklch(62.8% 0.258 29.2)";
    QTest::newRow("blue") << RGB(0, 0, 255) << "oklch(45.2% 0.313 264.1)";
    // Trailing zeros stay, so the number of decimals does not depend on the colour.
    QTest::newRow("white") << clWhite << "oklch(100.0% 0.000 0.0)";
}

void TestColorModels::oklchText()
{
    QFETCH(TColor, color);
    QTEST(OklchText(color), "text");
}

void TestColorModels::contrast_data()
{
    QTest::addColumn<TColor>("first");
    QTest::addColumn<TColor>("second");
    QTest::addColumn<double>("ratio");
    // This grey and the next differ by one level per channel and lie on either side of the 4.5
    // limit that the verdict rows test.
    QTest::newRow("#777777 on white") << RGB(0x77, 0x77, 0x77) << clWhite << 4.48;
    QTest::newRow("#767676 on white") << RGB(0x76, 0x76, 0x76) << clWhite << 4.54;
    // The largest possible ratio: luminance 1 over luminance 0, with 0.05 added to both, is 1.05 /
    // 0.05 = 21.
    QTest::newRow("black on white") << clBlack << clWhite << 21.0;
    QTest::newRow("order does not matter") << clWhite << clBlack << 21.0;
    QTest::newRow("white on blue") << clWhite << RGB(0, 0, 255) << 8.59;
    QTest::newRow("yellow on white") << clYellow << clWhite << 1.07;
    QTest::newRow("same colour") << clDefaultFace << clDefaultFace << 1.0;
}

void TestColorModels::contrast()
{
    QFETCH(TColor, first);
    QFETCH(TColor, second);
    QFETCH(double, ratio);
    // Rounds to two decimals to match the table. Rounding happens only here in the test; a ratio
    // just under a limit must not be lifted over it before a verdict is given.
    QCOMPARE(std::round(ContrastRatio(first, second) * 100) / 100, ratio);
}

void TestColorModels::verdicts_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("normalAA");
    QTest::addColumn<bool>("normalAAA");
    QTest::addColumn<bool>("largeAA");
    QTest::addColumn<bool>("largeAAA");
    QTest::newRow("2.9") << 2.9 << false << false << false << false;
    QTest::newRow("3") << 3.0 << false << false << true << false;
    QTest::newRow("4.48 misses AA by a hair") << 4.48 << false << false << true << false;
    // Reaching a limit counts as passing. Two verdicts turn at 4.5, AA for normal text and AAA for
    // large text; large AA already turned at 3, and normal AAA waits for 7.
    QTest::newRow("4.5") << 4.5 << true << false << true << true;
    QTest::newRow("7") << 7.0 << true << true << true << true;
}

void TestColorModels::verdicts()
{
    QFETCH(double, ratio);
    const TContrastVerdict verdict = ContrastVerdict(ratio);
    QTEST(verdict.NormalAA, "normalAA");
    QTEST(verdict.NormalAAA, "normalAAA");
    QTEST(verdict.LargeAA, "largeAA");
    QTEST(verdict.LargeAAA, "largeAAA");
}

// Starts a QCoreApplication only, so the test needs no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestColorModels)
#include "test_ColorModels.moc"
