#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

namespace platform {

// A drop-down list as assistive technology sees it: a list whose children are its rows, each
// a list item named by its text, with the row the arrows are on as the focused one and the
// chosen rows as selected. (The toolkit knows only its own list views; ours is none of them.)
class TListViewAccessible : public QAccessibleWidget {
public:
    explicit TListViewAccessible(QAbstractItemView *view);
    ~TListViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QAbstractItemView *View() const;

    // The rows asked for so far, each registered once, by row number.
    mutable QHash<int, QAccessible::Id> rows_;
};

} // namespace platform
