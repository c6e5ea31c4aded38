/*
 * Checks the journal in which a run notes its list changes, so that a later start can apply those
 * the list files never received. Records are encoded one after another behind a header and decoded
 * up to the first one that is torn or damaged; SoundSize tells where that point lies.
 * UnsavedChanges then picks, for one list, the changes that its file still lacks, and ApplyChange
 * puts them in. The later tests work with real files in temporary folders: Create, Append and
 * Remove for a journal in use, TakeStale for those left behind.
 */
#include "platform/system/ListJournal.h"
#include "platform/system/StringFile.h"
#include "platform/system/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace platform;

namespace {

QByteArray EveryByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// Every byte that an entry of a list can hold: all but NUL, CR and LF.
QByteArray EveryEntryByte()
{
    QByteArray bytes = EveryByte();
    bytes.removeIf([](char b) { return b == '\0' || b == '\r' || b == '\n'; });
    return bytes;
}

// Three records of different kinds, as a journal of a short run holds them.
const QList<TJournalRecord> shortRun{ChangeRecord(0, AppendChange("127068212 DARK RED")),
                                     ChangeRecord(1, {TListChange::Delete, "MID RED", 1, {}}),
                                     ChangeRecord(0, ClearChange({"255000000 ", "", "000000255 X"}))};

QByteArray Journal(const QList<TJournalRecord> &records)
{
    // The creation time is fixed at 1234, which recordsRoundTrip expects back. As records are
    // simply appended, the size of a journal of the first n records is also the offset at which
    // the next one starts; the damage tests use this.
    QByteArray bytes = EncodeJournalHeader(1234);
    for (const TJournalRecord &record : records)
        bytes += EncodeJournalRecord(record);
    return bytes;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed on return, so the bytes are there for a TakeStale or a digest that follows. A
// failed open fails the test but returns only from here.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestListJournal : public QObject {
    Q_OBJECT
private slots:
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void aTornLastRecordIsIgnored();
    void damageEndsTheJournalAtTheDamagedRecord_data();
    void damageEndsTheJournalAtTheDamagedRecord();
    void aFileWithoutTheHeaderIsNotAJournal_data();
    void aFileWithoutTheHeaderIsNotAJournal();
    void aClearedEntryWithALineEndEndsTheJournal();
    void replayOntoLists_data();
    void replayOntoLists();
    void checksumIsCrc32();
    void aRunningInstancesJournalIsNotStale();
    void aStaleJournalLosesItsTornTailBeforeItIsAppendedTo();
    void staleJournalsComeOldestFirst();
    void aReplacingNoteCountsOnlyForTheBytesItNamed_data();
    void aReplacingNoteCountsOnlyForTheBytesItNamed();
    void aStaleJournalKeepsOnlyWhatItsListsLack();
    void anUnfinishedJournalGoesAForeignOneStays_data();
    void anUnfinishedJournalGoesAForeignOneStays();
};

void TestListJournal::recordsRoundTrip_data()
{
    QTest::addColumn<TJournalRecord>("record");
    QTest::newRow("append") << ChangeRecord(0, AppendChange("127068212 DARK RED"));
    // An append carries its bytes as they are, with NUL and line ends; the clear below leaves
    // these out, because a line end in a cleared entry makes the record invalid.
    QTest::newRow("append of every byte") << ChangeRecord(1, AppendChange(EveryByte()));
    QTest::newRow("append of an empty entry") << ChangeRecord(1, AppendChange(""));
    QTest::newRow("delete") << ChangeRecord(0, {TListChange::Delete, "255000000 ", 7, {}});
    QTest::newRow("delete of an empty entry") << ChangeRecord(1, {TListChange::Delete, "", 0, {}});
    QTest::newRow("clear") << ChangeRecord(0, ClearChange({"A", "", EveryEntryByte(), "B"}));
    QTest::newRow("clear of nothing") << ChangeRecord(0, ClearChange({}));
    QTest::newRow("saved") << SavedNote(1);
    QTest::newRow("replacing") << ReplacingNote(0, {123456789012, "8 bytes!"});
}

void TestListJournal::recordsRoundTrip()
{
    QFETCH(TJournalRecord, record);
    // The record is written twice because the second copy can be read only if the end of the first
    // was found exactly.
    const TJournalContents contents = DecodeJournal(Journal({record, record}));
    QVERIFY(contents.Recognised);
    QCOMPARE(contents.CreatedMs, 1234u);
    QCOMPARE(contents.Records, (QList<TJournalRecord>{record, record}));
    QCOMPARE(contents.SoundSize, Journal({record, record}).size());
}

// Cut anywhere inside its last record, a journal gives the records before it.
void TestListJournal::aTornLastRecordIsIgnored()
{
    const QByteArray whole = Journal(shortRun);
    const qsizetype lastStart = Journal(shortRun.first(2)).size();
    for (qsizetype cut = lastStart; cut < whole.size(); ++cut) {
        const TJournalContents contents = DecodeJournal(whole.first(cut));
        QVERIFY2(contents.Records == shortRun.first(2), qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QCOMPARE(contents.SoundSize, lastStart);
    }
}

void TestListJournal::damageEndsTheJournalAtTheDamagedRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("offset");
    // Offsets count from the record's start: four length bytes, then the kind at 4 and the list at
    // 5. The checksum comes last, so its final byte is at size minus 1.
    const QByteArray one = EncodeJournalRecord(shortRun[1]);
    QTest::newRow("length of the first") << 0 << 0;
    // Flipping 0x40 in this byte adds 0x40000000, or 1073741824, to the length, so the reader must
    // see that the claimed record runs past the end of the data.
    QTest::newRow("highest length byte") << 0 << 3;
    QTest::newRow("kind of the second") << 1 << 4;
    QTest::newRow("list of the second") << 1 << 5;
    QTest::newRow("entry of the second") << 1 << 12;
    QTest::newRow("checksum of the second") << 1 << int(one.size() - 1);
    QTest::newRow("inside the clear") << 2 << 20;
}

// A record whose bytes changed fails its checksum: it and every record after it are
// ignored, those before it are kept.
void TestListJournal::damageEndsTheJournalAtTheDamagedRecord()
{
    QFETCH(int, record);
    QFETCH(int, offset);
    QByteArray bytes = Journal(shortRun);
    const qsizetype start = Journal(shortRun.first(record)).size();
    // The exclusive or changes exactly one bit whatever the byte held, so the damage is real in
    // each row.
    bytes[start + offset] = char(bytes[start + offset] ^ 0x40);
    const TJournalContents contents = DecodeJournal(bytes);
    QVERIFY(contents.Recognised);
    QCOMPARE(contents.Records, shortRun.first(record));
    QCOMPARE(contents.SoundSize, start);
}

void TestListJournal::aFileWithoutTheHeaderIsNotAJournal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray journal = Journal(shortRun);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << journal.first(19);
    QByteArray otherMagic = journal;
    otherMagic[7] = '2';
    QTest::newRow("another magic") << otherMagic;
    QByteArray damagedTime = journal;
    damagedTime[9] = char(damagedTime[9] ^ 1);
    QTest::newRow("damaged creation time") << damagedTime;
    QTest::newRow("a list file") << QByteArray("127068212 DARK RED\r\n255000000 \r\n");
}

