#include "app/ListerAccessibility.h"

#include "app/Lister.h"
#include "controls/Adjustor.h"
#include "controls/ControlsAccessibility.h"
#include "platform/credits/CreditsAccessible.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FormAccessible.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PlatformAccessibility.h"
#include "platform/widgets/SpeedButton.h"

#include <QApplication>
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
void BindPopupMenuKeys(TLister &lister)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(keys, &lister);
        QObject::connect(shortcut, &QShortcut::activated, &lister, [&lister] {
            const QWidget *focused = QApplication::focusWidget();
            const QWidget *at = focused && lister.isAncestorOf(focused) ? focused : &lister;
            lister.PopupMenu1->popup(at->mapToGlobal(at->rect().center()));
            lister.PopupMenu1->setActiveAction(lister.PopupMenu1->actions().constFirst());
        });
    }
}
} // namespace

void MakeAccessible(TLister &lister)
{
    BindPopupMenuKeys(lister);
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
    // A speed button's caption is its one access letter; its hint says what it does.
    for (TSpeedButton *button : {lister.Deleter, lister.Helplott, lister.engine, lister.Closeme})
        button->setAccessibleName(button->toolTip().simplified());
    lister.Image1->setAccessibleName(QStringLiteral("Picture"));
    lister.helper->setAccessibleName(QStringLiteral("Help"));
}
