/*
 * Works out the exposed children afresh on each call, so a count or index holds only until a
 * control is shown, hidden or moved.
 */
#include "platform/widgets/FormAccessible.h"

#include "platform/widgets/DecorationAccessible.h"

#include <QWidget>

namespace platform {

TFormAccessible::TFormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

QList<QWidget *> TFormAccessible::ExposedChildren() const
{
    QList<QWidget *> exposed;
    const QRect inside = widget()->rect();
    for (QWidget *control : widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // In a window 300 pixels wide, a control starting at x = 299 can still count, while one at
        // 300 is outside.
        if (control->isWindow() || control->isHidden() || !inside.intersects(control->geometry()))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (face && !face->state().invisible && !dynamic_cast<TDecorationAccessible *>(face))
            exposed += control;
    }
    return exposed;
}

int TFormAccessible::childCount() const { return int(ExposedChildren().size()); }

QAccessibleInterface *TFormAccessible::child(int index) const
{
    const QList<QWidget *> exposed = ExposedChildren();
    return index >= 0 && index < exposed.size() ? QAccessible::queryAccessibleInterface(exposed[index]) : nullptr;
}

int TFormAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An object that is no widget casts to null, which the list does not hold, so the result is
    // -1.
    return int(ExposedChildren().indexOf(qobject_cast<QWidget *>(child->object())));
}

} // namespace platform
