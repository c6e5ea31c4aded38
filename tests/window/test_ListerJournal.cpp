// The recovery journal of the lists and the close of two instances on the same files: every
// change is in the journal when its handler returns, a journal left by a killed run is
// replayed at the next start, and a list file saved by another instance meanwhile gets this
// run's changes instead of being written over.
#include "ListerDriving.h"

#include "app/ColourExchange.h"
#include "app/ToolsWindow.h"
#include "controls/ColorButton.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/ListJournal.h"
#include "platform/system/SystemInfo.h"
#include "platform/system/WriteSignals.h"

#include <QPushButton>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace platform;
using namespace listertest;

namespace {

const QString coloursFile = QStringLiteral("Huevane.mxj");
const QString labelsFile = QStringLiteral("labels.pxj");

QString OwnJournal() { return QStringLiteral("tintora-%1.journal").arg(ProcessId()); }

QStringList Journals(const TListerHarness &harness)
{
    return QDir(harness.Folder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
}

struct TLists {
    QByteArrayList Colours;
    QByteArrayList Labels;
    bool operator==(const TLists &) const = default;
};

TLists ListsOf(const TLister &lister)
{
    return {lister.showme->Items().Items().ToList(), lister.listcols->Items().Items().ToList()};
}

// One step of a user's work, as a short script:
//   "add RRRGGGBBB"  mixes the colour in "F&orm" mode and clicks "&Add to List" (no label)
//   "delete N"       selects stored entry N and presses Delete
//   "clear"          "&D", answered Yes and OK
//   "label TEXT"     types the label and double-clicks the label box
//   "unlabel N"      selects label N and presses Delete
//   "import"         imports a palette of two colours with the tools window's "&Import…"
void Work(TListerHarness &harness, TLister &lister, const QString &step)
{
    const QString verb = step.section(u' ', 0, 0);
    const QString argument = step.section(u' ', 1);
    if (verb == u"add") {
        if (!lister.F1->Checked())
            lister.F1->click();
        MixColour(lister, argument.mid(0, 3).toInt(), argument.mid(3, 3).toInt(), argument.mid(6, 3).toInt());
        lister.listcols->SetItemIndex(-1);
        QTest::mouseClick(lister.addrgb, Qt::LeftButton);
    } else if (verb == u"delete" || verb == u"unlabel") {
        TComboBox *list = verb == u"delete" ? lister.showme : lister.listcols;
        list->setFocus();
        list->SetItemIndex(argument.toInt());
        QTest::keyClick(list, Qt::Key_Delete);
    } else if (verb == u"clear") {
        harness.Boxes().QueueButtons({QMessageBox::Yes, QMessageBox::Ok});
        QTest::mouseClick(lister.Deleter, Qt::LeftButton);
    } else if (verb == u"label") {
        lister.listcols->SetText(argument);
        QTest::mouseDClick(lister.listcols->lineEdit(), Qt::LeftButton);
    } else if (verb == u"import") {
        harness.WriteFile(QStringLiteral("two.gpl"), "GIMP Palette\nName: Two\n#\n255   0   0 Red\n  0 128 255 Sky\n");
        AnswerFileDialog(harness, harness.FilePath(QStringLiteral("two.gpl")));
        QPushButton *import = lister.Exchange().OpenTools()->findChild<QPushButton *>(QStringLiteral("ImportPalette"));
        QVERIFY(import);
        import->click();
        Reactivate(lister);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

const QByteArray colours("000000001 A\r\n000000002 B\r\n000000001 A\r\n");
const QByteArray labels("ONE\r\nTWO\r\nTHREE\r\n");

} // namespace

class TestListerJournal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WithoutSoundDevice(); }
    void everyChangeIsInTheJournalWhenItsHandlerReturns();
    void aKilledRunIsReplayedAtTheNextStart_data();
    void aKilledRunIsReplayedAtTheNextStart();
    void changesToAListThatCannotBeReadWaitInTheJournal();
    void theJournalOfARunningInstanceIsLeftAlone();
    void closeMergesWithAFileSavedByAnotherInstance_data();
    void closeMergesWithAFileSavedByAnotherInstance();
    void twoFirstRunsKeepEachOthersChanges();
    void aFailedSaveKeepsTheJournalForTheNextStart();
    void anUnchangedListInItsSavedFormIsNotWrittenAgain_data();
    void anUnchangedListInItsSavedFormIsNotWrittenAgain();
};

void TestListerJournal::everyChangeIsInTheJournalWhenItsHandlerReturns()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, colours, labels);
    QCOMPARE(Journals(harness), QStringList{OwnJournal()});
    const QString journal = harness.FilePath(OwnJournal());
    QVERIFY(DecodeJournal(harness.ReadFile(OwnJournal())).Recognised);

    const QList<QPair<QString, TJournalRecord>> steps{
        {"add 127068212", ChangeRecord(0, AppendChange("127068212 "))},
        {"delete 2", ChangeRecord(0, {TListChange::Delete, "000000001 A", 1, {}})},
        {"clear", ChangeRecord(0, ClearChange({"000000001 A", "000000002 B", "127068212 "}))},
        {"label NEW", ChangeRecord(1, AppendChange("NEW"))},
        {"unlabel 0", ChangeRecord(1, {TListChange::Delete, "ONE", 0, {}})},
        {"import", ChangeRecord(0, AppendChange("255000000 Red"))},
    };
    QList<TJournalRecord> expected;
    for (const auto &[step, record] : steps) {
        Work(harness, lister, step);
        expected.append(record);
        if (step == u"import")
            expected.append(ChangeRecord(0, AppendChange("000128255 Sky")));
        QCOMPARE(DecodeJournal(harness.ReadFile(OwnJournal())).Records, expected);
    }
    // Recalling, and a Delete with nothing selected, change no list and write nothing.
    lister.showme->SetItemIndex(-1);
    QTest::keyClick(lister.showme, Qt::Key_Delete);
    QCOMPARE(DecodeJournal(harness.ReadFile(OwnJournal())).Records, expected);

    harness.Close();
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(harness.ReadFile(coloursFile), QByteArray("255000000 Red\r\n000128255 Sky\r\n"));
    QCOMPARE(harness.ReadFile(labelsFile), QByteArray("TWO\r\nTHREE\r\nNEW\r\n"));
}

