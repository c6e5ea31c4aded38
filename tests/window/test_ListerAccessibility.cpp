/*
 * Checks how the window looks to assistive technology through Qt's accessibility tree: which
 * controls appear in it, and with what role, name, action and value. A test starts its own window
 * through StartWithLists, asks for a widget's interface and compares the answers with the widget.
 * The data tables name controls as text, and one lookup turns that text into a widget of the
 * window just started. Other tests go the opposite way: they act through an interface, a key or an
 * event and read the effect from the window. The focus frame is checked on grabbed images of the
 * bars.
 */
#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/jvShape.h"
#include "controls/ktMBevel.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

using namespace platform;
using namespace listertest;

namespace {
// The window's controls by their layout names, for the tables below.
QWidget *Control(TLister &lister, const QString &name)
{
    // Built anew on each call, because the pointers belong to the one window passed in and a later
    // data row has another window.
    const QHash<QString, QWidget *> controls{
        {"addrgb", lister.addrgb},   {"Textcol", lister.Textcol}, {"toggler", lister.toggler},
        {"Deleter", lister.Deleter}, {"Helplott", lister.Helplott}, {"engine", lister.engine},
        {"Closeme", lister.Closeme}, {"First", lister.First},     {"Second", lister.Second},
        {"Third", lister.Third},     {"Edit1", lister.Edit1},     {"Edit2", lister.Edit2},
        {"Edit3", lister.Edit3},     {"udder", lister.udder},     {"F1", lister.F1},
        {"Sound", lister.Sound},     {"huevane", lister.huevane}, {"Image1", lister.Image1},
        {"Button3", lister.Button3}, {"check", lister.check},     {"Label5", lister.Label5},
        {"shower", lister.shower},   {"katie", lister.katie},     {"recbevel", lister.recbevel},
        {"show", lister.show},       {"bottom", lister.bottom},   {"Shape1", lister.Shape1},
        {"shaper", lister.shaper},   {"helper", lister.helper},   {"showme", lister.showme},
    };
    // A name missing from the table gives a null pointer. The role and the left-out tests check
    // for that, but the popup menu test uses the widget at once, so the names in its rows must be
    // listed here.
    return controls.value(name);
}

// Qt keeps the interface in its own cache and owns it, so callers must not delete it. Null comes
// back when there is no interface for the object.
QAccessibleInterface *Face(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// Collects the direct children in the order in which the window's interface hands them out.
// Children of children, such as the adjuster's text field, are not in the result.
QList<QAccessibleInterface *> WindowChildren(TLister &lister)
{
    QAccessibleInterface *window = Face(&lister);
    QList<QAccessibleInterface *> children;
    for (int i = 0; i < window->childCount(); ++i)
        children += window->child(i);
    return children;
}

// Compares the object behind an interface, not the interface pointer, so the answer is about the
// widget itself. A null control is simply not found, which is why callers that expect false must
// check the widget first.
bool IsWindowChild(TLister &lister, QWidget *control)
{
    for (QAccessibleInterface *child : WindowChildren(lister))
        if (child->object() == control)
            return true;
    return false;
}
} // namespace

// No window is shared between the tests: each one makes its harness as a local variable, so their
// order does not matter.
class TestListerAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each of its data rows.
    void init() { WithoutSoundDevice(); }
    void controlsShowRoleNameAndActions_data();
    void controlsShowRoleNameAndActions();
    void hiddenAndDecorativeControlsAreLeftOut_data();
    void hiddenAndDecorativeControlsAreLeftOut();
    void everyChildIsNamedAndNoFiller();
    void pressActionsClick();
    void listsShowTheirEntriesAsItems();
    void helpJoinsTheTreeWhenShown();
    void adjusterIsASpinBox();
    void barsCarryTheirValues();
    void popupMenuOpensAtTheFocusedControl_data();
    void popupMenuOpensAtTheFocusedControl();
    void focusedBarShowsAFrameInItsThumb();
};

