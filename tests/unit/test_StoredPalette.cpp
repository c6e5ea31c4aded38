/*
 * Checks the two conversions between a stored list entry and a palette entry. As the rows have it,
 * an entry is three decimal fields of three characters for red, green and blue, then one
 * separating blank, then a label in Windows-1252. The first two tests take their cases from
 * tables, one for each direction, and the last runs entries through both and expects the same
 * bytes back.
 */
#include "app/StoredPalette.h"

#include <QtTest>

using namespace platform;

// Lets a QVariant hold a TPalette, which the palette column of the test table needs.
Q_DECLARE_METATYPE(TPalette)

class TestStoredPalette : public QObject {
    Q_OBJECT
private slots:
    void paletteOfEntries_data();
    void paletteOfEntries();
    void entryOfColour_data();
    void entryOfColour();
    void entriesComeBackAsTheyWent();
};

// Fields are cut by width, not at blanks: 999000-12 gives 999, 0 and -12, held to 255, 0 and 0,
// and -99256300 gives 0, 255 and 255.
void TestStoredPalette::paletteOfEntries_data()
{
    QTest::addColumn<QByteArrayList>("entries");
    QTest::addColumn<TPalette>("palette");
    QTest::addColumn<int>("leftOut");

    QTest::newRow("labelled and bare") << QByteArrayList{"127068212 DARK RED", "255000000 ", "000000255"}
                                       << TPalette{{RGB(127, 68, 212), QStringLiteral("DARK RED")},
                                                   {RGB(255, 0, 0), QString()},
                                                   {RGB(0, 0, 255), QString()}}
                                       << 0;
    QTest::newRow("label kept as it stands") << QByteArrayList{"001002003   lower case  "}
                                             << TPalette{{RGB(1, 2, 3), QStringLiteral("  lower case  ")}} << 0;
    // The bars hold a channel to 0..255; a field read past that is held there too.
    QTest::newRow("fields out of range") << QByteArrayList{"999000-12 over", "-99256300"}
                                         << TPalette{{RGB(255, 0, 0), QStringLiteral("over")}, {RGB(0, 255, 255), QString()}}
                                         << 0;
    QTest::newRow("blank before a field") << QByteArrayList{" 12 34 56 x"} << TPalette{{RGB(12, 34, 56), QStringLiteral("x")}}
                                          << 0;
    // The first five are dropped and counted: empty, too short, letters in a field, too short
    // again, and a z in the last field. The good entry after them is still taken.
    QTest::newRow("entries that are no colour") << QByteArrayList{"", "12345", "abc000000 letters", "000000", "00000000z y",
                                                                  "064064064 kept"}
                                                << TPalette{{RGB(64, 64, 64), QStringLiteral("kept")}} << 5;
    QTest::newRow("Windows-1252 label") << QByteArrayList{"010020030 \x80 caf\xe9 \x93q\x94"}
                                        << TPalette{{RGB(10, 20, 30), QStringLiteral("€ café “q”")}} << 0;
    QTest::newRow("empty list") << QByteArrayList{} << TPalette{} << 0;
}

void TestStoredPalette::paletteOfEntries()
{
    QFETCH(QByteArrayList, entries);
    const TStoredPalette stored = PaletteOfStoredEntries(entries);
    QTEST(stored.Palette, "palette");
    QTEST(stored.LeftOut, "leftOut");
}

void TestStoredPalette::entryOfColour_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("entry");

    QTest::newRow("labelled") << RGB(127, 68, 212) << QStringLiteral("DARK RED") << QByteArray("127068212 DARK RED");
    QTest::newRow("no name ends with the space") << clWhite << QString() << QByteArray("255255255 ");
    QTest::newRow("case and blanks kept") << RGB(1, 2, 3) << QStringLiteral(" Sea green ") << QByteArray("001002003  Sea green ");
    // Each CR, LF and NUL turns into one blank of its own, so CR LF leaves two.
    QTest::newRow("line ends and NUL become blanks") << clBlack << QStringLiteral("a\r\nb") + QChar(0) + u'c'
                                                     << QByteArray("000000000 a  b c");
    QTest::newRow("lone CR and LF") << clBlack << QStringLiteral("\rx\n") << QByteArray("000000000  x ");
    QTest::newRow("Windows-1252 name") << RGB(9, 99, 200) << QStringLiteral("€ café “q”")
                                       << QByteArray("009099200 \x80 caf\xe9 \x93q\x94");
    // Each character without a Windows-1252 code becomes one question mark.
    QTest::newRow("beyond Windows-1252") << clBlack << QStringLiteral("日本") << QByteArray("000000000 ??");
}

void TestStoredPalette::entryOfColour()
{
    QFETCH(TColor, colour);
    QFETCH(QString, name);
    QTEST(StoredEntryOf({colour, name}), "entry");
}

void TestStoredPalette::entriesComeBackAsTheyWent()
{
    // Only entries with the blank after the digits can come back unchanged: a bare 000000255 would
    // be written with a blank added. The last one has three blanks, one as separator and two as
    // its name.
    const QByteArrayList entries{"127068212 DARK RED", "255000000 ", "000000000 \x80 caf\xe9", "016032048   "};
    QByteArrayList again;
    for (const TPaletteEntry &entry : PaletteOfStoredEntries(entries).Palette)
        again.append(StoredEntryOf(entry));
    QCOMPARE(again, entries);
}

QTEST_GUILESS_MAIN(TestStoredPalette)
#include "test_StoredPalette.moc"