void TestListerJournal::aKilledRunIsReplayedAtTheNextStart_data()
{
    QTest::addColumn<bool>("filesAtStart");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("tornBytes");

    const QStringList work{"add 127068212", "delete 0", "label NEW", "add 255000000", "unlabel 1", "delete 1"};
    QTest::newRow("adding and deleting") << true << work << 0;
    QTest::newRow("clearing, then adding") << true << QStringList{"add 127068212", "clear", "add 000255000", "label X"} << 0;
    QTest::newRow("a torn last record") << true << work << 3;
    QTest::newRow("importing a palette") << true << QStringList{"delete 1", "import"} << 0;
    QTest::newRow("a first run, without files")
        << false << QStringList{"add 127068212", "unlabel 2", "label MINE", "add 127068212"} << 0;
}

// A kill is played here by keeping the journal as the run left it and putting the files back
// as they were before the run; the journal is given the name of a process that has ended.
void TestListerJournal::aKilledRunIsReplayedAtTheNextStart()
{
    QFETCH(bool, filesAtStart);
    QFETCH(QStringList, steps);
    QFETCH(int, tornBytes);

    TListerHarness harness;
    if (filesAtStart)
        harness.WriteBothLists(colours, labels);
    TLister &lister = harness.Start();
    Reactivate(lister);
    QList<TLists> after{ListsOf(lister)};
    for (const QString &step : steps) {
        Work(harness, lister, step);
        after.append(ListsOf(lister));
    }
    QByteArray journal = harness.ReadFile(OwnJournal());
    journal.chop(tornBytes);
    harness.Close();
    for (const QString &file : {coloursFile, labelsFile})
        QFile::remove(harness.FilePath(file));
    if (filesAtStart)
        harness.WriteBothLists(colours, labels);
    harness.WriteFile(QStringLiteral("tintora-99999999.journal"), journal);
    harness.Boxes().ClearSeen();

    // The record cut short is the last step's; the journal holds all the others.
    const TLists expected = after[after.size() - 1 - (tornBytes > 0 ? 1 : 0)];
    TLister &recovered = harness.Start();
    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(ListsOf(recovered), expected);
    // Saved at once, and the old journal gone for this run's own.
    QCOMPARE(harness.ReadFile(coloursFile), JoinLines(expected.Colours));
    QCOMPARE(harness.ReadFile(labelsFile), JoinLines(expected.Labels));
    QCOMPARE(Journals(harness), QStringList{OwnJournal()});

    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), JoinLines(expected.Colours));
    QCOMPARE(harness.ReadFile(labelsFile), JoinLines(expected.Labels));
    QVERIFY(Journals(harness).isEmpty());
}