// A row that gives a shortcut must also give an action, because the test looks the shortcut up as
// a key binding of that action. An empty action or shortcut skips the matching checks.
void TestListerAccessibility::controlsShowRoleNameAndActions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action"); // one action it must offer, or empty
    QTest::addColumn<QString>("shortcut");
    const int button = QAccessible::Button;
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("addrgb") << "addrgb" << button << "Add to List" << press << "Alt+A";
    QTest::newRow("Textcol") << "Textcol" << button << "Text Colour" << press << "Alt+T";
    QTest::newRow("toggler") << "toggler" << button << "Toggle Form" << press << "Alt+F";
    QTest::newRow("Deleter") << "Deleter" << button << "Delete all Items" << press << "Alt+D";
    QTest::newRow("Helplott") << "Helplott" << button << "Show/Hide Help" << press << "Alt+H";
    QTest::newRow("engine") << "engine" << button << "Start/Pause Randomized Colours" << press << "Alt+P";
    QTest::newRow("Closeme") << "Closeme" << button << "Exit Program" << press << "Alt+X";
    // A bar and its number box carry the same name, such as "Red" for First and Edit1. The role is
    // what tells them apart, so both columns matter in these rows.
    const int bar = QAccessible::ScrollBar, box = QAccessible::EditableText;
    QTest::newRow("First") << "First" << bar << "Red" << "" << "";
    QTest::newRow("Second") << "Second" << bar << "Green" << "" << "";
    QTest::newRow("Third") << "Third" << bar << "Blue" << "" << "";
    QTest::newRow("Edit1") << "Edit1" << box << "Red" << "" << "";
    QTest::newRow("Edit2") << "Edit2" << box << "Green" << "" << "";
    QTest::newRow("Edit3") << "Edit3" << box << "Blue" << "" << "";
    QTest::newRow("udder") << "udder" << int(QAccessible::SpinBox) << "Colour Change Interval"
                           << QAccessibleActionInterface::increaseAction() << "";
    QTest::newRow("F1") << "F1" << int(QAccessible::RadioButton) << "Form" << "" << "";
    QTest::newRow("Sound") << "Sound" << int(QAccessible::CheckBox) << "Sound" << "" << "";
    QTest::newRow("huevane") << "huevane" << int(QAccessible::StaticText) << "Tintora 2.0" << "" << "";
    QTest::newRow("Image1") << "Image1" << int(QAccessible::Graphic) << "Picture" << "" << "";
}

// Looks at one control from both sides: what its own interface says, and whether the window's
// interface lists it.
void TestListerAccessibility::controlsShowRoleNameAndActions()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(QString, shortcut);
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QWidget *widget = Control(lister, control);
    QAccessibleInterface *face = Face(widget);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(IsWindowChild(lister, widget));
    // The tree has to agree in both directions. The window listed the control just before, and
    // here the control must name the window as its parent, or a client that walks upwards would
    // end up elsewhere.
    QCOMPARE(face->parent()->object(), &lister);
    QVERIFY(!face->state().invisible);
    if (!action.isEmpty()) {
        QVERIFY(face->actionInterface());
        // The failure message lists the actions that are really offered, since a bare "contains"
        // would not show them.
        QVERIFY2(face->actionInterface()->actionNames().contains(action),
                 qPrintable(face->actionInterface()->actionNames().join(u',')));
    }
    if (!shortcut.isEmpty()) {
        QCOMPARE(face->text(QAccessible::Accelerator), shortcut);
        // The list must hold exactly this one binding, so a second shortcut on the same action
        // fails too. For addrgb both the accelerator text and the press action's binding have to
        // be "Alt+A".
        QCOMPARE(face->actionInterface()->keyBindingsForAction(action), QStringList{shortcut});
    }
}

void TestListerAccessibility::hiddenAndDecorativeControlsAreLeftOut_data()
{
    QTest::addColumn<QString>("control");
    // Qt Test stores a plain C string as a QString here, which fits the column's declared type.
    for (const char *name : {"Button3", "check", "Label5", "shower", "katie", "recbevel", "show", "bottom", "Shape1",
                             "shaper", "helper"})
        QTest::newRow(name) << name;
}

