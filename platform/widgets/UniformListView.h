#pragma once

#include <QAbstractItemView>

namespace platform {

// The drop-down list of a combo box for lists of any length: every row has the height of
// the first, so where a row lies follows from its number and the view keeps nothing per row
// (a standard list view keeps a position for every row, megabytes at a million rows). It
// scrolls by whole rows and paints only the rows in sight, through the item delegate.
class TUniformListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit TUniformListView(QWidget *parent = nullptr);

    QModelIndex indexAt(const QPoint &point) const override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    // Tells assistive technology which entry the arrows are on (the toolkit names the entry
    // only for its own list views).
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int RowCount() const;
    int RowHeight() const;
    int TopRow() const;
    int RowsInSight() const;
    // The viewport's top edge, relative to the first row's top, of row `row`, cut to int.
    int RowTop(int row) const;

    // The height of the first row, measured once per layout; 0 until then.
    mutable int rowHeight_ = 0;
};

} // namespace platform
