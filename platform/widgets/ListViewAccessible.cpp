/*
 * Presents an item view to assistive technology as a list, making the object for a row only when
 * that row is first asked for. child() registers the object with the toolkit and keeps its id in
 * rows_, so later requests, including those through childAt and focusChild, return the same one;
 * indexOfChild goes the other way, from object to row. A row object holds only the view and a row
 * number, and the list's destructor deletes the registered ones.
 */
#include "platform/widgets/ListViewAccessible.h"

#include <QAbstractItemView>
#include <QPointer>

namespace platform {

namespace {
// One row of the list. It reads everything from the view when asked, so it stays right as
// the rows change, and is invalid once its row is gone.
class TListRowAccessible : public QAccessibleInterface {
public:
    TListRowAccessible(QAbstractItemView *view, int row) : view_(view), row_(row) {}

    // The QPointer turns null when the view is destroyed. text, rect and state check this before
    // they call Index(), which uses the view and its model unchecked.
    bool isValid() const override { return view_ && view_->model() && row_ < view_->model()->rowCount(view_->rootIndex()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return QString();
        return Index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect shown = view_->visualRect(Index());
        return QRect(view_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex index = Index();
        state.selectable = true;
        state.focusable = true;
        state.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index);
        state.focused = view_->hasFocus() && view_->currentIndex() == index;
        // A row scrolled out of the viewport counts as invisible, though it still exists and can
        // be asked for.
        state.invisible = !view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(index));
        return state;
    }

private:
    QModelIndex Index() const { return view_->model()->index(row_, 0, view_->rootIndex()); }

    QPointer<QAbstractItemView> view_;
    int row_;
};
} // namespace

TListViewAccessible::TListViewAccessible(QAbstractItemView *view) : QAccessibleWidget(view, QAccessible::List) {}

TListViewAccessible::~TListViewAccessible()
{
    // Registered rows belong to the toolkit's cache, which does not tie them to this list, so they
    // are removed by id here.
    for (QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView *TListViewAccessible::View() const { return static_cast<QAbstractItemView *>(widget()); }

int TListViewAccessible::childCount() const
{
    const QAbstractItemView *view = View();
    return view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
}

QAccessibleInterface *TListViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Entries outlive their rows: if the list shrinks from 8 rows to 5, the one for row 7 stays
    // and serves again when the list grows back.
    auto found = rows_.constFind(index);
    if (found == rows_.constEnd())
        found = rows_.insert(index, QAccessible::registerAccessibleInterface(new TListRowAccessible(View(), index)));
    return QAccessible::accessibleInterface(*found);
}

int TListViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The object of a row since removed gives -1: with 5 rows left, the one kept under 7 is no
    // longer a child.
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() < childCount() ? it.key() : -1;
    return -1;
}

QAccessibleInterface *TListViewAccessible::childAt(int x, int y) const
{
    const QAbstractItemView *view = View();
    // x and y are screen coordinates, while indexAt expects the viewport's.
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *TListViewAccessible::focusChild() const
{
    const QAbstractItemView *view = View();
    return view->hasFocus() && view->currentIndex().isValid() ? child(view->currentIndex().row()) : nullptr;
}

} // namespace platform
