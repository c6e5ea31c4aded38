// The help panel and its toggles, the help text, the keys of the window (F1 and Escape) and
// the sound cues on a machine without sound.
#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/Timer.h"
#include "platform/sound/WaveList.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using namespace controls;
using namespace platform;
using namespace listertest;

namespace {

// Counts the presses of one key that reach a control.
class TKeyRecorder : public QObject {
public:
    // The filter sits on the target itself, so it sees a key only once the event has been sent to
    // that control; a press swallowed earlier would leave the count at 0. The target is borrowed,
    // not owned, and Qt drops the filter when either object is destroyed.
    TKeyRecorder(QObject *target, int key) : key_(key) { target->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type is tested first because the cast is valid only for key events. The release that
        // QTest::keyClick also sends is not counted, so one click adds exactly 1.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == key_)
            ++count_;
        // Returning false passes the event on to the control, so recording does not change what
        // the key does.
        return false;
    }

private:
    int key_;
    int count_ = 0;
};

// Maps the names used in the data rows to widgets of the given window. The table is built on each
// call, so its pointers belong to the lister of the running test. An unknown name makes at() throw
// std::out_of_range.
QWidget *ControlNamed(TLister &lister, const QString &name)
{
    const std::map<QString, QWidget *> controls{
        {QStringLiteral("First"), lister.First},       {QStringLiteral("Edit2"), lister.Edit2},
        {QStringLiteral("showme"), lister.showme},     {QStringLiteral("listcols"), lister.listcols},
        {QStringLiteral("udder"), lister.udder->ValueEdit()}, {QStringLiteral("addrgb"), lister.addrgb},
        {QStringLiteral("Sound"), lister.Sound},
    };
    return controls.at(name);
}

// One way of toggling the help: "F1" (the key on the focused control), "Helplott" (a click
// on "&H"), "Alt+H", or "popup" (the item "Show/Hide Help").
void ToggleHelpBy(TLister &lister, const QString &way)
{
    if (way == u"F1") {
        // The key goes to whichever widget has the focus at that moment, so the window must
        // already hold the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    } else if (way == u"Helplott") {
        QTest::mouseClick(lister.Helplott, Qt::LeftButton);
    } else if (way == u"Alt+H") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    } else {
        // Any other word ends up here, not just "popup". The item is found by its text and
        // triggered directly, without opening the menu; if no text matches, nothing happens and
        // the caller's visibility check fails.
        for (QAction *item : lister.PopupMenu1->actions())
            if (item->text() == u"Show/Hide Help")
                item->trigger();
    }
}

} // namespace

// Each test builds its own TListerHarness and starts its own window, so no test depends on what
// another left behind. QtTest pairs a slot ending in _data with the slot of the same name and runs
// that once per row.
class TestListerHelpKeys : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so it precedes every window the tests start.
    void initTestCase() { WithoutSoundDevice(); }
    void f1TogglesTheHelpAndStillReachesTheControl_data();
    void f1TogglesTheHelpAndStillReachesTheControl();
    void everyToggleActsOnTheSameHelp_data();
    void everyToggleActsOnTheSameHelp();
    void everyShowingStartsFromTheBottom();
    void helpText();
    void cuesWithoutASoundDeviceAreSkippedQuietly();
    void escapeClosesThroughTheCancelButton_data();
    void escapeClosesThroughTheCancelButton();
    void theListsAreWrittenOnceWhateverCloses_data();
    void theListsAreWrittenOnceWhateverCloses();
};

void TestListerHelpKeys::f1TogglesTheHelpAndStillReachesTheControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toggles");

    QTest::newRow("F1, red bar") << "First" << Qt::Key_F1 << Qt::KeyboardModifiers() << true;
    QTest::newRow("Ctrl+F1, stored colours") << "showme" << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                             << true;
    QTest::newRow("Shift+F1, adjuster") << "udder" << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Alt+F1, number box") << "Edit2" << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Ctrl+Shift+F1, colour button")
        << "addrgb" << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("F1, labels") << "listcols" << Qt::Key_F1 << Qt::KeyboardModifiers() << true;
    QTest::newRow("F2, red bar") << "First" << Qt::Key_F2 << Qt::KeyboardModifiers() << false;
    // Qt::Key_unknown is a marker, not a key to send: the test reads it as "send only the release
    // of F1".
    QTest::newRow("F1 released only") << "Sound" << Qt::Key_unknown << Qt::KeyboardModifiers() << false;
}