// Tries three ways by which a client could reach the control: listing the children, asking for its
// index, and hit-testing a point on the screen.
void TestListerAccessibility::hiddenAndDecorativeControlsAreLeftOut()
{
    QFETCH(QString, control);
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QWidget *widget = Control(lister, control);
    // Without this a misspelt name would pass, because a null widget is never found among the
    // children.
    QVERIFY(widget);
    QVERIFY(!IsWindowChild(lister, widget));
    // The control may well have an interface of its own. What counts is that the window does not
    // own it as a child, which Qt expresses as index -1.
    QCOMPARE(Face(&lister)->indexOfChild(Face(widget)), -1);
    // Nor does a point on it find it.
    const QPoint centre = lister.mapToGlobal(widget->geometry().center());
    // childAt() takes screen coordinates, hence the mapping of the centre. The mapping goes
    // through the window because geometry() is relative to the parent widget.
    QAccessibleInterface *there = Face(&lister)->childAt(centre.x(), centre.y());
    // Another control may lie over or under the same point and be the answer, so a result is
    // allowed as long as it is not this widget.
    QVERIFY(!there || there->object() != widget);
}

// No "filler" objects: every child of the window has a role of its own and a name that reads
// without "&" marks (the engine's status label is empty until the engine runs).
void TestListerAccessibility::everyChildIsNamedAndNoFiller()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The children are taken right after the start, while the help is still hidden. With the help
    // shown there would be one more.
    const QList<QAccessibleInterface *> children = WindowChildren(lister);
    // The picture, three letters, four speed buttons, the title, the engine's status, three
    // bars, three boxes, three colour buttons, two lists, the adjuster, three radio buttons
    // and "Sound".
    QCOMPARE(children.size(), 26);
    for (QAccessibleInterface *child : children) {
        // The class name goes into the failure messages, since a child that fails for want of a
        // name could not be recognised by it.
        const QString what = QString::fromLatin1(child->object()->metaObject()->className());
        // Client is the role QAccessibleWidget falls back on when none is given, so it marks a
        // control that has not been described.
        QVERIFY2(child->role() != QAccessible::Client, qPrintable(what));
        QVERIFY2(!child->text(QAccessible::Name).contains(u'&'), qPrintable(what));
        QVERIFY2(!child->text(QAccessible::Name).isEmpty() || child->object() == lister.randshow, qPrintable(what));
        QCOMPARE(Face(&lister)->indexOfChild(child), children.indexOf(child));
    }
}

// Presses buttons through their accessible action alone, without mouse or keyboard, and reads the
// result from the window.
void TestListerAccessibility::pressActionsClick()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, QStringLiteral("F1"));
    MixColour(lister, 127, 68, 212);
    Face(lister.addrgb)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The entry is three digits for each channel followed by a space: 127, 68 and 212 become
    // "127", "068" and "212". The comparison covers the whole list, so a press that added the
    // colour twice would fail.
    QCOMPARE(lister.showme->Items().Items(), QByteArrayList{"127068212 "});

    QVERIFY(!lister.helper->Visible());
    Face(lister.Helplott)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(lister.helper->Visible());
    // The action is a complete click, so once doAction() has returned the button must not report
    // itself as held down.
    QVERIFY(!Face(lister.Helplott)->state().pressed);
}

// Shows that the tree follows visibility while the window runs: the help is a child while it is
// shown and drops out again when the key hides it.
void TestListerAccessibility::helpJoinsTheTreeWhenShown()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The key goes to whichever widget has the focus, as a real key press would, so the window has
    // to handle it from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(lister.helper->Visible());
    QVERIFY(IsWindowChild(lister, lister.helper));
    QAccessibleInterface *help = Face(lister.helper);
    QCOMPARE(help->role(), QAccessible::StaticText);
    QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Help"));
    // The name is the short word "Help", while the text itself is given as the description. One
    // sentence from it is enough to show that the description carries the content.
    QVERIFY2(help->text(QAccessible::Description).contains(QStringLiteral("Right Click for further options.")),
             qPrintable(help->text(QAccessible::Description)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(!IsWindowChild(lister, lister.helper));
}

// Reads the range and step of the adjuster, then changes it by value and by action, checking that
// the window reacts as it does to a change made by hand.
void TestListerAccessibility::adjusterIsASpinBox()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QAccessibleInterface *face = Face(lister.udder);
    QAccessibleValueInterface *value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 5000);
    QCOMPARE(value->minimumValue().toInt(), 1000);
    QCOMPARE(value->maximumValue().toInt(), 30000);
    QCOMPARE(value->minimumStepSize().toInt(), 1000);
    // The text form is the bare number. The unit appears in the window title, not here.
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("5000"));

    // The title is checked and not just the position, because it shows that the change also
    // reached the window.
    value->setCurrentValue(7000);
    QCOMPARE(lister.windowTitle(), QStringLiteral("Tintora 7000 MilliSeconds Interval"));
    value->setCurrentValue(40000); // outside the range: nothing
    // Still 7000 and not 30000: a value past the end is refused, not moved to the nearest limit.
    QCOMPARE(lister.udder->Position(), 7000);
    // One increase adds one step of 1000, from 7000 to 8000, and the decrease after it takes the
    // same step back.
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(lister.windowTitle(), QStringLiteral("Tintora 8000 MilliSeconds Interval"));
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(lister.udder->Position(), 7000);

    // Its one child is the text field, under the same name.
    QCOMPARE(face->childCount(), 1);
    QCOMPARE(face->child(0)->object(), lister.udder->ValueEdit());
    QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Colour Change Interval"));
    QCOMPARE(face->indexOfChild(face->child(0)), 0);
}

