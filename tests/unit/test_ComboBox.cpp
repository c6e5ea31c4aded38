// The combo box as a hand meets it: Escape in the open list, typed text that matches an item,
// and a key handler that deletes an item while the cursor stands in the text.
#include "platform/widgets/ComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QShortcut>
#include <QtTest>

using namespace platform;

namespace {

// A window with the combo box and an Escape shortcut, as the main window has.
struct TComboWindow {
    // Declared first because the two child widgets take its address as they are created. As their
    // parent it also deletes them, so the raw pointers below need no delete.
    QWidget Window;
    TComboBox *Combo = new TComboBox(&Window);
    QLineEdit *Other = new QLineEdit(&Window);
    // Counts how often Escape got through to the window's shortcut; an Escape used up by the open
    // list must leave it at 0.
    int Escapes = 0;
    int Clicks = 0;

    TComboWindow()
    {
        Combo->SetItems({"010200030 ", "DARK RED"});
        // A text that matches no item, so the tests start with no item picked, and a wrongly
        // picked item would show as a changed text.
        Combo->SetText(QStringLiteral("Stored Colours"));
        // Connected after the items and the text are set, so Clicks counts only what a test itself
        // causes.
        Combo->OnClick = [this](QObject *) { ++Clicks; };
        Other->move(0, 40);
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &Window);
        QObject::connect(escape, &QShortcut::activated, &Window, [this] { ++Escapes; });
        Window.show();
        Window.activateWindow();
    }
    // Call this before sending keys: focus and window shortcuts depend on the window being active,
    // and activation arrives through the event loop.
    bool Ready() { return QTest::qWaitForWindowActive(&Window); }
    // Opens the drop-down list from the focused box; the list, or null when it did not show.
    QAbstractItemView *OpenList()
    {
        Combo->setFocus();
        Combo->showPopup();
        QAbstractItemView *list = Combo->view();
        // The view object exists while the list is closed too, so its visibility is what tells
        // that the list has opened.
        return QTest::qWaitFor([list] { return list->isVisible(); }) ? list : nullptr;
    }
};

} // namespace

class TestComboBox : public QObject {
    Q_OBJECT
private slots:
    void escapeClosesTheOpenListOnly();
    void escapeWithTheListClosedReachesTheWindow();
    void returnInTheOpenListPicks();
    void typedTextIsNoPick_data();
    void typedTextIsNoPick();
    void deletingItemsKeepsCursorAndSelection_data();
    void deletingItemsKeepsCursorAndSelection();
    void aKeyThatDeletesTheItemKeepsItsEffect_data();
    void aKeyThatDeletesTheItemKeepsItsEffect();
};

void TestComboBox::escapeClosesTheOpenListOnly()
{
    TComboWindow w;
    QVERIFY(w.Ready());
    QAbstractItemView *list = w.OpenList();
    QVERIFY(list);
    QTest::keyClick(list, Qt::Key_Escape);
    // Closing may take a few turns of the event loop, so this polls instead of checking once. The
    // counters are read only after that.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.Escapes, 0);
    QCOMPARE(w.Clicks, 0);
    QCOMPARE(w.Combo->ItemIndex(), -1);
    QCOMPARE(w.Combo->Text(), QStringLiteral("Stored Colours"));
}

void TestComboBox::escapeWithTheListClosedReachesTheWindow()
{
    TComboWindow w;
    QVERIFY(w.Ready());
    w.Combo->setFocus();
    // The counterpart of the test above: with no list to close, the same key must pass through the
    // text field and trigger the shortcut.
    QTest::keyClick(w.Combo->lineEdit(), Qt::Key_Escape);
    QCOMPARE(w.Escapes, 1);
}

// Typed text is no pick, but the list's own Return still is one.
void TestComboBox::returnInTheOpenListPicks()
{
    TComboWindow w;
    QVERIFY(w.Ready());
    QAbstractItemView *list = w.OpenList();
    QVERIFY(list);
    // This only moves the highlight to the second row; the Return that follows has to make the
    // pick.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.Clicks, 1);
    QCOMPARE(w.Combo->ItemIndex(), 1);
    QCOMPARE(w.Combo->Text(), QStringLiteral("DARK RED"));
    QCOMPARE(w.Escapes, 0);
}

void TestComboBox::typedTextIsNoPick_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish");
    // The first two match an item exactly, one of them with its trailing blank, and the third
    // matches only when case is ignored. With three ways to finish, that makes nine rows.
    for (const char *typed : {"010200030 ", "DARK RED", "dark red"}) {
        QTest::addRow("%s, Return", typed) << typed << "Return";
        QTest::addRow("%s, Enter", typed) << typed << "Enter";
        QTest::addRow("%s, focus to another control", typed) << typed << "focus";
    }
}