void TestListJournal::aFileWithoutTheHeaderIsNotAJournal()
{
    QFETCH(QByteArray, bytes);
    const TJournalContents contents = DecodeJournal(bytes);
    QVERIFY(!contents.Recognised);
    QVERIFY(contents.Records.isEmpty());
}

// No list holds an entry with a line end, so no run wrote such a clear, whatever its
// checksum says: it ends the journal like damage.
void TestListJournal::aClearedEntryWithALineEndEndsTheJournal()
{
    for (const char end : {'\r', '\n'}) {
        QByteArray framed;
        // Built by hand, laid out as kind C, list 0, the entry's length 3 in four bytes and the
        // entry itself: A, the line end, B. That makes nine bytes.
        const QByteArray body = QByteArray("C") + char(0) + QByteArray("\3\0\0\0A", 5) + end + 'B';
        framed += char(body.size()) + QByteArray(3, '\0') + body;
        char crc[4];
        // The checksum covers the length and the body and is correct, so the refusal can come only
        // from the line end within the entry.
        qToLittleEndian(Crc32(framed), crc);
        framed.append(crc, 4);
        const QByteArray bytes = Journal(shortRun.first(1)) + framed + EncodeJournalRecord(shortRun[1]);
        const TJournalContents contents = DecodeJournal(bytes);
        QCOMPARE(contents.Records, shortRun.first(1));
        QCOMPARE(contents.SoundSize, Journal(shortRun.first(1)).size());
    }
}