void TestListerAccessibility::barsCarryTheirValues()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The three values differ, so bars that were mixed up would be noticed, and 255 is also the
    // upper limit of the range.
    MixColour(lister, 200, 17, 255);
    const QList<std::pair<TScrollBar *, int>> bars{{lister.First, 200}, {lister.Second, 17}, {lister.Third, 255}};
    for (const auto &[bar, position] : bars) {
        QAccessibleValueInterface *value = Face(bar)->valueInterface();
        // Checked first because the comparisons below use the pointer.
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), position);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 255);
    }
    // Set through the interface as a screen reader's user would: the mixed colour follows.
    Face(lister.Second)->valueInterface()->setCurrentValue(99);
    QCOMPARE(lister.Second->Position(), 99);
}

void TestListerAccessibility::popupMenuOpensAtTheFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The X11 platform follows the Menu key's press with a keyboard context menu event at the
    // focused control; a bar or a text field must not answer that with a menu of its own.
    QTest::addColumn<bool>("contextMenuEvent");
    // Four controls with four ways to ask for the menu make sixteen rows. A key of 0 stands for no
    // key press, and the "Menu on X11" rows send both the key and the event, which must still end
    // in the same menu.
    for (const char *control : {"First", "addrgb", "udder", "showme"}) {
        QTest::addRow("%s, Menu", control) << control << int(Qt::Key_Menu) << int(Qt::NoModifier) << false;
        QTest::addRow("%s, Menu on X11", control) << control << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::addRow("%s, context menu event", control) << control << 0 << int(Qt::NoModifier) << true;
        QTest::addRow("%s, Shift+F10", control) << control << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
    }
}

void TestListerAccessibility::popupMenuOpensAtTheFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, contextMenuEvent);
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QWidget *widget = Control(lister, control);
    widget->setFocus();
    // A control made of parts may pass the focus to a field inside it, so a focused descendant
    // counts as well. The steps below work with the widget that really holds the focus, since that
    // is where the keys and the event arrive.
    QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    QWidget *focused = QApplication::focusWidget();
    if (key)
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (contextMenuEvent) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, focused->rect().center(),
                                focused->mapToGlobal(focused->rect().center()));
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(focused, &event);
    }
    QTRY_VERIFY(lister.PopupMenu1->isVisible());
    // With the key and the event both sent, this shows that the popup in front is the window's own
    // menu and not one belonging to a bar or a text field.
    QCOMPARE(QApplication::activePopupWidget(), lister.PopupMenu1);
    QCOMPARE(lister.PopupMenu1->pos(), focused->mapToGlobal(focused->rect().center()));
    // The first entry is already active, so a keyboard user can go on from there without the
    // mouse.
    QCOMPARE(lister.PopupMenu1->activeAction(), lister.PopupMenu1->actions().constFirst());
    QCOMPARE(lister.PopupMenu1->actions().size(), 14);
    lister.PopupMenu1->hide();
}