void TestListerHelpKeys::f1TogglesTheHelpAndStillReachesTheControl()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toggles);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    ControlNamed(lister, control)->setFocus();
    // The widget that really has the focus is read back, since setFocus can hand it to another one
    // through a focus proxy. The recorder has to watch the widget that receives the keys.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    TKeyRecorder reached(focused, key);

    // Two rounds, to show and then hide. With toggles true the help must be visible after the
    // first press and hidden after the second; with toggles false, as for F2, the expected value
    // is false both times.
    for (bool visible : {true, false}) {
        if (key == Qt::Key_unknown)
            QTest::keyRelease(focused, Qt::Key_F1);
        else
            QTest::keyClick(focused, key, modifiers);
        QCOMPARE(lister.helper->Visible(), toggles && visible);
    }
    // Two rounds give two presses, also in the F2 row, because the recorder counts the key of its
    // own row. The release-only row gives 0.
    QCOMPARE(reached.Count(), key == Qt::Key_unknown ? 0 : 2);
}

void TestListerHelpKeys::everyToggleActsOnTheSameHelp_data()
{
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("hide");

    QTest::newRow("F1, then &H") << "F1" << "Helplott";
    QTest::newRow("&H, then the popup item") << "Helplott" << "popup";
    QTest::newRow("popup item, then F1") << "popup" << "F1";
    QTest::newRow("Alt+H, then F1") << "Alt+H" << "F1";
    QTest::newRow("&H, then &H") << "Helplott" << "Helplott";
}

void TestListerHelpKeys::everyToggleActsOnTheSameHelp()
{
    QFETCH(QString, show);
    QFETCH(QString, hide);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QVERIFY(!lister.helper->Visible());
    ToggleHelpBy(lister, show);
    // QTRY_VERIFY keeps running the event loop until the condition holds or its time runs out, so
    // a toggle that takes effect a little later still passes.
    QTRY_VERIFY(lister.helper->Visible());
    ToggleHelpBy(lister, hide);
    QTRY_VERIFY(!lister.helper->Visible());
}

void TestListerHelpKeys::everyShowingStartsFromTheBottom()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    TScrollingCredits &help = *lister.helper;
    const int bottom = help.height();
    QCOMPARE(bottom, 225);
    QVERIFY(!help.Scrolling());

    QTest::mouseClick(lister.Helplott, Qt::LeftButton);
    QCOMPARE(help.Offset(), bottom);
    QVERIFY(help.Scrolling());
    QCOMPARE(help.Interval(), 65);
    // Stepping by hand keeps the distance exact instead of depending on elapsed time: 40 steps of
    // 1 take the offset from 225 to 185.
    for (int i = 0; i < 40; ++i)
        help.Step();
    QCOMPARE(help.Offset(), bottom - 40);

    // Hiding already puts the offset back from 185 to 225 and stops the scrolling; the third click
    // then shows the help from the same starting point.
    QTest::mouseClick(lister.Helplott, Qt::LeftButton);
    QCOMPARE(help.Offset(), bottom);
    QVERIFY(!help.Scrolling());

    QTest::mouseClick(lister.Helplott, Qt::LeftButton);
    QCOMPARE(help.Offset(), bottom);
    QVERIFY(help.Scrolling());
}

void TestListerHelpKeys::helpText()
{
    // Spaces at the ends and doubled inside are part of the text.
    const QStringList expected{
        "&s24;Tintora",
        "Version",
        "2.0",
        "",
        "Check the Form Radiobutton then",
        "Use the RGB Scrollbars to create the Colour you require, then",
        "Click on the Add to List button to Save it. ",
        "Click on the Toggle Form button to Preview it.",
        "",
        "Check the Rectangle Radiobutton to Scroll Rectangle Colour.",
        "",
        "With either Form or Rectangle checked Click on the Start/Pause",
        "button to begin Randomizing Colours.  If any appeal, click the",
        "Start/Pause button again to add the Colour to the Stored ",
        "Colours List in the way previously described.",
        "In either case you can add an identifying label to the RGB",
        "number generated by choosing a colour from the right hand",
        "Dropdown list before clicking the Add to Lists button.",
        "E.G. 127068212 DARK RED would be added to the List.",
        "",
        "Items can be deleted from either List by selecting and then",
        "hitting the Keyboard Delete key.",
        "",
        "Additions to the Colours Labels List can be made by",
        "typing into the box and then DoubleClicking it.",
        "",
        "Click the TextColour button to change the Colour of all",
        "the Displayed Text.  Right Click for further options.",
        "",
        "Some Graphics File types can be displayed if required.",
        "",
        "",
        "Tintora is Freeware.",
        "",
        "Enjoy ",
    };
    // Guards the table above: a forgotten comma would silently join two neighbouring literals into
    // one line and lower the count.
    QCOMPARE(expected.size(), 35);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QCOMPARE(lister.helper->Credits(), expected);
}

