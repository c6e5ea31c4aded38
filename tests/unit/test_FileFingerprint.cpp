/*
 * Tests fingerprints that tell whether a file was touched, and digests that tell whether its bytes
 * differ. Each case works in its own temporary folder, takes a fingerprint or digest, changes the
 * file or leaves it alone, and compares again. Files are written either through SaveLinesToFile or
 * in place with plain Qt and POSIX calls, so that size and modification time can be held still
 * while the bytes change.
 */
#include "platform/system/FileFingerprint.h"
#include "platform/system/StringFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

using namespace platform;

namespace {

// ReadWrite creates a missing file but does not truncate an existing one, so shorter bytes replace
// only the start and the rest stays. A failed QVERIFY returns from this helper alone, not from the
// test that called it.
void WriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write(bytes);
}

// Sets the modification time back, as a copy that keeps times would.
void SetModified(const QString &path, const timespec &time)
{
    // The first entry is the access time and the second the modification time; both are set to the
    // same value, with nanoseconds kept.
    const timespec times[2] = {time, time};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

timespec Modified(const QString &path)
{
    // Zeroed first, so a failed stat gives time 0 rather than stray memory.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

} // namespace

class TestFileFingerprint : public QObject {
    Q_OBJECT
private slots:
    void anyWriteChangesIt_data();
    void anyWriteChangesIt();
    void aFileLeftAloneKeepsIt();
    void aMissingFileHasNone();
    void aPipeIsNotRead();
    void theDigestTellsEveryByteOfALongFile_data();
    void theDigestTellsEveryByteOfALongFile();
    void theLinesAboutToBeSavedHaveTheDigestOfTheirFile_data();
    void theLinesAboutToBeSavedHaveTheDigestOfTheirFile();
};

void TestFileFingerprint::anyWriteChangesIt_data()
{
    QTest::addColumn<QString>("write");
    // The bytes end up the same here, yet the fingerprint must differ, so it has to cover more
    // than the content.
    QTest::newRow("saved anew with the same lines") << "save same";
    QTest::newRow("saved with another line") << "save other";
    QTest::newRow("same size in place, time set back") << "in place";
    QTest::newRow("appended to") << "append";
}

void TestFileFingerprint::anyWriteChangesIt()
{
    QFETCH(QString, write);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Huevane.mxj"));
    SaveLinesToFile({"127068212 DARK RED"}, path);
    const TFileFingerprint before = TakeFingerprint(path);
    QVERIFY(before.Exists);
    const timespec modified = Modified(path);
    if (write == u"save same")
        SaveLinesToFile({"127068212 DARK RED"}, path);
    else if (write == u"save other")
        SaveLinesToFile({"127068212 DARK RED", "255000000 "}, path);
    else if (write == u"in place") {
        // Nine characters over the nine of "127068212": only the last digit changes, and the size
        // and the rest of the line stay.
        WriteInPlace(path, "127068213");
        // Must follow the write, which would otherwise set a new time. Size and modification time
        // now match the first fingerprint, so neither can give the change away.
        SetModified(path, modified);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x\r\n");
    }
    QVERIFY(TakeFingerprint(path) != before);
    QVERIFY(!IsUnchangedSince(path, before));
}

void TestFileFingerprint::aFileLeftAloneKeepsIt()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("labels.pxj"));
    SaveLinesToFile({"LIGHT RED", "DARK RED"}, path);
    const TFileFingerprint before = TakeFingerprint(path);
    QVERIFY(!before.Digest.isEmpty());
    // Reading the file in between must not count as a change.
    LoadLinesFromFile(path);
    QCOMPARE(TakeFingerprint(path), before);
    QVERIFY(IsUnchangedSince(path, before));
}

void TestFileFingerprint::aMissingFileHasNone()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Huevane.mxj"));
    // A default-constructed fingerprint stands for "no file", so a file that is still missing
    // counts as unchanged.
    QCOMPARE(TakeFingerprint(path), TFileFingerprint());
    QVERIFY(IsUnchangedSince(path, TFileFingerprint()));
    // Saving no lines still creates the file, and its mere existence must end the match with the
    // default fingerprint.
    SaveLinesToFile({}, path);
    QVERIFY(TakeFingerprint(path).Exists);
    QVERIFY(!IsUnchangedSince(path, TFileFingerprint()));
}

