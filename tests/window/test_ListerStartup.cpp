/*
 * Checks how the window starts and ends: which list files it reads, what it reports, what it
 * writes back at close and how it is set up. Most tests put files in the harness's folder, start
 * the window through the harness and, where saving matters, close it and read the files again. The
 * two tests with a read-only folder create the window themselves inside RunUnprivileged and hand
 * back a number as the verdict. The message boxes recorded by the harness show whether an error
 * was reported.
 */
#include "ListerHarness.h"

#include "platform/widgets/ComboBox.h"
#include "support/Unprivileged.h"

#include <QApplication>

using namespace platform;

class TestListerStartup : public QObject {
    Q_OBJECT
private slots:
    void firstRunReportsTheMissingColoursFileAndCreatesBothAtClose();
    void startWithBothFilesShowsNoErrorAndReadsThem();
    void listsLiveInTheProgramFolderWhateverTheCurrentFolder();
    void aFileThatCouldNotBeReadIsLeftIntact();
    void aReadOnlyFolderReportsTheFailedSaveAndStillEnds();
    void aReadOnlyFolderWithWritableListsKeepsTheirNewContents();
    void windowSettings();
};

void TestListerStartup::firstRunReportsTheMissingColoursFileAndCreatesBothAtClose()
{
    TListerHarness harness;
    TLister &lister = harness.Start();
    // Both files are missing, yet one box is expected: the missing labels file is not reported,
    // and the built-in labels take its place.
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    const testsupport::TSeenBox box = harness.Boxes().Seen().first();
    QCOMPARE(box.Text, QStringLiteral("Cannot open file Huevane.mxj."));
    QCOMPARE(box.Caption, QStringLiteral("Tintora"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QStringList{"OK"});
    QCOMPARE(lister.windowTitle(), QStringLiteral("Tintora 5000 MilliSeconds Interval"));
    QCOMPARE(lister.listcols->Items().Count(), 15);
    QCOMPARE(lister.listcols->Items().Item(14), QByteArray("DARK GRAY"));
    QCOMPARE(lister.showme->Items().Count(), 0);

    harness.Close();
    QCOMPARE(harness.ReadFile(QStringLiteral("Huevane.mxj")), QByteArray());
    const QByteArray labels = harness.ReadFile(QStringLiteral("labels.pxj"));
    QVERIFY(labels.startsWith("LIGHT RED\r\nMID RED\r\nDARK RED\r\n"));
    QVERIFY(labels.endsWith("MID GREY\r\nDARK GRAY\r\n"));
    QCOMPARE(labels.count("\r\n"), 15);

    // The next start finds both files and shows no error.
    harness.Boxes().ClearSeen();
    harness.Start();
    // The saved colours file is empty, so this also shows that a file without entries counts as
    // found.
    QVERIFY(harness.Boxes().Seen().isEmpty());
}

void TestListerStartup::startWithBothFilesShowsNoErrorAndReadsThem()
{
    TListerHarness harness;
    // The labels use bare line feeds and the last has no line end. They must be read all the same,
    // and the close writes them back with "\r\n" after each.
    harness.WriteBothLists("127068212 DARK RED\r\n255000000 \r\n", "ONE\ntwo\nTHREE");
    TLister &lister = harness.Start();
    QVERIFY(harness.Boxes().Seen().isEmpty());
    // The blank after "255000000" belongs to the entry and must survive the reading.
    QCOMPARE(lister.showme->Items().Items(), (QByteArrayList{"127068212 DARK RED", "255000000 "}));
    QCOMPARE(lister.listcols->Items().Items(), (QByteArrayList{"ONE", "two", "THREE"}));
    QCOMPARE(lister.showme->Text(), QStringLiteral("Stored Colours"));
    QCOMPARE(lister.listcols->Text(), QStringLiteral("Colour Labels"));
    QCOMPARE(lister.windowTitle(), QStringLiteral("Tintora 5000 MilliSeconds Interval"));
    harness.Close();
    QCOMPARE(harness.ReadFile(QStringLiteral("labels.pxj")), QByteArray("ONE\r\ntwo\r\nTHREE\r\n"));
}

void TestListerStartup::listsLiveInTheProgramFolderWhateverTheCurrentFolder()
{
    TListerHarness harness;
    harness.WriteBothLists("000000255 \r\n");
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    TLister &lister = harness.Start();
    QCOMPARE(lister.showme->Items().Count(), 1);
    // Set again before the close, so that the save also runs with a foreign current folder.
    QDir::setCurrent(elsewhere.path());
    harness.Close();
    QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(harness.ReadFile(QStringLiteral("Huevane.mxj")), QByteArray("000000255 \r\n"));
}

// A colours "file" that cannot be opened (here a folder of that name) stops the start-up
// before the labels are read; neither file may be replaced at close by a list that never
// held its contents.
void TestListerStartup::aFileThatCouldNotBeReadIsLeftIntact()
{
    TListerHarness harness;
    // A folder cannot be opened as a file even by root, so this failure does not depend on the
    // user running the test.
    QVERIFY(QDir(harness.Folder()).mkdir(QStringLiteral("Huevane.mxj")));
    const QByteArray labels("MINE\r\nNOT YOURS\r\n");
    harness.WriteFile(QStringLiteral("labels.pxj"), labels);
    TLister &lister = harness.Start();
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    // The 15 built-in labels show that the two in the file were not read. Saving them at close
    // would destroy the user's own.
    QCOMPARE(lister.listcols->Items().Count(), 15);
    harness.Close();
    QCOMPARE(harness.ReadFile(QStringLiteral("labels.pxj")), labels);
    // The count is still one: leaving the files alone at close is not reported as an error.
    QCOMPARE(harness.Boxes().Seen().size(), 1);
}

void TestListerStartup::aReadOnlyFolderReportsTheFailedSaveAndStillEnds()
{
    TListerHarness harness;
    QFile::setPermissions(harness.Folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // Root ignores permission bits, so the window has to run as an ordinary user for the save to
    // fail. The result is 0 for success, 2 or 3 for a wrong second or third message, and 10 plus
    // the count for a wrong number of boxes, such as 12 for two.
    const int result = testsupport::RunUnprivileged([&] {
        {
            // The inner block destroys the window, and with it triggers the save, before the boxes
            // are counted.
            TLister lister;
        }
        const auto &seen = harness.Boxes().Seen();
        // start: the missing colours file; close: the colours file cannot be created, and
        // the labels, saved on their own, cannot be either.
        if (seen.size() != 3)
            return 10 + int(seen.size());
        if (seen[1].Text != QStringLiteral("Cannot create file Huevane.mxj."))
            return 2;
        return seen[2].Text == QStringLiteral("Cannot create file labels.pxj.") ? 0 : 3;
    });
    // Write permission is restored before the comparison, which would leave the function at once
    // on a failure.
    QFile::setPermissions(harness.Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
}

// The folder takes no new file, but the user may write the two list files: they are
// rewritten where they stand, with no error.
void TestListerStartup::aReadOnlyFolderWithWritableListsKeepsTheirNewContents()
{
    TListerHarness harness;
    harness.WriteBothLists("000000255 OLD LABEL\r\n000000001 \r\n", "ONE\ntwo");
    // In Qt's permission bits 0x6666 is read and write for everyone, and 0x5555 below is read and
    // enter without write.
    const auto everyone = QFileDevice::Permissions(0x6666);
    QVERIFY(QFile::setPermissions(harness.FilePath(QStringLiteral("Huevane.mxj")), everyone));
    QVERIFY(QFile::setPermissions(harness.FilePath(QStringLiteral("labels.pxj")), everyone));
    QVERIFY(QFile::setPermissions(harness.Folder(), QFileDevice::Permissions(0x5555)));
    const int result = testsupport::RunUnprivileged([&] {
        {
            TLister lister;
            // Changing the list makes the save visible: the first entry goes and a new one is
            // added at the end, leaving "000000001 " and "127068212 ".
            lister.showme->DeleteItem(0);
            lister.showme->AppendItem("127068212 ");
        }
        return int(harness.Boxes().Seen().size());
    });
    QFile::setPermissions(harness.Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(harness.ReadFile(QStringLiteral("Huevane.mxj")), QByteArray("000000001 \r\n127068212 \r\n"));
    QCOMPARE(harness.ReadFile(QStringLiteral("labels.pxj")), QByteArray("ONE\r\ntwo\r\n"));
    // Rewriting in place must leave no temporary or backup file beside the two lists.
    QCOMPARE(QDir(harness.Folder()).entryList(QDir::Files).size(), 2);
}

void TestListerStartup::windowSettings()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    QCOMPARE(lister.size(), QSize(721, 601));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(lister.minimumSize(), lister.maximumSize());
    QVERIFY(lister.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!lister.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(lister.Color(), clDefaultFace);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lister.First));
    QCOMPARE(lister.font().family(), QStringLiteral("Arial"));
    QCOMPARE(lister.font().pixelSize(), 17);
    QVERIFY(lister.font().bold());
}

QTEST_MAIN(TestListerStartup)
#include "test_ListerStartup.moc"
