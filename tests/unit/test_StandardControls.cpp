/*
 * Sends keys and focus events to TScrollBar and TComboBox and checks the positions, texts and
 * handler calls that follow. Tests build their own controls, hang lambdas on the On members, and
 * compare the count or log these fill with the expected one. The scroll bar tests never show a
 * window, since events are delivered straight to the widget, while the combo box tests that type
 * first wait until it is exposed.
 */
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ScrollBar.h"

#include <QLineEdit>
#include <QtTest>

using namespace platform;

// The toolkit controls as the window relies on them: scroll events around every move, and
// a combo box whose text field stays apart from its items.
class TestStandardControls : public QObject {
    Q_OBJECT
private slots:
    void scrollBarKeys_data();
    void scrollBarKeys();
    void scrollEventComesBeforeTheMoveAndAtTheEnd();
    void settingTheSamePositionRaisesNothing();
    void comboItemsLeaveTheTextAlone();
    void comboArrowKeysSelectAndClick();
    void comboKeyPressCanChangeTheCharacter();
    void comboDoesNotCompleteTypedText();
    void exitRunsOnlyWhenTheFocusMovesToAnotherControl();
};

// Rows start from position 10 in 0 to 255 with both steps set to 1, so a page key moves no further
// than an arrow: 10 - 1 = 9 and 10 + 1 = 11. Home and End go to the ends of the range.
void TestStandardControls::scrollBarKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << int(Qt::Key_Left) << 9;
    QTest::newRow("up") << int(Qt::Key_Up) << 9;
    QTest::newRow("right") << int(Qt::Key_Right) << 11;
    QTest::newRow("down") << int(Qt::Key_Down) << 11;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 9;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 11;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 255;
}

void TestStandardControls::scrollBarKeys()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    TScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 255);
    bar.setSingleStep(1);
    bar.setPageStep(1);
    bar.SetPosition(10);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.Position(), expected);
}

void TestStandardControls::scrollEventComesBeforeTheMoveAndAtTheEnd()
{
    TScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 255);
    QStringList log;
    bar.OnScroll = [&](QObject *, TScrollCode code, int &) {
        log << QStringLiteral("scroll %1 at %2").arg(code == scEndScroll ? "end" : "move").arg(bar.Position());
    };
    bar.OnChange = [&](QObject *) { log << QStringLiteral("change to %1").arg(bar.Position()); };
    // Two presses with no release between them act like a held key. Each logs the scroll at the
    // old position and then the change, 0 to 1 and 1 to 2, and the one release adds the single end
    // event at 2.
    QTest::keyPress(&bar, Qt::Key_Right);
    QTest::keyPress(&bar, Qt::Key_Right);
    QTest::keyRelease(&bar, Qt::Key_Right);
    QCOMPARE(log, (QStringList{"scroll move at 0", "change to 1", "scroll move at 1", "change to 2",
                               "scroll end at 2"}));

    log.clear();
    // A move made by code reports a change but no scroll event, so the log begins with the change
    // alone.
    bar.SetPosition(255);
    QTest::keyClick(&bar, Qt::Key_End); // already there: a scroll action but no change
    QCOMPARE(log, (QStringList{"change to 255", "scroll move at 255", "scroll end at 255"}));
}

void TestStandardControls::settingTheSamePositionRaisesNothing()
{
    TScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 255);
    int changes = 0;
    bar.OnChange = [&](QObject *) { ++changes; };
    // The bar starts at 0. 300 is held to 255 and is the first change, 255 again counts nothing,
    // and -4 is held to 0 as the second.
    bar.SetPosition(300);
    QCOMPARE(bar.Position(), 255);
    bar.SetPosition(255);
    bar.SetPosition(-4);
    QCOMPARE(bar.Position(), 0);
    QCOMPARE(changes, 2);
}

void TestStandardControls::comboItemsLeaveTheTextAlone()
{
    TComboBox combo;
    combo.SetText(QStringLiteral("Stored Colours"));
    // A plain QComboBox selects the first item put into an empty list; here the index must stay -1
    // and the text as it was set.
    combo.SetItems({"127068212 DARK RED", "255000000 "});
    QCOMPARE(combo.Text(), QStringLiteral("Stored Colours"));
    QCOMPARE(combo.ItemIndex(), -1);
    combo.SetItemIndex(1);
    combo.SetText(QStringLiteral("typed"));
    combo.AppendItem("000000000 ");
    QCOMPARE(combo.ItemIndex(), 1);
    QCOMPARE(combo.Text(), QStringLiteral("typed"));
    // Deleting the selected row clears the selection, yet the typed text survives it.
    combo.DeleteItem(1);
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(combo.Text(), QStringLiteral("typed"));
    QCOMPARE(combo.Items().Items(), (QByteArrayList{"127068212 DARK RED", "000000000 "}));
}

void TestStandardControls::comboArrowKeysSelectAndClick()
{
    TComboBox combo;
    combo.SetItems({"A", "B", "C"});
    int clicks = 0;
    combo.OnClick = [&](QObject *) { ++clicks; };
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 1);
    QCOMPARE(combo.Text(), QStringLiteral("B"));
    QCOMPARE(clicks, 2);
    QTest::keyClicks(&combo, QStringLiteral("x"));
    QCOMPARE(clicks, 2);
    QCOMPARE(combo.Items().Count(), 3);
}

void TestStandardControls::comboKeyPressCanChangeTheCharacter()
{
    TComboBox combo;
    // The handler gets the character by reference, and what it leaves there is what the field
    // receives; the blank and the 3 pass unchanged.
    combo.OnKeyPress = [](QObject *, QChar &c) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    };
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    QTest::keyClicks(&combo, QStringLiteral("dark r3d"));
    QCOMPARE(combo.Text(), QStringLiteral("DARK R3D"));
}

void TestStandardControls::comboDoesNotCompleteTypedText()
{
    TComboBox combo;
    combo.SetItems({"DARK RED"});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    // An editable QComboBox completes typed text from its items by default, which would add the
    // rest of DARK RED to these four letters.
    QTest::keyClicks(&combo, QStringLiteral("dark"));
    QCOMPARE(combo.Text(), QStringLiteral("dark"));
}

void TestStandardControls::exitRunsOnlyWhenTheFocusMovesToAnotherControl()
{
    QWidget window;
    TScrollBar bar(Qt::Horizontal, &window);
    int exits = 0;
    bar.OnExit = [&](QObject *) { ++exits; };
    // Losing the focus to another window or to a popup menu is no exit. sendEvent returns after
    // the bar has handled the event, so the count can be read at once.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&bar, &deactivated);
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&bar, &menu);
    QCOMPARE(exits, 0);
    QFocusEvent tabbed(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&bar, &tabbed);
    QCOMPARE(exits, 1);
}

QTEST_MAIN(TestStandardControls)
#include "test_StandardControls.moc"
