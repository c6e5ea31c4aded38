#include "app/ScriptCommands.h"

#include <QtTest>

using namespace platform;

class TestScriptCommands : public QObject {
    Q_OBJECT
private slots:
    void pickedColourText_data();
    void pickedColourText();
    void storedColoursText_data();
    void storedColoursText();
};

void TestScriptCommands::pickedColourText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text"); // empty: a format --pick does not know
    QTest::newRow("hex") << "hex" << "#7F44D4";
    QTest::newRow("rgb") << "rgb" << "rgb(127, 68, 212)";
    QTest::newRow("hsl") << "hsl" << "hsl(265, 63%, 55%)";
    QTest::newRow("oklch") << "oklch" << "oklch(53.6% 0.209 297.6)";
    QTest::newRow("json") << "json" << R"({"hex": "#7F44D4", "rgb": [127, 68, 212]})";
    QTest::newRow("a format of --list only") << "gpl" << "";
    QTest::newRow("capitals") << "HEX" << "";
}

void TestScriptCommands::pickedColourText()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    const std::optional<QString> found = PickedColourText(RGB(127, 68, 212), format);
    QCOMPARE(found.has_value(), !text.isEmpty());
    if (found)
        QCOMPARE(*found, text);
}

// Labels are Windows-1252 in the list file and UTF-8 on the output; an entry that is no colour
// is left out, as the palette export leaves it out.
void TestScriptCommands::storedColoursText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("text"); // empty: a format --list does not know
    QTest::newRow("hex") << "hex" << QByteArray("#7F44D4 DARK RED\n#FF0000\n#0000FF caf\xC3\xA9\n");
    QTest::newRow("gpl") << "gpl"
                         << QByteArray("GIMP Palette\nName: Tintora\nColumns: 0\n#\n127  68 212\tDARK RED\n255   0   0\n"
                                       "  0   0 255\tcaf\xC3\xA9\n");
    QTest::newRow("a format of --pick only") << "rgb" << QByteArray();
}

void TestScriptCommands::storedColoursText()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, text);
    const QByteArrayList entries{"127068212 DARK RED", "255000000 ", "no colour", "000000255 caf\xe9"};
    const std::optional<QByteArray> found = StoredColoursText(entries, format);
    QCOMPARE(found.has_value(), !text.isEmpty());
    if (found)
        QCOMPARE(*found, text);
}

QTEST_GUILESS_MAIN(TestScriptCommands)
#include "test_ScriptCommands.moc"
