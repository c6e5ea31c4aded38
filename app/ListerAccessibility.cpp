#include "app/ListerAccessibility.h"

#include "app/Lister.h"
#include "controls/Adjustor.h"
#include "controls/ControlsAccessibility.h"
#include "platform/credits/CreditsAccessible.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FormAccessible.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PlatformAccessibility.h"
#include "platform/widgets/SpeedButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

using namespace controls;
using namespace platform;

namespace {
QAccessibleInterface *WindowInterface(const QString &className, QObject *object)
{
    if (auto *lister = ExactlyA<TLister>(className, object))
        return new TFormAccessible(lister);
    if (auto *credits = ExactlyA<TScrollingCredits>(className, object))
        return new TCreditsAccessible(credits);
    return nullptr;
}
// The keyboard's way to the popup menu: the Menu key or Shift+F10 opens it at the focused
// control, whichever control that is, with its first item chosen for Return and the arrows.
// The Menu key comes as a key press and, from the X11 platform, also as a keyboard context
// menu event at the focused control, which a scroll bar or a text field would answer with a
// menu of its own: that event opens the window's menu too, once.
class TKeyboardPopup : public QObject {
public:
    explicit TKeyboardPopup(TLister &lister) : QObject(&lister), lister_(lister)
    {
        for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
            connect(new QShortcut(keys, &lister), &QShortcut::activated, this, &TKeyboardPopup::Open);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu
            || static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || (widget != &lister_ && !lister_.isAncestorOf(widget)))
            return false;
        if (!lister_.PopupMenu1->isVisible())
            Open();
        return true;
    }

private:
    void Open()
    {
        const QWidget *focused = QApplication::focusWidget();
        const QWidget *at = focused && lister_.isAncestorOf(focused) ? focused : &lister_;
        lister_.PopupMenu1->popup(at->mapToGlobal(at->rect().center()));
        lister_.PopupMenu1->setActiveAction(lister_.PopupMenu1->actions().constFirst());
    }

    TLister &lister_;
};
} // namespace

void MakeAccessible(TLister &lister)
{
    new TKeyboardPopup(lister);
    InstallPlatformAccessibility();
    InstallControlsAccessibility();
    QAccessible::installFactory(WindowInterface);

    // Each number box is named after its bar, as the letter beside both says to the eye.
    const std::pair<QWidget *, QWidget *> channels[] = {
        {lister.First, lister.Edit1}, {lister.Second, lister.Edit2}, {lister.Third, lister.Edit3}};
    const QString names[] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        channels[i].first->setAccessibleName(names[i]);
        channels[i].second->setAccessibleName(names[i]);
        channels[i].second->setAccessibleDescription(names[i] + QStringLiteral(" value, 0 to 255"));
    }
    lister.udder->ValueEdit()->setAccessibleName(lister.udder->toolTip().simplified());
    // A list's field and drop-down list are named after it. (On Linux the toolkit names the
    // list itself by its text, which a screen reader reads after the list's label.)
    const std::pair<TComboBox *, QString> lists[] = {{lister.showme, QStringLiteral("Stored Colours")},
                                                     {lister.listcols, QStringLiteral("Colour Labels")}};
    for (const auto &[list, name] : lists) {
        list->view()->setAccessibleName(name);
        if (list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
    }
    // A speed button's caption is its one access letter; its hint says what it does.
    for (TSpeedButton *button : {lister.Deleter, lister.Helplott, lister.engine, lister.Closeme})
        button->setAccessibleName(button->toolTip().simplified());
    lister.Image1->setAccessibleName(QStringLiteral("Picture"));
    lister.helper->setAccessibleName(QStringLiteral("Help"));
}
