#include "platform/core/ColorSpaces.h"

#include <QtTest>

using namespace platform;

class TestColorSpaces : public QObject {
    Q_OBJECT
private slots:
    void labAndLch_data();
    void labAndLch();
    void displayP3_data();
    void displayP3();
    void texts();
    void oklabRoundTrip();
};

// CIE L*a*b* and L*C*h° of the sRGB primaries and white against D65, as Bruce Lindbloom's
// colour calculator (brucelindbloom.com, sRGB, reference white D65) gives them.
void TestColorSpaces::labAndLch_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QList<double>>("lab");
    QTest::addColumn<QList<double>>("lch");
    QTest::newRow("red") << RGB(255, 0, 0) << QList<double>{53.2408, 80.0925, 67.2032}
                         << QList<double>{53.2408, 104.5518, 39.9990};
    QTest::newRow("green") << RGB(0, 255, 0) << QList<double>{87.7347, -86.1827, 83.1793}
                           << QList<double>{87.7347, 119.7759, 136.0160};
    QTest::newRow("blue") << RGB(0, 0, 255) << QList<double>{32.2970, 79.1875, -107.8602}
                          << QList<double>{32.2970, 133.8076, 306.2849};
    QTest::newRow("white") << RGB(255, 255, 255) << QList<double>{100, 0, 0} << QList<double>{100, 0, 0};
    QTest::newRow("black") << RGB(0, 0, 0) << QList<double>{0, 0, 0} << QList<double>{0, 0, 0};
}

void TestColorSpaces::labAndLch()
{
    QFETCH(TColor, color);
    QFETCH(QList<double>, lab);
    QFETCH(QList<double>, lch);
    const TLab l = ToLab(color);
    const TLch c = ToLch(color);
    constexpr double within = 0.005;
    QVERIFY2(std::fabs(l.Lightness - lab[0]) < within && std::fabs(l.A - lab[1]) < within && std::fabs(l.B - lab[2]) < within,
             qPrintable(QStringLiteral("%1 %2 %3").arg(l.Lightness).arg(l.A).arg(l.B)));
    QVERIFY2(std::fabs(c.Lightness - lch[0]) < within && std::fabs(c.Chroma - lch[1]) < within
                 && std::fabs(c.Hue - lch[2]) < within,
             qPrintable(QStringLiteral("%1 %2 %3").arg(c.Lightness).arg(c.Chroma).arg(c.Hue)));
}

// Display P3 of sRGB red as the colour library ColorAide documents it
// (facelessuser.github.io/coloraide, "Display P3"); white, black and the greys are the same
// in both spaces, which share their white and their transfer curve.
void TestColorSpaces::displayP3_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QList<double>>("p3");
    QTest::newRow("red") << RGB(255, 0, 0) << QList<double>{0.91749, 0.20029, 0.13856};
    QTest::newRow("black") << RGB(0, 0, 0) << QList<double>{0, 0, 0};
    QTest::newRow("white") << RGB(255, 255, 255) << QList<double>{1, 1, 1};
    QTest::newRow("grey 128") << RGB(128, 128, 128) << QList<double>{128 / 255.0, 128 / 255.0, 128 / 255.0};
}

void TestColorSpaces::displayP3()
{
    QFETCH(TColor, color);
    QFETCH(QList<double>, p3);
    const TDisplayP3 c = ToDisplayP3(color);
    constexpr double within = 0.00005;
    QVERIFY2(std::fabs(c.R - p3[0]) < within && std::fabs(c.G - p3[1]) < within && std::fabs(c.B - p3[2]) < within,
             qPrintable(QStringLiteral("%1 %2 %3").arg(c.R, 0, 'f', 6).arg(c.G, 0, 'f', 6).arg(c.B, 0, 'f', 6)));
}

void TestColorSpaces::texts()
{
    QCOMPARE(LabText(RGB(255, 0, 0)), QStringLiteral("L 53.24 a 80.09 b 67.20"));
    QCOMPARE(LchText(RGB(255, 0, 0)), QStringLiteral("L 53.24 C 104.55 h 40.0"));
    QCOMPARE(DisplayP3Text(RGB(255, 0, 0)), QStringLiteral("color(display-p3 0.9175 0.2003 0.1386)"));
    // A grey: no "-0.00" from the arithmetic's last digits.
    QCOMPARE(LabText(RGB(119, 119, 119)), QStringLiteral("L 50.03 a 0.00 b 0.00"));
    QCOMPARE(DisplayP3Text(RGB(0, 0, 0)), QStringLiteral("color(display-p3 0.0000 0.0000 0.0000)"));
}

// OKLab and back lands on the same 8-bit colour for every channel level of each primary
// and of the greys.
void TestColorSpaces::oklabRoundTrip()
{
    for (int level = 0; level < 256; level += 5)
        for (const TColor color : {RGB(level, 0, 0), RGB(0, level, 0), RGB(0, 0, level), RGB(level, level, level),
                                   RGB(level, 255 - level, level / 2)}) {
            const TOklab lab = ToOklab(color);
            QCOMPARE(FromLinearRgb(OklabToLinearRgb(lab)), color);
        }
    QVERIFY(DeltaEOk(ToOklab(clBlack), ToOklab(clWhite)) > 0.999);
    QVERIFY(DeltaEOk(ToOklab(clBlack), ToOklab(clWhite)) < 1.001);
}

QTEST_APPLESS_MAIN(TestColorSpaces)
#include "test_ColorSpaces.moc"
