/*
 * Drives TColorButton with simulated mouse and key input and checks its ButtonState, its Value and
 * how often OnClick ran. Most tests build their own TButtonWindow, so counters, styles and focus
 * start afresh, and call Show() before sending input, because focus needs an active window. A
 * function ending in _data fills a table, and QtTest runs the function of the same name once per
 * row. The input is delivered before the sending call returns, so the check on the next line
 * already sees its effect.
 */
#include "controls/ColorButton.h"

#include <QLineEdit>
#include <QtTest>

using namespace controls;
using namespace platform;

// Lets test tables carry TButtonState in a column. The macro has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(TButtonState)

namespace {

// A window with a text box and two buttons, shown and active, the focus in the text box.
struct TButtonWindow {
    // The widgets belong to window through Qt's parent link and are deleted with it, so the plain
    // pointers need no delete. The order of creation is also the Tab order: edit, first, second.
    // tabGivesTheFocusAndEnterSeesIt depends on it.
    TButtonWindow()
    {
        window.resize(200, 120);
        edit = new QLineEdit(&window);
        edit->setGeometry(8, 8, 120, 22);
        first = new TColorButton(&window);
        first->move(8, 40);
        // The ampersand marks the accelerator letter, A here and T on the other button. The rows
        // of accelerator_data are built on these two letters, so a new caption means new rows.
        first->SetCaption(QStringLiteral("&Add to List"));
        second = new TColorButton(&window);
        second->move(8, 75);
        second->SetCaption(QStringLiteral("&Text Colour"));
        first->OnClick = [this](QObject *) {
            ++firstClicks;
            // Taken inside the handler because the state at that moment depends on the input: a
            // mouse click still finds the button Down, a key click finds it Up again.
            stateAtClick = first->ButtonState();
        };
        second->OnClick = [this](QObject *) { ++secondClicks; };
    }

    // Returns false when the window does not become active in time or the text box does not get
    // the focus. Callers wrap it in QVERIFY, which ends the test there instead of letting later
    // checks fail for an unrelated reason.
    bool Show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        return edit->hasFocus();
    }

    QWidget window;
    QLineEdit *edit = nullptr;
    TColorButton *first = nullptr;
    TColorButton *second = nullptr;
    int firstClicks = 0;
    int secondClicks = 0;
    // Starts with a value that no test expects at a click, so a handler that never ran cannot pass
    // for Down or Up.
    TButtonState stateAtClick = TButtonState::Disabled;
};

// Both points are in the button's own coordinates. Outside has a negative x, so it lies left of
// the button whatever its size.
const QPoint Inside(10, 10);
const QPoint Outside(-5, 40);

} // namespace

// The state table and the input rules, driven as a user would.
class TestColorButtonInput : public QObject {
    Q_OBJECT
private slots:
    void mouseButtons_data();
    void mouseButtons();
    void clickComesBeforeTheMouseUpHandling();
    void doubleClickRaisesItsEventAndClicksOnce();
    void spaceHeldShowsDownAndReleaseClicks();
    void enterClicksWithoutTheDownLook();
    void keyEventsZeroingTheKeyStopTheButton_data();
    void keyEventsZeroingTheKeyStopTheButton();
    void multiStateToggles_data();
    void multiStateToggles();
    void valueIsIgnoredWithoutMultiState();
    void disablingAndEnabling();
    void loadedStartsUpOrDisabled_data();
    void loadedStartsUpOrDisabled();
    void clickLeavesTheFocusWhereItWas();
    void tabGivesTheFocusAndEnterSeesIt();
    void accelerator_data();
    void accelerator();
    void acceleratorFollowsTheCaption();
    void disabledButtonPassesItsAcceleratorOn();
};

// The press looks the same in every row. Only the left button, let go over the widget, is expected
// to count as a click.
void TestColorButtonInput::mouseButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left, released inside") << int(Qt::LeftButton) << Inside << 1;
    QTest::newRow("left, released outside") << int(Qt::LeftButton) << Outside << 0;
    QTest::newRow("right") << int(Qt::RightButton) << Inside << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << Inside << 0;
}

