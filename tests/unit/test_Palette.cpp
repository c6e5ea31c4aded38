#include "platform/core/Error.h"
#include "platform/system/Palette.h"
#include "support/ErrorMessage.h"

#include <QtTest>

using namespace platform;
using testsupport::ErrorMessageOf;

Q_DECLARE_METATYPE(TPalette)

namespace {

const TPalette kStored{
    {RGB(127, 68, 212), QStringLiteral("DARK RED")},
    {RGB(255, 0, 0), QString()},
    {RGB(0, 0, 0), QStringLiteral("Ünïcode & <stuff> \"quoted\"")},
    {RGB(9, 99, 255), QStringLiteral("DARK RED")},
};

// The way GIMP writes a palette of its own: a comment, tabs before the names, right-aligned
// numbers, a colour it calls "Untitled", CR LF line ends from another system.
const QByteArray kGimpWritten = "GIMP Palette\r\n"
                                "Name: Sunset\r\n"
                                "Columns: 4\r\n"
                                "# made by hand in the palette editor\r\n"
                                "255 128   0\tOrange peel\r\n"
                                "  0   0   0\tUntitled\r\n"
                                " 17  34  51\r\n";

} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void gimpText();
    void cssText();
    void roundTrips_data();
    void roundTrips();
    void readsWhatGimpWrites();
    void readsOtherJsonShapes_data();
    void readsOtherJsonShapes();
    void refusals_data();
    void refusals();
    void theReadFilterNamesTheFormatsThatReadBack();
};

void TestPalette::gimpText()
{
    QCOMPARE(GimpPaletteText(kStored, QStringLiteral("Tintora")),
             QByteArray("GIMP Palette\nName: Tintora\nColumns: 0\n#\n"
                        "127  68 212\tDARK RED\n"
                        "255   0   0\n"
                        "  0   0   0\t\xC3\x9Cn\xC3\xAF" "code & <stuff> \"quoted\"\n"
                        "  9  99 255\tDARK RED\n"));
    // A name with a line end in it stays on its colour's line.
    QCOMPARE(GimpPaletteText({{clWhite, QStringLiteral("two\nlines")}}, QStringLiteral("t")).split('\n').at(4),
             QByteArray("255 255 255\ttwo lines"));
}

void TestPalette::cssText()
{
    QCOMPARE(CssPaletteText(kStored), QByteArray(":root {\n"
                                                 "  --dark-red: #7f44d4;\n"
                                                 "  --colour-2: #ff0000;\n"
                                                 "  --unicode-stuff-quoted: #000000;\n"
                                                 "  --dark-red-2: #0963ff;\n"
                                                 "}\n"));
    QCOMPARE(CssPaletteText({{clWhite, QStringLiteral("3D white")}}), QByteArray(":root {\n  --colour-1-3d-white: #ffffff;\n}\n"));
}

void TestPalette::roundTrips_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TPalette>("palette");
    QTest::newRow("gimp") << GimpPaletteText(kStored, QStringLiteral("Tintora")) << kStored;
    QTest::newRow("json") << JsonPaletteText(kStored, QStringLiteral("Tintora")) << kStored;
    QTest::newRow("empty gimp") << GimpPaletteText({}, QStringLiteral("Tintora")) << TPalette{};
    QTest::newRow("empty json") << JsonPaletteText({}, QStringLiteral("Tintora")) << TPalette{};
}

void TestPalette::roundTrips()
{
    QFETCH(QByteArray, text);
    QFETCH(TPalette, palette);
    QCOMPARE(ReadPalette(text), palette);
}

void TestPalette::readsWhatGimpWrites()
{
    const TPalette expected{{RGB(255, 128, 0), QStringLiteral("Orange peel")}, {clBlack, QString()}, {RGB(17, 34, 51), QString()}};
    QCOMPARE(ReadPalette(kGimpWritten), expected);
    QCOMPARE(ReadPalette("\xEF\xBB\xBF" + kGimpWritten), expected);
}