void TestListJournal::replayOntoLists_data()
{
    QTest::addColumn<QList<TJournalRecord>>("records");
    QTest::addColumn<QByteArrayList>("colours");
    QTest::addColumn<QByteArrayList>("labels");

    // The append gives four colours and the clear takes the three it names, leaving the new one.
    // For the labels, Occurrence 1 removes the second MID RED.
    QTest::newRow("a short run") << shortRun << QByteArrayList{"127068212 DARK RED"} << QByteArrayList{"MID RED", "DARK RED"};
    QTest::newRow("saved notes drop what came before them")
        << QList<TJournalRecord>{ChangeRecord(0, AppendChange("OLD")), ChangeRecord(1, AppendChange("KEPT")),
                                 SavedNote(0), ChangeRecord(0, AppendChange("NEW"))}
        << QByteArrayList{"255000000 ", "", "000000255 X", "NEW"}
        << QByteArrayList{"MID RED", "MID RED", "DARK RED", "KEPT"};
    QTest::newRow("saved last: nothing left") << QList<TJournalRecord>{ChangeRecord(0, AppendChange("OLD")), SavedNote(0)}
                                              << QByteArrayList{"255000000 ", "", "000000255 X"}
                                              << QByteArrayList{"MID RED", "MID RED", "DARK RED"};
}

// The changes a journal holds for each list, applied to the lists as their files hold them.
void TestListJournal::replayOntoLists()
{
    QFETCH(QList<TJournalRecord>, records);
    QFETCH(QByteArrayList, colours);
    QFETCH(QByteArrayList, labels);
    const TJournalContents contents = DecodeJournal(Journal(records));
    // Index 0 is the colours and index 1 the labels, as in the records' list number. None of the
    // rows has a replacing note, so the empty digest passed below has nothing to match.
    TLineList lists[2] = {{"255000000 ", "", "000000255 X"}, {"MID RED", "MID RED", "DARK RED"}};
    for (std::uint8_t list = 0; list < 2; ++list)
        for (const TListChange &change : UnsavedChanges(contents.Records, list, {}))
            ApplyChange(lists[list], change);
    QCOMPARE(lists[0].ToList(), colours);
    QCOMPARE(lists[1].ToList(), labels);
}

void TestListJournal::checksumIsCrc32()
{
    // This is the usual check value of the CRC-32 known from zlib; other polynomials such as that
    // of CRC-32C give another result for the same digits.
    QCOMPARE(Crc32("123456789"), 0xCBF43926u);
    QCOMPARE(Crc32(""), 0u);
}

// A journal held by its instance is never taken as stale: not while the instance runs,
// even by a second start within the same process; once it is closed (the process ended), it is.
void TestListJournal::aRunningInstancesJournalIsNotStale()
{
    QTemporaryDir dir;
    auto journal = TListJournal::Create(dir.path());
    QVERIFY(journal);
    QCOMPARE(QFileInfo(journal->FileName()).fileName(), QStringLiteral("tintora-%1.journal").arg(ProcessId()));
    for (const TJournalRecord &record : shortRun)
        journal->Append(record);
    // Asked from the same process, so a hold noticed only by other processes would not be enough.
    QVERIFY(TListJournal::TakeStale(dir.path()).empty());
    const QString path = journal->FileName();
    // Read while the journal is still open: Append has to hand each record to the file at once, as
    // a crash leaves no time for a flush at closing.
    QCOMPARE(DecodeJournal(ReadFile(path)).Records, shortRun);

    // A second journal of the same process takes another name.
    auto second = TListJournal::Create(dir.path());
    QVERIFY(second);
    QCOMPARE(QFileInfo(second->FileName()).fileName(), QStringLiteral("tintora-%1-2.journal").arg(ProcessId()));
    second->Remove();
    second.reset();

    // Dropping the object releases the hold but leaves the file, as the end of a process without
    // Remove would.
    journal.reset();
    auto stale = TListJournal::TakeStale(dir.path());
    QCOMPARE(stale.size(), size_t(1));
    QCOMPARE(stale.front()->FileName(), path);
    QCOMPARE(stale.front()->Contents().Records, shortRun);
    // Taken, it is held: another start finds it busy.
    QVERIFY(TListJournal::TakeStale(dir.path()).empty());
    stale.front()->Remove();
    QVERIFY(!QFile::exists(path));
}