// The colours "file" is a folder: the list is not read, so not written at close, and the
// labels are not read either. What the run added waits in its journal, and the first start
// that can read a file brings its changes in.
void TestListerJournal::changesToAListThatCannotBeReadWaitInTheJournal()
{
    TListerHarness harness;
    QVERIFY(QDir(harness.Folder()).mkdir(coloursFile));
    harness.WriteFile(labelsFile, labels);
    TLister &lister = harness.Start();
    Reactivate(lister);
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    Work(harness, lister, QStringLiteral("add 127068212"));
    Work(harness, lister, QStringLiteral("label NEW"));
    harness.Close();
    QCOMPARE(harness.ReadFile(labelsFile), labels);
    QCOMPARE(Journals(harness), QStringList{OwnJournal()});

    // The colours still cannot be read: their change keeps waiting. The labels file can
    // be read, so the recovery brings the new label into it, although the window's start-up
    // again stops before it reads the labels.
    harness.Boxes().ClearSeen();
    harness.Start();
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.ReadFile(labelsFile), labels + "NEW\r\n");
    harness.Close();
    QCOMPARE(harness.ReadFile(labelsFile), labels + "NEW\r\n");
    QCOMPARE(Journals(harness), QStringList{OwnJournal()});

    QVERIFY(QDir(harness.Folder()).rmdir(coloursFile));
    harness.WriteFile(coloursFile, colours);
    harness.Boxes().ClearSeen();
    TLister &third = harness.Start();
    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(third.showme->Items().Items(),
             (QByteArrayList{"000000001 A", "000000002 B", "000000001 A", "127068212 "}));
    QCOMPARE(third.listcols->Items().Items(), (QByteArrayList{"ONE", "TWO", "THREE", "NEW"}));
    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), colours + "127068212 \r\n");
    QCOMPARE(harness.ReadFile(labelsFile), labels + "NEW\r\n");
    QVERIFY(Journals(harness).isEmpty());
}

void TestListerJournal::theJournalOfARunningInstanceIsLeftAlone()
{
    TListerHarness harness;
    harness.WriteBothLists(colours, labels);
    auto other = TListJournal::Create(harness.Folder());
    QVERIFY(other);
    other->Append(ChangeRecord(0, AppendChange("255255255 OTHER")));
    const QByteArray otherBytes = harness.ReadFile(QFileInfo(other->FileName()).fileName());

    TLister &lister = harness.Start();
    QCOMPARE(lister.showme->Items().Count(), 3);
    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), colours);
    QCOMPARE(harness.ReadFile(QFileInfo(other->FileName()).fileName()), otherBytes);
}

void TestListerJournal::closeMergesWithAFileSavedByAnotherInstance_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArrayList>("otherColours");
    QTest::addColumn<QByteArray>("colours");

    QTest::newRow("both added") << QStringList{"add 127068212"}
                                << QByteArrayList{"000000001 A", "000000002 B", "000000001 A", "000000003 C"}
                                << QByteArray("000000001 A\r\n000000002 B\r\n000000001 A\r\n000000003 C\r\n127068212 \r\n");
    QTest::newRow("this run deleted, the other added")
        << QStringList{"delete 2", "delete 0"} << QByteArrayList{"000000001 A", "000000002 B", "000000001 A", "000000003 C"}
        << QByteArray("000000002 B\r\n000000003 C\r\n");
    QTest::newRow("the other deleted, this run added")
        << QStringList{"add 127068212"} << QByteArrayList{"000000002 B"} << QByteArray("000000002 B\r\n127068212 \r\n");
    QTest::newRow("this run cleared and added")
        << QStringList{"clear", "add 127068212"} << QByteArrayList{"000000001 A", "000000002 B", "000000001 A", "000000003 C"}
        << QByteArray("000000003 C\r\n127068212 \r\n");
    QTest::newRow("the other saved its list unchanged") << QStringList{"add 127068212", "delete 1"}
                                                        << QByteArrayList{"000000001 A", "000000002 B", "000000001 A"}
                                                        << QByteArray("000000001 A\r\n000000001 A\r\n127068212 \r\n");
}

