// Every box and dialog of the window is owned by it, so that it stacks above the window,
// which stays on top of ordinary windows. The error box of a picture that fails to load
// comes while the file dialog hands the activation back and no window is active.
#include "ListerDriving.h"

#include "controls/ColorButton.h"
#include "platform/widgets/SpeedButton.h"

#include <QColorDialog>

using namespace controls;
using namespace platform;
using namespace listertest;

class TestListerDialogOwners : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WithoutSoundDevice(); }
    void messageBoxesAreOwnedByTheWindow_data();
    void messageBoxesAreOwnedByTheWindow();
    void dialogsAreOwnedByTheWindow_data();
    void dialogsAreOwnedByTheWindow();
    void startUpErrorBoxComesBeforeTheWindowIsShown();
};

void TestListerDialogOwners::messageBoxesAreOwnedByTheWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("picture that fails to load") << "broken picture" << QStringList{"Tintora"};
    QTest::newRow("entry that fails to recall") << "broken entry" << QStringList{"Tintora"};
    QTest::newRow("clear list, confirmed") << "clear list" << QStringList{"Confirm", "Information"};
}

void TestListerDialogOwners::messageBoxesAreOwnedByTheWindow()
{
    QFETCH(QString, action);
    QFETCH(QStringList, captions);
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "12A000000 \r\n");
    if (action == u"broken picture") {
        const QString broken = harness.FilePath(QStringLiteral("broken.jpg"));
        harness.WriteFile(QStringLiteral("broken.jpg"), "no picture at all");
        AnswerFileDialog(harness, broken);
        lister.graf->click();
    } else if (action == u"broken entry") {
        lister.F1->SetChecked(true);
        PickItem(lister.showme, 0);
    } else {
        harness.Boxes().QueueButtons({QMessageBox::Yes, QMessageBox::Ok});
        lister.Deleter->Click();
    }
    QStringList seen;
    for (const testsupport::TSeenBox &box : harness.Boxes().Seen()) {
        seen << box.Caption;
        QVERIFY2(box.Owner == &lister, qPrintable(box.Caption));
    }
    QCOMPARE(seen, captions);
}

void TestListerDialogOwners::dialogsAreOwnedByTheWindow_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("colour dialog") << "colour";
    QTest::newRow("open-picture dialog") << "picture";
}

void TestListerDialogOwners::dialogsAreOwnedByTheWindow()
{
    QFETCH(QString, dialog);
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QWidget *owner = nullptr;
    harness.Boxes().QueueDialogAction([&](QDialog &open) {
        owner = open.parentWidget();
        open.reject();
    });
    if (dialog == u"colour")
        lister.Textcol->Click();
    else
        lister.graf->click();
    QCOMPARE(owner, static_cast<QWidget *>(&lister));
}

// Before the window is shown there is nothing to stack above: the box of a missing list
// file stands on its own.
void TestListerDialogOwners::startUpErrorBoxComesBeforeTheWindowIsShown()
{
    TListerHarness harness;
    harness.Start();
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.Boxes().Seen().first().Owner, nullptr);
}

QTEST_MAIN(TestListerDialogOwners)
#include "test_ListerDialogOwners.moc"