void TestListJournal::aStaleJournalLosesItsTornTailBeforeItIsAppendedTo()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tintora-99999999.journal"));
    const QByteArray torn = Journal(shortRun.first(2)) + EncodeJournalRecord(shortRun[2]).first(9);
    WriteFile(path, torn);
    {
        auto stale = TListJournal::TakeStale(dir.path());
        QCOMPARE(stale.size(), size_t(1));
        QCOMPARE(stale.front()->Contents().Records, shortRun.first(2));
        // The note must go where the sound part ends. Behind the nine torn bytes it would be read
        // as part of the broken record, and decoding would stop before it.
        stale.front()->Append(SavedNote(0));
    }
    const QList<TJournalRecord> saved{SavedNote(0)};
    QCOMPARE(DecodeJournal(ReadFile(path)).Records, shortRun.first(2) + saved);
}

void TestListJournal::staleJournalsComeOldestFirst()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The creation times run against the names: 1000 is in journal 2, 2000 in 3 and 3000 in 1, so
    // sorting by name would give the wrong order.
    WriteFile(folder.filePath(QStringLiteral("tintora-1.journal")), EncodeJournalHeader(3000));
    WriteFile(folder.filePath(QStringLiteral("tintora-2.journal")), EncodeJournalHeader(1000));
    WriteFile(folder.filePath(QStringLiteral("tintora-3.journal")), EncodeJournalHeader(2000));
    // Its name fits the pattern but its content does not, so it is neither returned nor altered.
    const QByteArray foreign("not a journal");
    WriteFile(folder.filePath(QStringLiteral("tintora-4.journal")), foreign);
    const auto stale = TListJournal::TakeStale(dir.path());
    QStringList names;
    for (const auto &journal : stale)
        names.append(QFileInfo(journal->FileName()).fileName());
    QCOMPARE(names, (QStringList{"tintora-2.journal", "tintora-3.journal", "tintora-1.journal"}));
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("tintora-4.journal"))), foreign);
}

void TestListJournal::aReplacingNoteCountsOnlyForTheBytesItNamed_data()
{
    QTest::addColumn<QList<TJournalRecord>>("records");
    QTest::addColumn<QByteArrayList>("file");
    QTest::addColumn<QByteArrayList>("unsaved");

    const TLineList saved{"OLD", "ADDED"};
    // ADDED is journalled, the note names the bytes about to be written, and LATER comes after.
    // Whether ADDED is still owed depends on the file found; LATER is owed in either case.
    const QList<TJournalRecord> cutAfterTheNote{ChangeRecord(0, AppendChange("ADDED")), ReplacingNote(0, DigestOfLines(saved)),
                                                ChangeRecord(0, AppendChange("LATER"))};
    // The crash came after the rename: the file holds the change, only the later one is missing.
    QTest::newRow("file replaced") << cutAfterTheNote << QByteArrayList{"OLD", "ADDED"} << QByteArrayList{"LATER"};
    // Before the rename: the old file lacks both.
    QTest::newRow("file not replaced") << cutAfterTheNote << QByteArrayList{"OLD"} << QByteArrayList{"ADDED", "LATER"};
    // The same entries in another form are other bytes: not what the note named.
    QTest::newRow("same entries, other bytes") << cutAfterTheNote << QByteArrayList{"OLD\nADDED"} << QByteArrayList{"ADDED", "LATER"};
    // A note of the other list says nothing about this one.
    QTest::newRow("other list") << QList<TJournalRecord>{ChangeRecord(0, AppendChange("ADDED")), ReplacingNote(1, DigestOfLines(saved))}
                                << QByteArrayList{"OLD", "ADDED"} << QByteArrayList{"ADDED"};
    // A later "saved" note wins over an earlier matching one.
    QTest::newRow("saved after")
        << QList<TJournalRecord>{ReplacingNote(0, DigestOfLines(saved)), SavedNote(0), ChangeRecord(0, AppendChange("ADDED"))}
        << QByteArrayList{"OLD", "ADDED"} << QByteArrayList{"ADDED"};
}