void TestColorButtonInput::mouseButtons()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    TButtonWindow w;
    QVERIFY(w.Show());
    const auto mouseButton = Qt::MouseButton(button);

    QTest::mousePress(w.first, mouseButton, {}, Inside);
    QCOMPARE(w.first->ButtonState(), TButtonState::Down);
    QVERIFY(w.first->Value());
    QCOMPARE(w.firstClicks, 0);

    // The release goes to the same widget even when releaseAt lies outside it. The button must
    // come up in either case; only the click depends on the position.
    QTest::mouseRelease(w.first, mouseButton, {}, releaseAt);
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
    QCOMPARE(w.firstClicks, clicks);
    // Without a click stateAtClick still holds its starting value, so it is compared only in rows
    // that expect one.
    if (clicks > 0)
        QCOMPARE(w.stateAtClick, TButtonState::Down);
}

// Pins the order a handler can observe: the button goes down only after OnMouseDown has returned,
// OnClick runs before OnMouseUp, and the button comes up only after OnMouseUp has returned. The
// new OnClick replaces the counting one, so firstClicks stays 0 here.
void TestColorButtonInput::clickComesBeforeTheMouseUpHandling()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    QStringList log;
    const auto stateName = [&] { return w.first->Value() ? QStringLiteral("down") : QStringLiteral("up"); };
    w.first->OnMouseDown = [&](QObject *, Qt::MouseButton, TShiftState, int, int) { log << "mouse down, " + stateName(); };
    w.first->OnClick = [&](QObject *) { log << "click, " + stateName(); };
    w.first->OnMouseUp = [&](QObject *, Qt::MouseButton, TShiftState, int, int) { log << "mouse up, " + stateName(); };
    QTest::mouseClick(w.first, Qt::LeftButton, {}, Inside);
    QCOMPARE(log, (QStringList{"mouse down, up", "click, down", "mouse up, down"}));
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
}

void TestColorButtonInput::doubleClickRaisesItsEventAndClicksOnce()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    int doubleClicks = 0;
    w.first->OnDblClick = [&](QObject *) { ++doubleClicks; };
    // The toolkit's order: press, release, double click, release.
    QTest::mouseClick(w.first, Qt::LeftButton, {}, Inside);
    QTest::mouseDClick(w.first, Qt::LeftButton, {}, Inside);
    // The double click acts as a second press, so the button stays Down until the release below.
    // That release adds no click: the single one counted comes from the mouseClick before it.
    QCOMPARE(w.first->ButtonState(), TButtonState::Down);
    QTest::mouseRelease(w.first, Qt::LeftButton, {}, Inside);
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
    QCOMPARE(doubleClicks, 1);
    QCOMPARE(w.firstClicks, 1);
}

void TestColorButtonInput::spaceHeldShowsDownAndReleaseClicks()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    // The focus is set by hand, since a mouse click on the button would not move it there.
    w.first->setFocus(Qt::TabFocusReason);
    QTest::keyPress(w.first, Qt::Key_Space);
    // Held: the key repeats.
    QTest::keyPress(w.first, Qt::Key_Space, {}, -1);
    QCOMPARE(w.first->ButtonState(), TButtonState::Down);
    QCOMPARE(w.firstClicks, 0);
    QTest::keyRelease(w.first, Qt::Key_Space);
    QCOMPARE(w.firstClicks, 1);
    // Released first, clicked after: the click already sees the button up.
    QCOMPARE(w.stateAtClick, TButtonState::Up);
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
}

// Enter never shows Down, yet the click still waits for the key release. Return and the keypad's
// Enter are separate Qt keys and both must work, hence the count of 2 at the end.
void TestColorButtonInput::enterClicksWithoutTheDownLook()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    w.first->setFocus(Qt::TabFocusReason);
    QTest::keyPress(w.first, Qt::Key_Return);
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
    QCOMPARE(w.firstClicks, 0);
    QTest::keyRelease(w.first, Qt::Key_Return);
    QCOMPARE(w.firstClicks, 1);
    QCOMPARE(w.stateAtClick, TButtonState::Up);
    QTest::keyClick(w.first, Qt::Key_Enter);
    QCOMPARE(w.firstClicks, 2);
}

// The two handlers stop different halves. Zeroing in OnKeyDown suppresses the Down look, but the
// release still clicks, giving Up and 1. Zeroing in OnKeyUp comes after the press has shown Down
// and takes away the click, giving Down and 0.
void TestColorButtonInput::keyEventsZeroingTheKeyStopTheButton_data()
{
    QTest::addColumn<bool>("onKeyDown");
    QTest::addColumn<TButtonState>("stateWhileHeld");
    QTest::addColumn<int>("clicks");
    QTest::newRow("OnKeyDown") << true << TButtonState::Up << 1;
    QTest::newRow("OnKeyUp") << false << TButtonState::Down << 0;
}

