/*
 * Answers questions about a self-painted button by calling the functions in facts_ at each
 * request, so caption and pressed state are current without any notification. Shortcut() derives
 * the key from the caption and serves both text() and keyBindingsForAction(); doAction() turns a
 * press into a call of Click.
 */
#include "platform/widgets/PushButtonAccessible.h"

#include "platform/graphics/TextLayout.h"

#include <QWidget>

namespace platform {

TPushButtonAccessible::TPushButtonAccessible(QWidget *button, TButtonFacts facts)
    : QAccessibleWidget(button, QAccessible::Button), facts_(std::move(facts))
{
}

QString TPushButtonAccessible::Shortcut() const
{
    // A caption of "&save" gives "Alt+S"; one without a marked letter gives an empty string.
    const QChar letter = AcceleratorOf(facts_.Caption());
    return letter.isNull() ? QString() : QStringLiteral("Alt+") + letter.toUpper();
}

QString TPushButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        // A name set on the widget itself wins over the caption.
        return widget()->accessibleName().isEmpty() ? StripPrefixes(facts_.Caption()).Text : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? widget()->toolTip().simplified()
                                                           : widget()->accessibleDescription();
    case QAccessible::Accelerator:
        return Shortcut();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State TPushButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = facts_.Down();
    return state;
}

QStringList TPushButtonAccessible::actionNames() const
{
    // Press is listed even for a disabled button; doAction then swallows it without clicking.
    QStringList names{pressAction()};
    if (widget()->isEnabled())
        names += QAccessibleWidget::actionNames();
    return names;
}

void TPushButtonAccessible::doAction(const QString &action)
{
    if (action == pressAction()) {
        if (widget()->isEnabled())
            facts_.Click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList TPushButtonAccessible::keyBindingsForAction(const QString &action) const
{
    if (action == pressAction() && !Shortcut().isEmpty())
        return {Shortcut()};
    return QAccessibleWidget::keyBindingsForAction(action);
}

} // namespace platform
