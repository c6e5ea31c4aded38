#include "platform/core/Harmonies.h"

#include <QtTest>

using namespace platform;

Q_DECLARE_METATYPE(platform::THarmony)

class TestHarmonies : public QObject {
    Q_OBJECT
private slots:
    void turnsOfTheHue_data();
    void turnsOfTheHue();
    void outOfGamutKeepsLightnessAndHue();
};

namespace {
double HueApart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}
} // namespace

// The schemes' hue turns as colour theory names them (complementary: opposite; analogous:
// neighbours at 30°; triadic: thirds; tetradic: quarters of the circle), here in OKLCH. A
// colour of moderate chroma keeps its lightness and chroma; a grey has only itself.
void TestHarmonies::turnsOfTheHue_data()
{
    QTest::addColumn<THarmony>("harmony");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QList<double>>("turns");
    const TColor muted = RGB(150, 110, 120);
    QTest::newRow("complementary") << THarmony::Complementary << muted << QList<double>{180};
    QTest::newRow("analogous") << THarmony::Analogous << muted << QList<double>{-30, 30};
    QTest::newRow("triadic") << THarmony::Triadic << muted << QList<double>{120, 240};
    QTest::newRow("tetradic") << THarmony::Tetradic << muted << QList<double>{90, 180, 270};
    QTest::newRow("tetradic of a teal") << THarmony::Tetradic << RGB(70, 130, 130) << QList<double>{90, 180, 270};
}

void TestHarmonies::turnsOfTheHue()
{
    QFETCH(THarmony, harmony);
    QFETCH(TColor, color);
    QFETCH(QList<double>, turns);
    const TOklch start = ToOklch(color);
    const std::vector<TColor> colours = HarmonyColours(color, harmony);
    QCOMPARE(qsizetype(colours.size()), turns.size());
    for (qsizetype i = 0; i < turns.size(); ++i) {
        const TOklch found = ToOklch(colours[std::size_t(i)]);
        // Within what 8-bit channels can hold.
        QVERIFY2(HueApart(found.Hue, start.Hue + turns[i]) < 1.5, qPrintable(QString::number(found.Hue)));
        QVERIFY(std::fabs(found.Lightness - start.Lightness) < 0.005);
        QVERIFY(std::fabs(found.Chroma - start.Chroma) < 0.005);
    }
    const std::vector<TColor> ofGrey = HarmonyColours(RGB(128, 128, 128), harmony);
    QVERIFY(std::all_of(ofGrey.begin(), ofGrey.end(), [](TColor c) { return c == RGB(128, 128, 128); }));
}

// Pure red's complement has no sRGB colour of its chroma: the most chroma sRGB holds at its
// lightness and hue, on the gamut's edge (a channel at an end).
void TestHarmonies::outOfGamutKeepsLightnessAndHue()
{
    const TOklch red = ToOklch(RGB(255, 0, 0));
    const TColor complement = HarmonyColours(RGB(255, 0, 0), THarmony::Complementary).front();
    const TOklch found = ToOklch(complement);
    QVERIFY(std::fabs(found.Lightness - red.Lightness) < 0.005);
    QVERIFY2(HueApart(found.Hue, red.Hue + 180) < 1.5, qPrintable(QString::number(found.Hue)));
    QVERIFY(found.Chroma < red.Chroma);
    const int r = GetRValue(complement), g = GetGValue(complement), b = GetBValue(complement);
    QVERIFY2(std::min({r, g, b}) == 0 || std::max({r, g, b}) == 255, qPrintable(QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b)));
    QCOMPARE(FromOklch(ToOklch(RGB(12, 200, 99))), RGB(12, 200, 99));
}

QTEST_APPLESS_MAIN(TestHarmonies)
#include "test_Harmonies.moc"