void TestComboBox::typedTextIsNoPick()
{
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    TComboWindow w;
    QVERIFY(w.Ready());
    w.Combo->setFocus();
    // Typing then replaces the initial text instead of being inserted into it.
    w.Combo->lineEdit()->selectAll();
    QTest::keyClicks(w.Combo->lineEdit(), typed);
    if (finish == u"focus")
        w.Other->setFocus();
    else
        QTest::keyClick(w.Combo->lineEdit(), finish == u"Return" ? Qt::Key_Return : Qt::Key_Enter);
    QCOMPARE(w.Clicks, 0);
    QCOMPARE(w.Combo->ItemIndex(), -1);
    // The text stays as typed: "dark red" must not turn into the item's "DARK RED".
    QCOMPARE(w.Combo->Text(), typed);
    // An editable QComboBox inserts the typed text as a new item on Return by default; the list
    // must still hold just its two items.
    QCOMPARE(w.Combo->Items().Items(), (QByteArrayList{"010200030 ", "DARK RED"}));
}

void TestComboBox::deletingItemsKeepsCursorAndSelection_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("anchor");
    QTest::addRow("cursor at the start") << 0 << 0;
    QTest::addRow("cursor inside") << 2 << 2;
    QTest::addRow("cursor at the end") << 7 << 7;
    // Positions in "MID RED", seven characters long. Cursor 6 with anchor 2 selects "D RE"; the
    // next row selects the same text with the cursor at the other end, so a restore that swaps the
    // ends is caught.
    QTest::addRow("selection forwards") << 6 << 2;
    QTest::addRow("selection backwards") << 2 << 6;
}

// The field holds the text of the picked item; deleting that item, clearing all or appending
// leaves the text, the cursor and the selection where the user put them.
void TestComboBox::deletingItemsKeepsCursorAndSelection()
{
    QFETCH(int, cursor);
    QFETCH(int, anchor);
    for (const char *change : {"delete", "clear", "append"}) {
        TComboBox combo;
        combo.SetItems({"LIGHT RED", "MID RED"});
        combo.SetItemIndex(1);
        QLineEdit *field = combo.lineEdit();
        field->setCursorPosition(anchor);
        // Extends the selection from the anchor to the cursor. A negative count moves backwards,
        // as 2 - 6 = -4 does, and 0 selects nothing.
        field->cursorForward(true, cursor - anchor);
        const QString text = field->text();
        const QString selected = field->selectedText();
        if (qstrcmp(change, "delete") == 0)
            combo.DeleteItem(1);
        else if (qstrcmp(change, "clear") == 0)
            combo.ClearItems();
        else
            combo.AppendItem("DARK RED");
        // QVERIFY2 is used so that a failure names the change that caused it, which the row name
        // does not tell.
        QVERIFY2(field->text() == text, change);
        QVERIFY2(field->cursorPosition() == cursor, change);
        QVERIFY2(field->selectedText() == selected, change);
    }
}

void TestComboBox::aKeyThatDeletesTheItemKeepsItsEffect_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");
    QTest::addRow("Delete inside") << Qt::Key_Delete << 2 << "MI RED" << 2;
    QTest::addRow("Delete at the start") << Qt::Key_Delete << 0 << "ID RED" << 0;
    QTest::addRow("Backspace inside") << Qt::Key_Backspace << 2 << "MD RED" << 1;
    QTest::addRow("Left inside") << Qt::Key_Left << 4 << "MID RED" << 3;
    QTest::addRow("Home inside") << Qt::Key_Home << 4 << "MID RED" << 0;
}

void TestComboBox::aKeyThatDeletesTheItemKeepsItsEffect()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    TComboWindow w;
    w.Combo->SetItems({"LIGHT RED", "MID RED"});
    // Leaves the key code as it is, so the key still goes on to edit the text after the item is
    // gone.
    w.Combo->OnKeyDown = [&](QObject *, int &, TShiftState) { w.Combo->DeleteItem(w.Combo->ItemIndex()); };
    QVERIFY(w.Ready());
    w.Combo->setFocus();
    w.Combo->SetItemIndex(1);
    // Set after the focus and the pick, either of which may move the cursor or select the text.
    w.Combo->lineEdit()->setCursorPosition(cursor);
    QTest::keyClick(w.Combo, key);
    QCOMPARE(w.Combo->Items().Items(), QByteArrayList{"LIGHT RED"});
    QCOMPARE(w.Combo->Text(), shown);
    QCOMPARE(w.Combo->lineEdit()->cursorPosition(), cursorAfter);
}

// Real widgets, focus and shortcuts need a full QApplication, so this test cannot use the guiless
// or appless main.
QTEST_MAIN(TestComboBox)
#include "test_ComboBox.moc"
