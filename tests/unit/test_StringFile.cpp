/*
 * Checks how list files pass between bytes on disk and lines in memory, and how saves treat the
 * file they replace. Splitting, joining and text conversion are tested on values alone, the rest
 * on real files in a QTemporaryDir that goes away with its test. Failures arrive as a thrown Error
 * whose message repeats the file name as it was passed, so the tests of messages change the
 * current folder and use a bare name.
 */
#include "platform/core/AnsiText.h"
#include "platform/core/Error.h"
#include "platform/system/StringFile.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace platform;

class TestStringFile : public QObject {
    Q_OBJECT
private slots:
    void splitsLines_data();
    void splitsLines();
    void joinsWithCrLf();
    void everyByteRoundTrips();
    void millionsOfEntriesRoundTrip();
    void ansiTextRoundTrips();
    void missingFileCannotBeOpened();
    void failedSaveKeepsTheOldFile();
    void saveReplacesTheFile();
    void onlyTemporariesOfOursThatNoSaveHoldsAreRemoved();
};

// CR LF, a lone CR and a lone LF each end one line, a final line end starts no further line, and
// the first NUL ends the whole text.
void TestStringFile::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
    QTest::newRow("lf only") << QByteArray("a\nb\n") << QByteArrayList{"a", "b"};
    QTest::newRow("cr only") << QByteArray("a\rb\r") << QByteArrayList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    // CR LF ends a, the next CR LF and the single LF each end an empty line, and b follows: four
    // lines.
    QTest::newRow("empty middle lines") << QByteArray("a\r\n\r\n\nb\n") << QByteArrayList{"a", "", "", "b"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
    // The NUL is appended by itself because a QByteArray built from a plain literal would stop at
    // it.
    QTest::newRow("nul ends the text") << QByteArray("a\r\nb", 4).append('\0').append("c\r\nd\r\n")
                                       << QByteArrayList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    QTest::newRow("single line end") << QByteArray("\r\n") << QByteArrayList{""};
    QTest::newRow("spaces kept") << QByteArray(" x \r\n") << QByteArrayList{" x "};
}

void TestStringFile::splitsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(SplitLines(text), lines);
}

void TestStringFile::joinsWithCrLf()
{
    QCOMPARE(JoinLines({"127068212 DARK RED", "255000000 "}), QByteArray("127068212 DARK RED\r\n255000000 \r\n"));
    // A list of one empty line and an empty list must stay apart on disk: two bytes against none.
    QCOMPARE(JoinLines({""}), QByteArray("\r\n"));
    QCOMPARE(JoinLines({}).size(), 0);
}

void TestStringFile::everyByteRoundTrips()
{
    QByteArray line;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            line.append(char(b));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("bytes.pxj"));
    SaveLinesToFile({line, "x"}, name);
    QCOMPARE(LoadLinesFromFile(name), (QByteArrayList{line, "x"}));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), line + "\r\nx\r\n");
}

// Five million entries of every byte a list may hold, of lengths 0 to 8: read and written
// back, the file comes out byte for byte as it went in.
void TestStringFile::millionsOfEntriesRoundTrip()
{
    QByteArray alphabet;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            alphabet.append(char(b));
    constexpr int entries = 5'000'000;
    QByteArray text;
    // Lengths 0 to 8 average 4 bytes, and CR LF makes it 6 for each entry.
    text.reserve(qsizetype(entries) * 6 + alphabet.size());
    // Doubled so that an entry can start at any of the 253 bytes and run on for up to 8 without
    // wrapping: the furthest one ends at offset 260 of 506.
    const QByteArray twice = alphabet + alphabet;
    for (int i = 0; i < entries; ++i)
        text.append(twice.constData() + i % alphabet.size(), i % 9).append("\r\n", 2);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("Huevane.mxj"));
    const QString copy = dir.filePath(QStringLiteral("copy.mxj"));
    QFile file(original);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    file.close();

    const TLineList lines = LoadLinesFromFile(original);
    QCOMPARE(lines.Count(), qsizetype(entries));
    // The last index, 4999999, gives offset 213 and length 4.
    QCOMPARE(lines.Line(entries - 1), twice.mid((entries - 1) % alphabet.size(), (entries - 1) % 9));
    SaveLinesToFile(lines, copy);
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll() == text);
}

