#include "platform/core/ColourNames.h"
#include "platform/core/Error.h"
#include "support/ErrorMessage.h"

#include <QFile>
#include <QtTest>

using namespace platform;
using testsupport::ErrorMessageOf;

class TestColourNames : public QObject {
    Q_OBJECT
private slots:
    void nearestShippedName_data();
    void nearestShippedName();
    void nearestOfASmallList();
    void refusesALineOfAnotherShape();
};

namespace {
TColourNames Shipped(const QString &list)
{
    QFile file(qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/../../assets/colour-names/") + list);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TColourNames::FromText(file.readAll());
}
} // namespace

// The lists as they ship: every CSS named colour (CSS Color Module Level 4, section 6.1, named
// colours) finds itself at distance 0, and survey names find the colour the survey gave them
// (xkcd colour survey results, xkcd.com/color/rgb).
void TestColourNames::nearestShippedName_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("distance");
    QTest::newRow("css rebeccapurple") << "css.txt" << RGB(0x66, 0x33, 0x99) << "rebeccapurple" << 0.0;
    QTest::newRow("css tomato") << "css.txt" << RGB(0xFF, 0x63, 0x47) << "tomato" << 0.0;
    // The first of two names of one colour.
    QTest::newRow("css aqua before cyan") << "css.txt" << RGB(0, 0xFF, 0xFF) << "aqua" << 0.0;
    QTest::newRow("css near navy") << "css.txt" << RGB(0, 0, 0x84) << "navy" << 0.0074;
    QTest::newRow("xkcd cloudy blue") << "xkcd.txt" << RGB(0xAC, 0xC2, 0xD9) << "cloudy blue" << 0.0;
    QTest::newRow("xkcd robin's egg") << "xkcd.txt" << RGB(0x6D, 0xED, 0xFD) << "robin's egg" << 0.0;
}

void TestColourNames::nearestShippedName()
{
    QFETCH(QString, list);
    QFETCH(TColor, color);
    QFETCH(double, distance);
    const TColourNames names = Shipped(list);
    QVERIFY(names.Count() > 100);
    const std::optional<TColourNames::TNearest> nearest = names.Nearest(color);
    QVERIFY(nearest);
    QTEST(nearest->Name, "name");
    QVERIFY2(std::fabs(nearest->Distance - distance) < 0.0005, qPrintable(QString::number(nearest->Distance)));
}

// Blank lines and CR LF ends are read; an empty list has no nearest name.
void TestColourNames::nearestOfASmallList()
{
    const TColourNames names = TColourNames::FromText("000000 black\n\nffffff white\r\n0000ff blue\n");
    QCOMPARE(names.Count(), 3);
    QCOMPARE(names.Nearest(RGB(40, 40, 40))->Name, QStringLiteral("black"));
    QCOMPARE(names.Nearest(RGB(200, 210, 220))->Name, QStringLiteral("white"));
    QCOMPARE(names.Nearest(RGB(30, 30, 200))->Name, QStringLiteral("blue"));
    QVERIFY(!TColourNames::FromText("").Nearest(clWhite));
}

void TestColourNames::refusesALineOfAnotherShape()
{
    for (const QByteArray &text : {QByteArray("ffffff white\n12345 short\n"), QByteArray("ffffff\n"),
                                   QByteArray("gggggg green\n"), QByteArray("ffffffwhite\n")})
        QVERIFY2(ErrorMessageOf([&] { TColourNames::FromText(text); }).startsWith(QStringLiteral("Line ")),
                 text.constData());
}

QTEST_APPLESS_MAIN(TestColourNames)
#include "test_ColourNames.moc"