// A list's field and drop-down list keep the list's name when its text changes; the drop-down
// list's children are the entries as list items, and the arrows' entry is the focused one.
// (That the change is announced needs a live accessibility bridge: the AT-SPI test.)
void TestListerAccessibility::listsShowTheirEntriesAsItems()
{
    TListerHarness harness;
    // An entry is nine digits, a space and then a label. The second entry has no label, so its
    // text ends in the space, and the expected strings below keep it.
    TLister &lister = StartWithLists(harness, "127068212 DARK RED\r\n255000000 \r\n");
    PickItem(lister.showme, 1);
    QCOMPARE(lister.showme->Text(), QStringLiteral("255000000 "));
    QCOMPARE(Face(lister.showme->lineEdit())->text(QAccessible::Name), QStringLiteral("Stored Colours"));
    QAccessibleInterface *list = Face(lister.showme->view());
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Stored Colours"));
    QCOMPARE(list->childCount(), 2);
    const QStringList entries{QStringLiteral("127068212 DARK RED"), QStringLiteral("255000000 ")};
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface *item = list->child(row);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), entries[row]);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), row);
        QCOMPARE(list->child(row), item); // asked again, the same object
    }
    // Rows 0 and 1 exist, so 2 is the first index past the end and must give null.
    QVERIFY(!list->child(2));

    // Dropped down, the arrows' entry has the focus and lies where it is drawn.
    lister.showme->showPopup();
    // Opening the list and moving the focus into it may need turns of the event loop, so both are
    // waited for before a key is sent.
    QTRY_VERIFY(lister.showme->view()->isVisible());
    QTRY_VERIFY(lister.showme->view()->hasFocus());
    // Row 1 was picked above, so one step up leads to row 0, whose text is expected next.
    QTest::keyClick(lister.showme->view(), Qt::Key_Up);
    QAccessibleInterface *focused = list->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), entries[0]);
    QVERIFY(focused->state().focused);
    QVERIFY(!list->child(1)->state().focused);
    const QPoint middle = focused->rect().center();
    // rect() and childAt() both use screen coordinates, so the centre of the entry must lead back
    // to the very same interface.
    QCOMPARE(list->childAt(middle.x(), middle.y()), focused);
    lister.showme->hidePopup();

    // The labels list follows its rows as they change.
    QAccessibleInterface *labels = Face(lister.listcols->view());
    QCOMPARE(labels->text(QAccessible::Name), QStringLiteral("Colour Labels"));
    QCOMPARE(labels->childCount(), 2);
    QCOMPARE(labels->child(1)->text(QAccessible::Name), QStringLiteral("DARK RED"));
    lister.listcols->Items().Clear();
    // The interface was fetched before the rows were cleared. It has to count them afresh when
    // asked, not remember the 2 from before.
    QCOMPARE(labels->childCount(), 0);
    QVERIFY(!labels->child(1));
}

// The thumb of the focused bar, and only it, carries the frame; the frame moves on with the focus.
void TestListerAccessibility::focusedBarShowsAFrameInItsThumb()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The comparison needs the red bar to hold the focus, and the window may become active a
    // little after it is shown.
    QTRY_VERIFY(lister.First->hasFocus());
    // Red and green get the same position, so their pictures can differ by the focus alone.
    MixColour(lister, 128, 128, 0);
    const QImage focused = lister.First->grab().toImage();
    const QImage unfocusedTwin = lister.Second->grab().toImage(); // same position, no focus
    lister.Second->setFocus();
    QTRY_VERIFY(lister.Second->hasFocus());
    const QImage unfocused = lister.First->grab().toImage();
    // Losing the focus must leave no trace: the bar then looks exactly like the one that had not
    // been focused. The next comparison checks the reverse for the bar that gained it.
    QCOMPARE(unfocused, unfocusedTwin);
    QCOMPARE(lister.Second->grab().toImage(), focused);

    // Grows into the smallest rectangle around all pixels that differ. A null QRect united with a
    // single pixel gives that pixel, so no separate start is needed.
    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QVERIFY(!changed.isEmpty());
    // Within the thumb, which stands at the middle of the bar.
    QVERIFY2(changed.width() < 40 && changed.center().x() > 200 && changed.center().x() < 265,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    // Two pixel rows at the top and two at the bottom must stay unchanged. QRect's bottom() is the
    // last row inside, so for a height of 20 the changes may cover rows 2 to 17.
    QVERIFY(changed.top() >= 2 && changed.bottom() <= lister.First->height() - 3);
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(TestListerAccessibility)
#include "test_ListerAccessibility.moc"