void TestStringFile::ansiTextRoundTrips()
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    // Windows-1252 leaves a few codes, such as 0x81, without a character; they too must survive
    // the way there and back.
    QCOMPARE(StringToAnsi(AnsiToString(all)), all);
    QCOMPARE(AnsiToString("\x80\xE9"), QString::fromUtf8("\u20AC\u00E9"));
}

void TestStringFile::missingFileCannotBeOpened()
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    try {
        LoadLinesFromFile(QStringLiteral("Huevane.mxj"));
        // Without this, a load that returned quietly would pass the test.
        QFAIL("no error raised");
    } catch (const Error &error) {
        QCOMPARE(error.Message(), QStringLiteral("Cannot open file Huevane.mxj"));
    }
}

void TestStringFile::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Huevane.mxj"));
    SaveLinesToFile({"old entry"}, name);
    // Neither a new file in the folder nor the old file itself may be written.
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadOther));
    // Nobody may create files here now, but other accounts can still enter the folder and read it,
    // which the unprivileged save needs.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
    // The superuser is not bound by permission bits, so the save has to run without those rights.
    // The result tells the cases apart: 2 for no access to the folder, 3 for a save that went
    // through, 4 for a wrong message, 0 as expected.
    const int result = testsupport::RunUnprivileged([&] {
        if (!QDir::setCurrent(dir.path()))
            return 2;
        try {
            SaveLinesToFile({"new entry"}, QStringLiteral("Huevane.mxj"));
            return 3;
        } catch (const Error &error) {
            return error.Message() == QStringLiteral("Cannot create file Huevane.mxj") ? 0 : 4;
        }
    });
    // Write permission returns before the first check, because a failed check leaves the function
    // and QTemporaryDir must still be able to delete the file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old entry\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Huevane.mxj"});
}

void TestStringFile::saveReplacesTheFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("labels.pxj"));
    SaveLinesToFile({"first", "second"}, name);
    SaveLinesToFile({}, name);
    QCOMPARE(QFileInfo(name).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"labels.pxj"});
}


// What a cut save left beside the list goes; a temporary a save still holds, files of other
// names and a link stay.
void TestStringFile::onlyTemporariesOfOursThatNoSaveHoldsAreRemoved()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("labels.pxj"));
    // A temporary's name is the list's name, .save- and digits, with a second group of digits
    // allowed after another dash.
    const QStringList left{QStringLiteral("labels.pxj.save-123"), QStringLiteral("labels.pxj.save-123-4")};
    const QStringList others{QStringLiteral("labels.pxj.save-12x"), QStringLiteral("labels.pxj.save-"),
                             QStringLiteral("other.pxj.save-123"), QStringLiteral("labels.pxj.save-9"), QStringLiteral("labels.pxj.save-77")};
    for (const QString &name : left + others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The loop made a plain file of this name, and QFile::link does not overwrite, so it has to go
    // before the link can take its place.
    QFile::remove(dir.filePath(QStringLiteral("labels.pxj.save-77")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("labels.pxj.save-123")), dir.filePath(QStringLiteral("labels.pxj.save-77"))));
    // A save under way holds its temporary locked.
    const int held = ::open(QFile::encodeName(dir.filePath(QStringLiteral("labels.pxj.save-9"))).constData(), O_RDONLY | O_CLOEXEC);
    // An flock lock belongs to the open file, not to the process, so a second open of the same
    // file meets it even from this process. It lasts until the close after the removal.
    QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    RemoveLeftTemporaries(list);
    ::close(held);
    for (const QString &name : left)
        QVERIFY2(!QFileInfo(dir.filePath(name)).exists(), qPrintable(name));
    // The link's target is among the files removed, and exists follows links, so the link itself
    // has to be asked for with isSymLink.
    for (const QString &name : others)
        QVERIFY2(QFileInfo(dir.filePath(name)).isSymLink() || QFileInfo::exists(dir.filePath(name)), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestStringFile)
#include "test_StringFile.moc"
