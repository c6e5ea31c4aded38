// The sound cues of the window through a private sound server with a null sink: which actions
// play which cue, and that nothing plays while "&Sound" is unchecked. The audio layer connects
// to its server once per process, which is why these tests live apart from the others.
#include "ListerDriving.h"

#include "controls/ColorButton.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/Timer.h"
#include "platform/sound/WaveList.h"
#include "support/NullAudio.h"

#include <QCheckBox>
#include <QMenu>

using namespace controls;
using namespace platform;
using namespace listertest;

class TestListerSoundCues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cueOfEachAction_data();
    void cueOfEachAction();

private:
    // A member, so that the server object lasts through all the rows and not just through
    // initTestCase.
    testsupport::TNullAudioServer server_;
};

void TestListerSoundCues::initTestCase()
{
    QString reason;
    // Skipping here skips the whole class, so a machine that cannot run the server reports no
    // failures.
    if (!server_.Start(reason))
        QSKIP(qPrintable(reason));
    // Must be set before the first window plays anything, because the one connection of the
    // process is made to the address found then.
    qputenv("PULSE_SERVER", server_.Address());
}

void TestListerSoundCues::cueOfEachAction_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("sound");
    // The index in the wave list that must be playing after the action, or -1 for silence.
    QTest::addColumn<int>("cue");

    QTest::newRow("F&orm") << "" << "F1" << true << 0;
    QTest::newRow("&Rectangle") << "" << "F2" << true << 0;
    QTest::newRow("Toggle &Form") << "" << "toggler" << true << 0;
    // Refused and cancelled actions sound as well, since the cue answers the click and not its
    // outcome. "&Graphic" differs: it sounds when a picture is chosen and stays silent on a
    // cancel.
    QTest::newRow("&Add to List, refused") << "" << "addrgb" << true << 0;
    QTest::newRow("&Text Colour, cancelled") << "" << "Textcol" << true << 0;
    QTest::newRow("picture chosen") << "" << "grafJpeg" << true << 0;
    // The tick has cue 1 to itself; the other rows that sound expect cue 0.
    QTest::newRow("timer tick") << "F1" << "tick" << true << 1;
    QTest::newRow("&Graphic cancelled") << "" << "grafCancel" << true << -1;
    QTest::newRow("&P") << "F1" << "engine" << true << -1;
    QTest::newRow("&H") << "" << "Helplott" << true << -1;
    QTest::newRow("Clear List, No") << "" << "Deleter" << true << -1;
    // The click changes nothing when the button is already checked, so no cue is due.
    QTest::newRow("F&orm when already checked") << "F1" << "F1" << true << -1;
    QTest::newRow("F&orm, sound off") << "" << "F1" << false << -1;
    QTest::newRow("&Add to List, sound off") << "" << "addrgb" << false << -1;
    QTest::newRow("timer tick, sound off") << "F1" << "tick" << false << -1;
}

void TestListerSoundCues::cueOfEachAction()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(bool, sound);
    QFETCH(int, cue);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The rows refer to cues 0 and 1, so the list needs at least two entries.
    QVERIFY(lister.mywave->Count() >= 2);
    // The preparation runs while the sound is still off. Switched on earlier, its own cue could be
    // mistaken for that of the action.
    CheckTarget(harness, lister, before);
    // The click lands 8 pixels from the left edge, at half height, to hit the box itself.
    if (sound)
        QTest::mouseClick(lister.Sound, Qt::LeftButton, {}, QPoint(8, lister.Sound->height() / 2));
    QCOMPARE(lister.Sound->isChecked(), sound);
    QCOMPARE(lister.mywave->PlayingIndex(), -1);

    // Answers are queued before the action because a box or dialog holds up the click that opens
    // it. The "No" keeps "Deleter" from clearing the list.
    harness.Boxes().QueueButtons({QMessageBox::No});
    if (action == u"toggler") {
        QTest::mouseClick(lister.toggler, Qt::LeftButton);
    } else if (action == u"addrgb") {
        QTest::mouseClick(lister.addrgb, Qt::LeftButton);
    } else if (action == u"Textcol") {
        harness.Boxes().QueueDialogAction([](QDialog &dialog) { dialog.reject(); });
        QTest::mouseClick(lister.Textcol, Qt::LeftButton);
    } else if (action == u"grafJpeg") {
        AnswerFileDialog(harness, TestData(QStringLiteral("pictures/photo.jpg")));
        lister.graf->click();
    } else if (action == u"grafCancel") {
        AnswerFileDialog(harness, QString());
        lister.graf->click();
    } else if (action == u"tick") {
        // Calls the handler directly, so the row need not wait for the interval.
        lister.Timer1->OnTimer(lister.Timer1);
    } else if (action == u"engine") {
        QTest::mouseClick(lister.engine, Qt::LeftButton);
    } else if (action == u"Helplott") {
        QTest::mouseClick(lister.Helplott, Qt::LeftButton);
    } else if (action == u"Deleter") {
        QTest::mouseClick(lister.Deleter, Qt::LeftButton);
    } else {
        (action == u"F1" ? lister.F1 : lister.F2)->click();
    }

    QCOMPARE(lister.mywave->PlayingIndex(), cue);
}

QTEST_MAIN(TestListerSoundCues)
#include "test_ListerSoundCues.moc"
