/*
 * Presents the adjuster to assistive tools as one spin box, reading its number, range and step
 * straight from the widget and sending changes through SetPosition, so the text, the arrows and
 * OnAdjust follow as they do for a click.
 */
#include "controls/AdjustorAccessible.h"

#include "controls/Adjustor.h"

#include <QLineEdit>

namespace controls {

TAdjustorAccessible::TAdjustorAccessible(TAdjustor *adjustor) : QAccessibleWidget(adjustor, QAccessible::SpinBox) {}

// The unchecked cast holds because the constructor accepts nothing but a TAdjustor.
TAdjustor *TAdjustorAccessible::Adjustor() const { return static_cast<TAdjustor *>(widget()); }

void *TAdjustorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Cast to the value base before it becomes a void pointer, since that base may lie at another
    // address than this.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TAdjustorAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return QString::number(Adjustor()->Position());
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->toolTip().simplified();
    return QAccessibleWidget::text(kind);
}

// Only the edit box is a child; the arrow boxes are left out. This count, child() and
// indexOfChild() must agree.
int TAdjustorAccessible::childCount() const { return 1; }

QAccessibleInterface *TAdjustorAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Adjustor()->ValueEdit()) : nullptr;
}

int TAdjustorAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == Adjustor()->ValueEdit() ? 0 : -1;
}

QStringList TAdjustorAccessible::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void TAdjustorAccessible::doAction(const QString &action)
{
    // SetPosition drops a step that leaves the range: at 100 of 0..100, an increase by 1 asks for
    // 101 and nothing changes.
    TAdjustor &adjustor = *Adjustor();
    if (action == increaseAction())
        adjustor.SetPosition(std::int16_t(adjustor.Position() + adjustor.SmallAdjustment()));
    else if (action == decreaseAction())
        adjustor.SetPosition(std::int16_t(adjustor.Position() - adjustor.SmallAdjustment()));
    else
        QAccessibleWidget::doAction(action);
}

QVariant TAdjustorAccessible::currentValue() const { return int(Adjustor()->Position()); }

// A value outside the range changes nothing, as a typed one does.
void TAdjustorAccessible::setCurrentValue(const QVariant &value)
{
    // Tested in 32 bits before the cast: 65541 would otherwise be cut to 5 and accepted.
    const int position = value.toInt();
    if (position >= Adjustor()->Minimum() && position <= Adjustor()->Maximum())
        Adjustor()->SetPosition(std::int16_t(position));
}

QVariant TAdjustorAccessible::maximumValue() const { return Adjustor()->Maximum(); }
QVariant TAdjustorAccessible::minimumValue() const { return Adjustor()->Minimum(); }
QVariant TAdjustorAccessible::minimumStepSize() const { return int(Adjustor()->SmallAdjustment()); }

} // namespace controls