// A pipe in the list's place is neither waited on nor read.
void TestFileFingerprint::aPipeIsNotRead()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Huevane.mxj"));
    // No process opens the other end, so a plain blocking open for reading would hang the test
    // here.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const TFileFingerprint print = TakeFingerprint(path);
    // Existing with an empty digest keeps the pipe distinct from a missing file, whose Exists is
    // false.
    QVERIFY(print.Exists);
    QVERIFY(print.Digest.isEmpty());
}

// A long file is read in slices side by side: a change anywhere in it, in any slice and where
// two of them meet, changes its digest, and the same bytes give the same digest.
void TestFileFingerprint::theDigestTellsEveryByteOfALongFile_data()
{
    QTest::addColumn<double>("changedAt"); // of the file's size; negative: nothing changed
    QTest::newRow("the same bytes") << -1.0;
    QTest::newRow("the first byte") << 0.0;
    QTest::newRow("a third of the way") << 1.0 / 3;
    QTest::newRow("half way") << 0.5;
    QTest::newRow("the last byte") << 1.0;
}

void TestFileFingerprint::theDigestTellsEveryByteOfALongFile()
{
    QFETCH(double, changedAt);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QByteArray bytes;
    // Each entry takes 20 bytes, nine digits and eleven more characters, so the loop stops after
    // 2,000,000 entries at exactly 40,000,000 bytes.
    for (int entry = 0; bytes.size() < 40'000'000; ++entry)
        bytes += QByteArray::number(100'000'000 + entry) + " DARK RED\r\n";
    const QString original = folder.filePath(QStringLiteral("Huevane.mxj"));
    WriteInPlace(original, bytes);
    if (changedAt >= 0) {
        // The share becomes an index: 0.5 gives 20,000,000, the '1' that starts an entry, and 1.0
        // would give one past the end, so it is capped at 39,999,999. The original is already on
        // disk, so only the copy gets the change.
        char &changed = bytes[std::min(qsizetype(changedAt * double(bytes.size())), bytes.size() - 1)];
        // Picks a value that differs from whatever stood there, so the byte is sure to change.
        changed = changed == '1' ? '2' : '1';
    }
    const QString copy = folder.filePath(QStringLiteral("copy.mxj"));
    WriteInPlace(copy, bytes);
    const QByteArray digest = TakeFingerprint(original).Digest;
    QVERIFY(!digest.isEmpty());
    // Equality is expected only in the row with the negative share; the other rows must give two
    // different digests.
    QCOMPARE(TakeFingerprint(copy).Digest == digest, changedAt < 0);
}

void TestFileFingerprint::theLinesAboutToBeSavedHaveTheDigestOfTheirFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("deleted");
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += QByteArray::number(100000000 + i) + " LONG LIST\r\n";
    QTest::newRow("empty") << QByteArray() << QList<int>{};
    QTest::newRow("as read") << QByteArray("A\r\nB\r\n") << QList<int>{};
    // Pieces of the buffer that end anywhere in a block of the hash.
    QTest::newRow("long, lines deleted") << many << QList<int>{19999, 7000, 3, 0};
    QTest::newRow("lone line ends") << QByteArray("A\nB\rC") << QList<int>{1};
}

// The note a save writes before it replaces a file names the bytes the file then holds, and
// no other bytes.
void TestFileFingerprint::theLinesAboutToBeSavedHaveTheDigestOfTheirFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, deleted);
    TLineList lines = SplitLines(text);
    for (const int index : deleted)
        lines.Delete(index);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("list"));
    SaveLinesToFile(lines, path);
    // Worked out from the lines in memory, then checked against the digest and size of the file
    // that SaveLinesToFile wrote from the same list.
    const TContentDigest digest = DigestOfLines(lines);
    QCOMPARE(DigestOfFile(path), digest);
    QCOMPARE(digest.Size, QFileInfo(path).size());
    // Only the list in memory grows; its digest must then part from that of the saved file.
    lines.Append("ONE MORE");
    QVERIFY(DigestOfLines(lines) != digest);
    QVERIFY(DigestOfFile(QDir(dir.path()).filePath(QStringLiteral("missing"))).IsEmpty());
}

// Needs no widgets or display, so the tests run with a core application only.
QTEST_GUILESS_MAIN(TestFileFingerprint)
#include "test_FileFingerprint.moc"
