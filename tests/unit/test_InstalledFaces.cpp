// A face named by the family that stands in for it draws exactly what the toolkit draws for
// the name itself, so naming that family at start changes no pixel.
#include "platform/graphics/FontWarmUp.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/graphics/InstalledFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace platform;

namespace {

QFont WindowStyleFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage Rendered(const QFont &font)
{
    QImage image(360, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, 30), QStringLiteral("Mix 0123 \u00C0\u00E9\u00DF &H W5"));
    return image;
}

// Clears what a test put in use, so that each starts from the toolkit's own search.
void ForgetFamilies(const QStringList &names)
{
    for (const QString &name : names)
        UseInstalledFamily(name, name);
}

} // namespace

class TestInstalledFaces : public QObject {
    Q_OBJECT
private slots:
    void standInDrawsTheSame_data();
    void standInDrawsTheSame();
    void fontsAskForTheFamilyInUse();
    void warmUpPutsTheFamiliesInUse();
};

void TestInstalledFaces::standInDrawsTheSame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("a metric twin, bold") << "Arial" << 17 << true;
    QTest::newRow("a metric twin, regular") << "Arial" << 11 << false;
    QTest::newRow("a similar family") << "Verdana" << 19 << true;
    QTest::newRow("a serif face") << "Times New Roman" << 16 << false;
    QTest::newRow("a fixed-pitch face") << "Courier New" << 13 << false;
    QTest::newRow("the generic default") << "Sans Serif" << 12 << false;
    QTest::newRow("an installed family") << "DejaVu Sans" << 15 << true;
    QTest::newRow("no such face anywhere") << "Nowhere Grotesk 7" << 14 << false;
}

void TestInstalledFaces::standInDrawsTheSame()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const QString family = FontconfigFamilyFor(name);
    QVERIFY(!family.isEmpty());
    const QFont asked = WindowStyleFont(name, pixelSize, bold);
    const QFont named = WindowStyleFont(family, pixelSize, bold);
    QCOMPARE(QFontInfo(named).family(), QFontInfo(asked).family());
    QCOMPARE(QFontInfo(named).bold(), QFontInfo(asked).bold());
    QCOMPARE(Rendered(named), Rendered(asked));
}

void TestInstalledFaces::fontsAskForTheFamilyInUse()
{
    TFont font;
    font.SetName(QStringLiteral("Arial"));
    QCOMPARE(font.ToQFont().family(), QStringLiteral("Arial"));

    UseInstalledFamily(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QCOMPARE(InstalledFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.ToQFont().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(InstalledFamily(QStringLiteral("Verdana")), QStringLiteral("Verdana"));

    // A family that is the name itself, in any case, puts the toolkit's search back.
    UseInstalledFamily(QStringLiteral("Arial"), QStringLiteral("ARIAL"));
    QCOMPARE(font.ToQFont().family(), QStringLiteral("Arial"));
}

void TestInstalledFaces::warmUpPutsTheFamiliesInUse()
{
    const QFont defaultFont = QGuiApplication::font();
    const QStringList names{QStringLiteral("Arial"), QStringLiteral("Nowhere Grotesk 7")};
    {
        TFontWarmUp warmUp(names);
        warmUp.UseFaces();
    }
    const QString arial = FontconfigFamilyFor(QStringLiteral("Arial"));
    QCOMPARE(InstalledFamily(QStringLiteral("Arial")), arial);
    // What fontconfig offers for an unknown face is some installed family; the toolkit knows
    // it, and draws it as it would for the name.
    const QString nowhere = InstalledFamily(QStringLiteral("Nowhere Grotesk 7"));
    QVERIFY(QFontDatabase::families().contains(nowhere, Qt::CaseInsensitive));
    if (defaultFont.family() == QStringLiteral("Sans Serif")) {
        QCOMPARE(QGuiApplication::font().family(), FontconfigFamilyFor(QStringLiteral("Sans Serif")));
        QCOMPARE(QGuiApplication::font().pointSizeF(), defaultFont.pointSizeF());
        QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QFontInfo(defaultFont).family());
    } else {
        QCOMPARE(QGuiApplication::font(), defaultFont);
    }
    ForgetFamilies(names + QStringList{QStringLiteral("Sans Serif")});
    QGuiApplication::setFont(defaultFont);
}

QTEST_MAIN(TestInstalledFaces)
#include "test_InstalledFaces.moc"
