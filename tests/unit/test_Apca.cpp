#include "platform/core/Apca.h"

#include <QtTest>

using namespace platform;

class TestApca : public QObject {
    Q_OBJECT
private slots:
    void lightnessContrast_data();
    void lightnessContrast();
    void guidance_data();
    void guidance();
};

// The test values that the algorithm's own package publishes for the 0.0.98G constants
// (npm apca-w3 0.1.9, test/test.html: "TEXT vs BKGND, EXPECTED RESULT"). They exercise
// both polarities, the soft clamp near black and the low clip.
void TestApca::lightnessContrast_data()
{
    QTest::addColumn<TColor>("text");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<double>("lc");
    QTest::newRow("#888 on #fff") << RGB(0x88, 0x88, 0x88) << RGB(0xFF, 0xFF, 0xFF) << 63.056469930209424;
    QTest::newRow("#fff on #888") << RGB(0xFF, 0xFF, 0xFF) << RGB(0x88, 0x88, 0x88) << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << RGB(0, 0, 0) << RGB(0xAA, 0xAA, 0xAA) << 58.146262578561334;
    QTest::newRow("#aaa on #000") << RGB(0xAA, 0xAA, 0xAA) << RGB(0, 0, 0) << -56.24113336839742;
    QTest::newRow("#123 on #def") << RGB(0x11, 0x22, 0x33) << RGB(0xDD, 0xEE, 0xFF) << 91.66830811481631;
    QTest::newRow("#def on #123") << RGB(0xDD, 0xEE, 0xFF) << RGB(0x11, 0x22, 0x33) << -93.06770049484275;
    QTest::newRow("#123 on #444") << RGB(0x11, 0x22, 0x33) << RGB(0x44, 0x44, 0x44) << 8.32326136957393;
    // Listed there as "#234 vs #444"; the page's own loop computes it for #444 on #123.
    QTest::newRow("#444 on #123") << RGB(0x44, 0x44, 0x44) << RGB(0x11, 0x22, 0x33) << -7.526878460278154;
    QTest::newRow("the same colour") << RGB(90, 90, 90) << RGB(90, 90, 90) << 0.0;
}

void TestApca::lightnessContrast()
{
    QFETCH(TColor, text);
    QFETCH(TColor, background);
    QFETCH(double, lc);
    const double found = ApcaContrast(text, background);
    QVERIFY2(std::fabs(found - lc) < 1e-9, qPrintable(QString::number(found, 'g', 17)));
}

// The levels of the algorithm's readability guidance ("bronze simple mode"): each begins at
// its Lc, for either polarity.
void TestApca::guidance_data()
{
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("use");
    QTest::newRow("106") << 106.0 << "preferred for body text, 14px normal and up";
    QTest::newRow("-90") << -90.0 << "preferred for body text, 14px normal and up";
    QTest::newRow("89.9") << 89.9 << "body text: 18px normal, 16px medium, 14px bold and up";
    QTest::newRow("75") << 75.0 << "body text: 18px normal, 16px medium, 14px bold and up";
    QTest::newRow("-63") << -63.0 << "content text: 24px normal, 16px bold and up";
    QTest::newRow("45") << 45.0 << "large text only: 36px normal, 24px bold and up";
    QTest::newRow("30") << 30.0 << "spot text only: placeholders, disabled controls";
    QTest::newRow("-15") << -15.0 << "no text: dividers and other marks only";
    QTest::newRow("8") << 8.0 << "not readable: no text, no marks";
}

void TestApca::guidance()
{
    QFETCH(double, lc);
    QTEST(ApcaGuidance(lc), "use");
}

QTEST_APPLESS_MAIN(TestApca)
#include "test_Apca.moc"