void TestPalette::readsOtherJsonShapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TPalette>("palette");
    QTest::newRow("list of hex texts") << QByteArray(R"(["#ff0000", "#00F"])")
                                       << TPalette{{RGB(255, 0, 0), {}}, {RGB(0, 0, 255), {}}};
    QTest::newRow("rgb only") << QByteArray(R"({"colors": [{"name": "a", "rgb": [1, 2, 3]}]})")
                              << TPalette{{RGB(1, 2, 3), QStringLiteral("a")}};
    QTest::newRow("rgb as whole numbers written otherwise") << QByteArray(R"({"colors": [{"rgb": [255.0, 0, 1e2]}]})")
                                                            << TPalette{{RGB(255, 0, 100), {}}};
    QTest::newRow("British key, css text") << QByteArray(R"j({"colours": [{"color": "rgb(4, 5, 6)"}]})j")
                                           << TPalette{{RGB(4, 5, 6), {}}};
}

void TestPalette::readsOtherJsonShapes()
{
    QFETCH(QByteArray, text);
    QFETCH(TPalette, palette);
    QCOMPARE(ReadPalette(text), palette);
}

void TestPalette::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QString neither = QStringLiteral("The file is not a palette: neither a GIMP palette nor a JSON list of colours");
    QTest::newRow("empty file") << QByteArray() << neither;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << neither;
    QTest::newRow("a colours file of ours") << QByteArray("127068212 DARK RED\r\n") << neither;
    QTest::newRow("cut json") << QByteArray(R"({"colors": [{"hex": "#fff")") << neither;
    QTest::newRow("json without colours") << QByteArray(R"({"name": "x"})")
                                          << "The file is JSON but holds no list of colours";
    QTest::newRow("json number") << QByteArray("42") << neither;
    QTest::newRow("json colour unreadable") << QByteArray(R"({"colors": [{"hex": "#fff"}, {"hex": "pink"}]})")
                                            << "Colour 2 of the palette has no colour that can be read";
    // Numbers are channels only when whole and from 0 to 255: a fraction or a huge number is
    // no colour, not a black channel.
    for (const char *rgb : {"[0.5, 0, 0]", "[1e10, 2, 3]", "[256, 0, 0]", "[-1, 0, 0]", "[1, 2]", "[1, 2, \"3\"]"})
        QTest::addRow("json rgb %s", rgb) << QByteArray(R"({"colors": [{"rgb": )") + rgb + "}]}"
                                          << "Colour 1 of the palette has no colour that can be read";
    QTest::newRow("gimp channel above 255") << QByteArray("GIMP Palette\n#\n256 0 0 too red\n")
                                            << "Line 3 of the palette is not a colour: 256 0 0 too red";
    QTest::newRow("gimp junk line") << QByteArray("GIMP Palette\nName: x\n1 2\n") << "Line 3 of the palette is not a colour: 1 2";
    // The line is quoted short, and a character of two UTF-16 units is not cut in two.
    QTest::newRow("gimp long junk line") << QByteArray("GIMP Palette\n" + QByteArray(39, 'x') + "\xF0\x9F\x8E\xA8 more\n")
                                         << "Line 2 of the palette is not a colour: " + QString(39, u'x');
}

void TestPalette::refusals()
{
    QFETCH(QByteArray, text);
    QTEST(ErrorMessageOf([&] { ReadPalette(text); }), "message");
}

// The import dialog offers exactly the formats whose files come back as they were written.
void TestPalette::theReadFilterNamesTheFormatsThatReadBack()
{
    const QString offered = ReadablePalettesFilter().section(QStringLiteral(";;"), 0, 0);
    for (const TPaletteFormat format : paletteFormats) {
        bool readsBack = false;
        try {
            readsBack = ReadPalette(PaletteText(format, kStored, QStringLiteral("t"))) == kStored;
        } catch (const Error &) {
        }
        const QString pattern = QStringLiteral("*.") + PaletteSuffix(format);
        QVERIFY2(offered.contains(pattern) == readsBack, qPrintable(PaletteFilter(format)));
        QVERIFY(PaletteFilter(format).endsWith(QStringLiteral("(%1)").arg(pattern)));
    }
}

QTEST_GUILESS_MAIN(TestPalette)
#include "test_Palette.moc"