void TestColorButtonInput::keyEventsZeroingTheKeyStopTheButton()
{
    QFETCH(bool, onKeyDown);
    QFETCH(TButtonState, stateWhileHeld);
    QFETCH(int, clicks);
    TButtonWindow w;
    QVERIFY(w.Show());
    w.first->setFocus(Qt::TabFocusReason);
    // The key arrives by reference, so writing 0 changes what the button sees after the handler
    // returns. Other keys pass through untouched.
    const TKeyEvent swallowSpace = [](QObject *, int &key, TShiftState) {
        if (key == Qt::Key_Space)
            key = 0;
    };
    (onKeyDown ? w.first->OnKeyDown : w.first->OnKeyUp) = swallowSpace;
    QTest::keyPress(w.first, Qt::Key_Space);
    QCOMPARE(w.first->ButtonState(), stateWhileHeld);
    QTest::keyRelease(w.first, Qt::Key_Space);
    QCOMPARE(w.firstClicks, clicks);
}

void TestColorButtonInput::multiStateToggles_data()
{
    // Steps: m = mouse press and release, s = Space press and release, e = Enter,
    // t / f = Value written true / false. The states after each step.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("clicks");
    QTest::newRow("mouse toggles") << QStringLiteral("mmm") << QStringLiteral("dud") << 3;
    QTest::newRow("space toggles") << QStringLiteral("ss") << QStringLiteral("du") << 2;
    // Enter sets the button down rather than toggling it: up to d, d stays d, then the mouse
    // toggles to u. All three steps count as clicks.
    QTest::newRow("enter always leaves it down") << QStringLiteral("eem") << QStringLiteral("ddu") << 3;
    // Writing Value moves the button without raising OnClick, so of the four steps only the final
    // m is counted.
    QTest::newRow("value") << QStringLiteral("tftm") << QStringLiteral("dudu") << 1;
}

void TestColorButtonInput::multiStateToggles()
{
    QFETCH(QString, steps);
    QFETCH(QString, states);
    QFETCH(int, clicks);
    TButtonWindow w;
    QVERIFY(w.Show());
    TColorButton &button = *w.first;
    // The style has to come first: without bsMultiState a written Value is ignored, and clicks do
    // not latch.
    button.SetStyle(button.Style().With(bsMultiState));
    button.setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps.size(); ++i) {
        switch (steps[i].unicode()) {
        case u'm':
            QTest::mouseClick(&button, Qt::LeftButton, {}, Inside);
            break;
        case u's':
            QTest::keyClick(&button, Qt::Key_Space);
            break;
        case u'e':
            QTest::keyClick(&button, Qt::Key_Return);
            break;
        // Handles both t and f: t writes true, and any other letter would write false.
        default:
            button.SetValue(steps[i] == u't');
        }
        QCOMPARE(button.Value() ? u'd' : u'u', states[i]);
    }
    QCOMPARE(w.firstClicks, clicks);
}

void TestColorButtonInput::valueIsIgnoredWithoutMultiState()
{
    TColorButton button;
    button.SetValue(true);
    QVERIFY(!button.Value());
    QCOMPARE(button.ButtonState(), TButtonState::Up);
}

void TestColorButtonInput::disablingAndEnabling()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    TColorButton &button = *w.first;
    QTest::mousePress(&button, Qt::LeftButton, {}, Inside);
    QCOMPARE(button.ButtonState(), TButtonState::Down);
    // Disabling in the middle of a press drops the Down state at once, and enabling later gives
    // Up, not the interrupted press.
    button.setEnabled(false);
    QCOMPARE(button.ButtonState(), TButtonState::Disabled);
    QVERIFY(!button.Value());
    // Ignores the mouse while disabled.
    QTest::mouseClick(&button, Qt::LeftButton, {}, Inside);
    QCOMPARE(button.ButtonState(), TButtonState::Disabled);
    QCOMPARE(w.firstClicks, 0);
    button.setEnabled(true);
    QCOMPARE(button.ButtonState(), TButtonState::Up);
    // Disabling the parent disables the button too.
    w.window.setEnabled(false);
    QCOMPARE(button.ButtonState(), TButtonState::Disabled);
}

void TestColorButtonInput::loadedStartsUpOrDisabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<TButtonState>("state");
    QTest::newRow("enabled") << true << TButtonState::Up;
    QTest::newRow("disabled") << false << TButtonState::Disabled;
}