// With duplicates and clears a change applied twice is a wrong list: which changes a file
// still lacks is told by the bytes the file holds.
void TestListJournal::aReplacingNoteCountsOnlyForTheBytesItNamed()
{
    QFETCH(QList<TJournalRecord>, records);
    QFETCH(QByteArrayList, file);
    QFETCH(QByteArrayList, unsaved);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("list"));
    // Rows normally give entries, joined here into the bytes that DigestOfLines stands for. The
    // row with a line feed inside its single entry is written raw, so that its bytes differ from
    // those the note named.
    WriteFile(path, file.size() == 1 && file[0].contains('\n') ? file[0] : JoinLines(TLineList(file)));
    QByteArrayList entries;
    for (const TListChange &change : UnsavedChanges(DecodeJournal(Journal(records)).Records, 0, DigestOfFile(path)))
        entries.append(change.Entry);
    QCOMPARE(entries, unsaved);
}

// A journal of many saved rounds is read record by record and keeps, of each list, what came
// after its last "saved" note.
void TestListJournal::aStaleJournalKeepsOnlyWhatItsListsLack()
{
    QTemporaryDir dir;
    QList<TJournalRecord> records;
    // This makes 3000 records, with LAST 3001, of which 1002 are kept: each label, as list 1 was
    // never saved, and of the colours the last note and LAST.
    for (int round = 0; round < 1000; ++round)
        records += {ChangeRecord(0, AppendChange(QByteArray::number(round))), ChangeRecord(1, AppendChange("LABEL")), SavedNote(0)};
    records.append(ChangeRecord(0, AppendChange("LAST")));
    WriteFile(QDir(dir.path()).filePath(QStringLiteral("tintora-7.journal")), Journal(records));
    const auto stale = TListJournal::TakeStale(dir.path());
    QCOMPARE(stale.size(), size_t(1));
    const QList<TJournalRecord> &kept = stale.front()->Contents().Records;
    // The 1000 labels, the last "saved" note of the colours and the colour after it.
    QCOMPARE(kept.size(), 1000 + 2);
    QCOMPARE(UnsavedChanges(kept, 0, {}), UnsavedChanges(records, 0, {}));
    QCOMPARE(UnsavedChanges(kept, 1, {}), UnsavedChanges(records, 1, {}));
}

void TestListJournal::anUnfinishedJournalGoesAForeignOneStays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("removed");
    QTest::newRow("created, nothing written") << QByteArray() << true;
    // The eleven bytes are a true beginning of a header, as a start cut off while writing it
    // leaves; no change can be lost with such a file.
    QTest::newRow("header cut short") << EncodeJournalHeader(5).first(11) << true;
    // Also shorter than a header, but not the beginning of one: size alone must not decide on
    // removal.
    QTest::newRow("short, not ours") << QByteArray("TNTX") << false;
    // Of full length with one wrong byte in the creation time, so it is no unfinished header and
    // is left alone.
    QTest::newRow("header damaged") << QByteArray(EncodeJournalHeader(5)).replace(9, 1, "?") << false;
}

void TestListJournal::anUnfinishedJournalGoesAForeignOneStays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tintora-8.journal"));
    WriteFile(path, bytes);
    QVERIFY(TListJournal::TakeStale(dir.path()).empty());
    QCOMPARE(!QFile::exists(path), removed);
    if (!removed)
        QCOMPARE(ReadFile(path), bytes);
}

// No GUI is needed, so only a QCoreApplication is made. The moc file has to be included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestListJournal)
#include "test_ListJournal.moc"