void TestListerHelpKeys::cuesWithoutASoundDeviceAreSkippedQuietly()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // Play(0) and Play(1) at the end need both indices to exist, so that their false result cannot
    // come from an index out of range.
    QVERIFY(lister.mywave->Count() >= 2);
    // The click aims near the left edge, where the check indicator is, because a check box wider
    // than its label does not react to clicks beyond it. The next check confirms that it landed.
    QTest::mouseClick(lister.Sound, Qt::LeftButton, {}, QPoint(8, lister.Sound->height() / 2));
    QVERIFY(lister.Sound->isChecked());

    // Every place that plays a cue: F1Click, F2Click, togglerClick, addrgbClick, Timer1Timer.
    lister.F1->click();
    lister.F2->click();
    QTest::mouseClick(lister.toggler, Qt::LeftButton);
    QTest::mouseClick(lister.addrgb, Qt::LeftButton);
    QTest::mouseClick(lister.engine, Qt::LeftButton);
    // The timer's handler is called directly, giving one tick without waiting for the interval.
    lister.Timer1->OnTimer(lister.Timer1);

    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(lister.mywave->PlayingIndex(), -1);
    QVERIFY(!lister.mywave->Play(0));
    QVERIFY(!lister.mywave->Play(1));
}

void TestListerHelpKeys::escapeClosesThroughTheCancelButton_data()
{
    QTest::addColumn<QString>("control");
    // Each name serves as both row title and value, and must be a key in ControlNamed.
    for (const char *name : {"First", "Edit2", "showme", "listcols", "udder", "addrgb"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestListerHelpKeys::escapeClosesThroughTheCancelButton()
{
    QFETCH(QString, control);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The spy has to exist before the key is pressed. A count of 1 shows that Escape went through
    // the button's click, and did so once; a window that closed by itself would leave 0.
    QSignalSpy clicked(lister.Button3, &QPushButton::clicked);
    ControlNamed(lister, control)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(clicked.count(), 1);
    QVERIFY(!lister.isVisible());
}

void TestListerHelpKeys::theListsAreWrittenOnceWhateverCloses_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("&X") << "Closeme";
    QTest::newRow("title bar") << "close";
}

// The colours file is turned into a folder after start-up, so that each writing of the lists
// shows one error box: exactly one box, then, means they were written once.
void TestListerHelpKeys::theListsAreWrittenOnceWhateverCloses()
{
    QFETCH(QString, closer);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "000000001 \r\n");
    // QFile::remove fails on a missing file, so this also proves that the file existed after
    // start-up. It must go first, because mkdir fails while a file of that name is there.
    QVERIFY(QFile::remove(harness.FilePath(QStringLiteral("Huevane.mxj"))));
    QVERIFY(QDir(harness.Folder()).mkdir(QStringLiteral("Huevane.mxj")));

    if (closer == u"Escape")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (closer == u"Closeme")
        QTest::mouseClick(lister.Closeme, Qt::LeftButton);
    else
        lister.close();
    QVERIFY(!lister.isVisible());
    // Hiding the window has not produced a box yet; the one counted below appears only during
    // harness.Close().
    QVERIFY(harness.Boxes().Seen().isEmpty());
    harness.Close();

    // The size is compared before first() is used: a failed QCOMPARE leaves the test, so first()
    // never runs on an empty list.
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.Boxes().Seen().first().Text, QStringLiteral("Cannot create file Huevane.mxj."));
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestListerHelpKeys)
#include "test_ListerHelpKeys.moc"
