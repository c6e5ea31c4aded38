/*
 * Places rows by arithmetic alone: a row's top is its distance from the top row times one shared
 * height. The vertical scroll bar's value is the top row, and hit testing, painting, selection and
 * scrolling all read it, so no second copy of the position can go stale. updateGeometries clears
 * the cached height and sets the scroll range; RowHeight measures again when next asked.
 */
#include "platform/widgets/UniformListView.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace platform {

TUniformListView::TUniformListView(QWidget *parent) : QAbstractItemView(parent)
{
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TUniformListView::RowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int TUniformListView::RowHeight() const
{
    if (rowHeight_ > 0)
        return rowHeight_;
    // This fallback is not stored, so the first row is measured once there is one.
    if (RowCount() == 0 || !itemDelegate())
        return std::max(1, fontMetrics().height());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    rowHeight_ = std::max(1, itemDelegate()->sizeHint(option, model()->index(0, 0, rootIndex())).height());
    return rowHeight_;
}

int TUniformListView::TopRow() const { return verticalScrollBar()->value(); }

int TUniformListView::RowsInSight() const { return std::max(1, viewport()->height() / RowHeight()); }

int TUniformListView::RowTop(int row) const
{
    // Worked out in 64 bits: 200 million rows of 20 pixels make 4,000,000,000, beyond int. The cut
    // at half the int range leaves room to add a row's height.
    const qint64 top = qint64(row - TopRow()) * RowHeight();
    return int(std::clamp<qint64>(top, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

int TUniformListView::verticalOffset() const { return -RowTop(0); }

QModelIndex TUniformListView::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    // With rows of 20 pixels, y = -1 gives (-1 - 19) / 20 = -1 and y = -21 gives -2, where plain
    // division would give 0 and -1.
    const int height = RowHeight();
    // Rounded down, so that a point just above the viewport finds the row above.
    const qint64 row = TopRow() + (point.y() >= 0 ? point.y() / height : (point.y() - height + 1) / height);
    return row >= 0 && row < RowCount() ? model()->index(int(row), 0, rootIndex()) : QModelIndex();
}

QRect TUniformListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    return QRect(0, RowTop(index.row()), viewport()->width(), RowHeight());
}

void TUniformListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int inSight = RowsInSight();
    int top = TopRow();
    // With 5 rows in sight from row 10, EnsureVisible of row 17 moves the top to 13, the least
    // move that shows it; rows 10 to 14 move nothing.
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + inSight)
            top = row - inSight + 1;
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - inSight + 1;
        break;
    case PositionAtCenter:
        top = row - inSight / 2;
        break;
    }
    // The scroll bar cuts the value to its range, so a negative top near the start of the list
    // becomes 0.
    verticalScrollBar()->setValue(top);
}

QModelIndex TUniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = RowCount();
    if (count == 0)
        return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - RowsInSight();
        break;
    case MovePageDown:
        row = current + RowsInSight();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // The clamp stops at both ends instead of wrapping. Without a current row, -1 stands in, so
    // Down gives row 0 and Up, at -2, is cut to 0 too.
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

void TUniformListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const int count = RowCount();
    if (count == 0)
        return;
    const int height = RowHeight();
    const int first = std::clamp(TopRow() + area.top() / height, 0, count - 1);
    const int last = std::clamp(TopRow() + area.bottom() / height, 0, count - 1);
    selectionModel()->select(QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())),
                             command);
}

QRegion TUniformListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect sight = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex())
            continue;
        // The rows of a range are contiguous, so its first and last rectangles span it, however
        // many rows lie between.
        const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
        region += QRect(top.topLeft(), bottom.bottomRight()) & sight;
    }
    return region;
}

// Runs after every change of the model, the delegate, the font or the size: the first row
// is measured again.
void TUniformListView::updateGeometries()
{
    // Cleared first, because RowsInSight below goes through RowHeight and would otherwise use the
    // old height.
    rowHeight_ = 0;
    const int inSight = RowsInSight();
    // The highest value puts the last row at the bottom: 100 rows with 8 in sight give 0 to 92.
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - inSight));
    verticalScrollBar()->setPageStep(inSight);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

// The scroll bar counts rows, not pixels: every move repaints what is in sight.
void TUniformListView::scrollContentsBy(int, int) { viewport()->update(); }

void TUniformListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // Put off until the event loop runs, so a burst of insertions shares one layout.
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void TUniformListView::paintEvent(QPaintEvent *event)
{
    const int count = RowCount();
    if (count == 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int height = RowHeight();
    // Only rows touching the area to repaint: with top row 100 and 20-pixel rows, pixels 30 to 65
    // give rows 101 to 103.
    const int first = std::clamp(TopRow() + event->rect().top() / height, 0, count - 1);
    const int last = std::clamp(TopRow() + event->rect().bottom() / height, 0, count - 1);
    const QModelIndex current = currentIndex();
    const QStyle::State base = option.state;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        // Starts afresh for each row, or one row's selected state would carry over to the next.
        option.state = base;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void TUniformListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace platform