// The other instance closes first and saves its lists; this one closes after it. The labels,
// which neither changed, keep their lines (written as every close writes them).
void TestListerJournal::closeMergesWithAFileSavedByAnotherInstance()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArrayList, otherColours);
    QFETCH(QByteArray, colours);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, ::colours, "ONE\nTWO\nTHREE");
    for (const QString &step : steps)
        Work(harness, lister, step);
    SaveLinesToFile(otherColours, harness.FilePath(coloursFile));
    SaveLinesToFile({"ONE", "TWO", "THREE"}, harness.FilePath(labelsFile));
    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), colours);
    QCOMPARE(harness.ReadFile(labelsFile), labels);
    QVERIFY(Journals(harness).isEmpty());
}

// Both instances start without files; the other one closes first and creates them. This
// run's close applies its changes to them: its colour is added, and the built-in label it
// deleted goes from the other's labels, whose own new label stays.
void TestListerJournal::twoFirstRunsKeepEachOthersChanges()
{
    TListerHarness harness;
    TLister &lister = harness.Start();
    Reactivate(lister);
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    const QByteArrayList builtIn = lister.listcols->Items().Items().ToList();
    Work(harness, lister, QStringLiteral("add 127068212"));
    Work(harness, lister, QStringLiteral("unlabel 0"));
    SaveLinesToFile({"000000009 OTHER"}, harness.FilePath(coloursFile));
    SaveLinesToFile(builtIn + QByteArrayList{"OTHER"}, harness.FilePath(labelsFile));
    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), QByteArray("000000009 OTHER\r\n127068212 \r\n"));
    QCOMPARE(harness.ReadFile(labelsFile), JoinLines(builtIn.mid(1) + QByteArrayList{"OTHER"}));
}

// The colours file grows beyond the file-size limit at close and cannot be saved; the labels
// can. The journal stays for the colour added, and only for it: the next start brings the
// colour into its file and the label is not added twice.
void TestListerJournal::aFailedSaveKeepsTheJournalForTheNextStart()
{
    QByteArray many;
    for (int i = 0; i < 5000; ++i)
        many += QByteArray::number(100000000 + i) + " OLD\r\n";
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, many, labels);
    Work(harness, lister, QStringLiteral("add 127068212"));
    Work(harness, lister, QStringLiteral("label NEW"));

    IgnoreWriteFailureSignals();
    rlimit unlimited{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    const rlimit limited{rlim_t(many.size() / 2), unlimited.rlim_max};
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    harness.Close();
    QVERIFY(setrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.Boxes().Seen().first().Text, QStringLiteral("Cannot create file Huevane.mxj."));
    QCOMPARE(harness.ReadFile(coloursFile), many);
    QCOMPARE(harness.ReadFile(labelsFile), labels + "NEW\r\n");
    QCOMPARE(Journals(harness), QStringList{OwnJournal()});

    harness.Boxes().ClearSeen();
    harness.Start();
    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(harness.ReadFile(coloursFile), many + "127068212 \r\n");
    QCOMPARE(harness.ReadFile(labelsFile), labels + "NEW\r\n");
    harness.Close();
    QCOMPARE(harness.ReadFile(coloursFile), many + "127068212 \r\n");
    QVERIFY(Journals(harness).isEmpty());
}


void TestListerJournal::anUnchangedListInItsSavedFormIsNotWrittenAgain_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("unchanged") << colours << QStringList{} << false << colours;
    QTest::newRow("lines ending in LF") << QByteArray("000000001 A\n000000002 B") << QStringList{} << true
                                        << QByteArray("000000001 A\r\n000000002 B\r\n");
    // The same entries again are still a change of the list: its file is saved.
    QTest::newRow("added and deleted again") << colours << QStringList{"add 127068212", "delete 3"} << true << colours;
}

// The file is known by its identity: a close that writes it puts a new file in its place.
void TestListerJournal::anUnchangedListInItsSavedFormIsNotWrittenAgain()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, steps);
    QFETCH(bool, written);
    QFETCH(QByteArray, saved);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, file, labels);
    for (const QString &step : steps)
        Work(harness, lister, step);
    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(harness.FilePath(coloursFile)).constData(), &before) == 0);
    harness.Close();
    struct stat after {};
    QVERIFY(::stat(QFile::encodeName(harness.FilePath(coloursFile)).constData(), &after) == 0);
    QCOMPARE(after.st_ino != before.st_ino || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec, written);
    QCOMPARE(harness.ReadFile(coloursFile), saved);
    QCOMPARE(harness.ReadFile(labelsFile), labels);
    QVERIFY(Journals(harness).isEmpty());
}

QTEST_MAIN(TestListerJournal)
#include "test_ListerJournal.moc"