// Loaded() must settle on Up or Disabled by the enabled flag, even on a multi-state button whose
// Value was written true. The write is made on both sides of setEnabled so that neither order
// leaves the button down.
void TestColorButtonInput::loadedStartsUpOrDisabled()
{
    QFETCH(bool, enabled);
    QFETCH(TButtonState, state);
    TColorButton button;
    button.SetStyle(button.Style().With(bsMultiState));
    button.SetValue(true);
    button.setEnabled(enabled);
    button.SetValue(true);
    button.Loaded();
    QCOMPARE(button.ButtonState(), state);
}

// The focus starts on the second button, so the test would notice if clicking the first one took
// it.
void TestColorButtonInput::clickLeavesTheFocusWhereItWas()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    w.second->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(w.first, Qt::LeftButton, {}, Inside);
    QCOMPARE(w.firstClicks, 1);
    QVERIFY(w.second->HasFocus());
    QVERIFY(!w.first->HasFocus());
}

// HasFocus() must already be true when OnEnter runs and already false when OnExit runs. The flag
// is logged as 1 or 0.
void TestColorButtonInput::tabGivesTheFocusAndEnterSeesIt()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    QStringList log;
    w.first->OnEnter = [&](QObject *) { log << QStringLiteral("enter, focused %1").arg(w.first->HasFocus()); };
    w.first->OnExit = [&](QObject *) { log << QStringLiteral("exit, focused %1").arg(w.first->HasFocus()); };
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(w.first->HasFocus());
    QTest::keyClick(w.first, Qt::Key_Tab);
    QVERIFY(w.second->HasFocus());
    QCOMPARE(log, (QStringList{"enter, focused 1", "exit, focused 0"}));
}

void TestColorButtonInput::accelerator_data()
{
    QTest::addColumn<bool>("speedKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("firstClicks");
    QTest::addColumn<int>("secondClicks");
    const int alt = int(Qt::AltModifier);
    QTest::newRow("Alt+A") << true << int(Qt::Key_A) << alt << 1 << 0;
    // bsSpeedKey does not decide whether the accelerator works: the result is the same with and
    // without it.
    QTest::newRow("Alt+A without bsSpeedKey") << false << int(Qt::Key_A) << alt << 1 << 0;
    QTest::newRow("Alt+Shift+A") << true << int(Qt::Key_A) << int(Qt::AltModifier | Qt::ShiftModifier) << 1 << 0;
    QTest::newRow("Alt+T, the other button") << true << int(Qt::Key_T) << alt << 0 << 1;
    // D occurs in "Add to List" but is not the marked letter, so neither button may react.
    QTest::newRow("Alt+D, no one's letter") << true << int(Qt::Key_D) << alt << 0 << 0;
}

void TestColorButtonInput::accelerator()
{
    QFETCH(bool, speedKey);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, firstClicks);
    QFETCH(int, secondClicks);
    TButtonWindow w;
    if (!speedKey)
        w.first->SetStyle(w.first->Style().Without(bsSpeedKey));
    QVERIFY(w.Show());
    // The key is sent to the text box, not to a button. The accelerator must reach the button from
    // there, leave the focus alone and not leave the button Down.
    QTest::keyClick(w.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.firstClicks, firstClicks);
    QCOMPARE(w.secondClicks, secondClicks);
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.first->ButtonState(), TButtonState::Up);
}

void TestColorButtonInput::acceleratorFollowsTheCaption()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    // Two letters are marked and the last one wins, so P clicks and S does not. The doubled
    // ampersand marks nothing, and A from the old caption must be gone.
    w.first->SetCaption(QStringLiteral("&Salt && &Pepper"));
    QTest::keyClick(w.edit, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(w.edit, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 0);
    QTest::keyClick(w.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 1);
    w.first->SetCaption(QStringLiteral("Plain"));
    QTest::keyClick(w.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 1);
}

// The accelerator is dead while the button is disabled and works again after enabling, without the
// caption being set anew.
void TestColorButtonInput::disabledButtonPassesItsAcceleratorOn()
{
    TButtonWindow w;
    QVERIFY(w.Show());
    w.first->setEnabled(false);
    QTest::keyClick(w.edit, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 0);
    w.first->setEnabled(true);
    QTest::keyClick(w.edit, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(w.firstClicks, 1);
}

QTEST_MAIN(TestColorButtonInput)
#include "test_ColorButtonInput.moc"
