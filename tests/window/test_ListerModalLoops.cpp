/*
 * Checks that a modal dialog does not stop the window's timers. One data-driven test starts the
 * random colours and the scrolling help, opens one of four dialogs and watches both from inside
 * that dialog's loop. The results go into two flags, which are checked once the dialog has closed.
 */
#include "ListerDriving.h"
#include "ListerHarness.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/system/Timer.h"

#include <QColorDialog>
#include <QFileDialog>

using namespace platform;

// The random colours and the scrolling help go on while a dialog of the window is open: the
// dialog's own loop dispatches the window's timers.
class TestListerModalLoops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { listertest::WithoutSoundDevice(); }
    void timersRunUnderTheDialog_data();
    void timersRunUnderTheDialog();
};

void TestListerModalLoops::timersRunUnderTheDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("colour dialog") << "colour";
    QTest::newRow("open-picture dialog") << "picture";
    QTest::newRow("confirmation box") << "confirm";
    QTest::newRow("error box") << "error";
}

void TestListerModalLoops::timersRunUnderTheDialog()
{
    QFETCH(QString, dialog);
    TListerHarness harness;
    harness.WriteBothLists("12A000000 \r\n");
    TLister &lister = harness.Start();
    lister.F1->SetChecked(true);
    lister.engineClick(lister.engine);
    lister.HelplottClick(lister.Helplott);
    // The first tick is due in 3000 ms; bring it forward so the test need not wait for it.
    lister.Timer1->SetInterval(1);

    const QString boxesBefore = lister.Edit1->Text();
    const int offsetBefore = lister.helper->Offset();
    bool ticked = false;
    bool scrolled = false;
    // Each wait handles events until its condition holds or 2000 ms have passed, and the second
    // begins after the first, so a dialog stays open for about 4 seconds at most. The offset falls
    // as the help scrolls, hence the less-than.
    auto watchWhileOpen = [&] {
        ticked = QTest::qWaitFor([&] { return lister.Edit1->Text() != boxesBefore; }, 2000);
        scrolled = QTest::qWaitFor([&] { return lister.helper->Offset() < offsetBefore; }, 2000);
    };
    if (dialog == u"confirm" || dialog == u"error") {
        harness.Boxes().QueueButtons({QMessageBox::No});
        harness.Boxes().WhileNextBoxIsOpen(watchWhileOpen);
        if (dialog == u"confirm") {
            lister.DeleterClick(lister.Deleter);
        } else {
            // The only stored entry is "12A000000 ", whose first three characters are not a
            // number, so picking it brings up the error box.
            lister.showme->SetItemIndex(0);
            lister.showme->OnClick(lister.showme);
        }
    } else {
        // The dialog blocks the call that opens it, so its action is queued first. Rejecting
        // before the watch would end the very loop being tested.
        harness.Boxes().QueueDialogAction([&](QDialog &open) {
            watchWhileOpen();
            open.reject();
        });
        if (dialog == u"colour")
            lister.FormColour1Click(&lister);
        else
            lister.graf->SetChecked(true);
    }
    // Both flags start as false, so a dialog that never opened fails here too.
    QVERIFY2(ticked, "no random colour while the dialog was open");
    QVERIFY2(scrolled, "the help did not scroll while the dialog was open");
}

QTEST_MAIN(TestListerModalLoops)
#include "test_ListerModalLoops.moc"
