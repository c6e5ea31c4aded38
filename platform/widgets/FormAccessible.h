#pragma once

#include <QAccessibleWidget>

namespace platform {

// A window as assistive technology sees it: its children are the controls that a user can
// meet, those shown and lying at least partly inside the window, and no decorations
// (TDecorationAccessible). A control kept out of sight on purpose is so left out as well.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget *form);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> ExposedChildren() const;
};

} // namespace platform
