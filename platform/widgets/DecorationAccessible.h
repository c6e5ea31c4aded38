#pragma once

#include <QAccessibleWidget>

namespace platform {

// What assistive technology is told of a control that only frames or decorates (a bevel, a
// shape): it says nothing to someone who cannot see it, so its window (TFormAccessible)
// leaves it out of its children.
class TDecorationAccessible : public QAccessibleWidget {
public:
    explicit TDecorationAccessible(QWidget *control) : QAccessibleWidget(control, QAccessible::Border) {}
};

} // namespace platform
