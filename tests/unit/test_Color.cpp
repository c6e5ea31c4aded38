/*
 * Checks the rounding of MulDiv and the colour arithmetic built on fixed steps per channel. The
 * first tests are tables of inputs and results; the last one changes the application palette and
 * expects system colours to follow it.
 */
#include "platform/core/Color.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

class TestColor : public QObject {
    Q_OBJECT
private slots:
    void mulDiv_data();
    void mulDiv();
    void lighterDarker_data();
    void lighterDarker();
    void systemColoursResolveFromPalette();
};

void TestColor::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 6 << 4 << 3 << 8;
    QTest::newRow("half rounds up") << 1 << 3 << 2 << 2;
    QTest::newRow("below half rounds down") << 1 << 1 << 3 << 0;
    QTest::newRow("negative half away from zero") << -1 << 3 << 2 << -2;
    QTest::newRow("negative divisor") << 1 << 3 << -2 << -2;
    QTest::newRow("both negative") << -1 << 3 << -2 << 2;
    // A zero divisor yields -1 instead of a crash, so a caller can't tell it from a true result of
    // -1.
    QTest::newRow("zero divisor") << 5 << 7 << 0 << -1;
    // The product 6000000000 doesn't fit in 32 bits although the quotient does, so the
    // multiplication needs a wider type.
    QTest::newRow("64-bit product") << 2000000000 << 3 << 4 << 1500000000;
    // 127 * 255 / 254 is exactly 127.5, which rounds up to 128.
    QTest::newRow("gradient step") << 127 << 255 << 254 << 128;
    QTest::newRow("column of a band") << 128 << 283 << 255 << 142;
}

void TestColor::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(MulDiv(a, b, c), expected);
}

void TestColor::lighterDarker_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("lighter");
    QTest::addColumn<TColor>("darker");
    QTest::newRow("default face") << clDefaultFace << RGB(255, 255, 163) << RGB(174, 145, 35);
    // Each channel moves by 64 and is limited to 0..255: 192 + 64 is cut to 255, and 192 - 64
    // gives 128.
    QTest::newRow("silver") << clSilver << clWhite << RGB(128, 128, 128);
    QTest::newRow("black") << clBlack << RGB(64, 64, 64) << clBlack;
    QTest::newRow("white") << clWhite << clWhite << RGB(191, 191, 191);
}

void TestColor::lighterDarker()
{
    QFETCH(TColor, colour);
    QFETCH(TColor, lighter);
    QFETCH(TColor, darker);
    QCOMPARE(LighterColor(colour), lighter);
    QCOMPARE(DarkerColor(colour), darker);
}

void TestColor::systemColoursResolveFromPalette()
{
    // The palette belongs to the whole application and isn't restored, so a test added after this
    // one would see the changed button colour.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(palette);
    QVERIFY(IsSystemColor(clBtnFace));
    QCOMPARE(ColorToRGB(clBtnFace), RGB(1, 2, 3));
    QCOMPARE(ColorToRGB(clDefaultFace), TColor(0x0063D1EE));
    QCOMPARE(LighterColor(clBtnFace), RGB(65, 66, 67));
}

QTEST_MAIN(TestColor)
#include "test_Color.moc"
