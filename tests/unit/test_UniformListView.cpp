// The drop-down's list view places rows by their number alone: it must find, show, scroll to
// and move between rows exactly, also in a list too long for pixel offsets in int.
#include "platform/widgets/UniformListView.h"

#include <QAbstractListModel>
#include <QScrollBar>
#include <QtTest>

using namespace platform;

namespace {

// Rows that exist only when asked for.
class TCountingModel : public QAbstractListModel {
public:
    explicit TCountingModel(int rows) : rows_(rows) {}
    // A valid parent is a row, and rows of a flat list have no children, so the count is given for
    // the root only.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("row %1").arg(index.row())) : QVariant();
    }

private:
    int rows_;
};

} // namespace

class TestUniformListView : public QObject {
    Q_OBJECT
private slots:
    void placesRowsByTheirNumber_data();
    void placesRowsByTheirNumber();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
};

void TestUniformListView::placesRowsByTheirNumber_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("target");
    QTest::newRow("short list, first row") << 20 << 0;
    QTest::newRow("short list, last row") << 20 << 19;
    QTest::newRow("a million rows") << 1000000 << 654321;
    // The row numbers still fit in int, but the total height does not: at only 2 pixels a row it
    // is 4000000000, past the int limit of 2147483647.
    QTest::newRow("more rows than pixels in int") << 2000000000 << 1999999999;
}

void TestUniformListView::placesRowsByTheirNumber()
{
    QFETCH(int, rows);
    QFETCH(int, target);
    TCountingModel model(rows);
    TUniformListView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex index = model.index(target);
    view.scrollTo(index);
    const QRect rect = view.visualRect(index);
    QVERIFY2(view.viewport()->rect().contains(rect), qPrintable(QStringLiteral("row at %1").arg(rect.top())));
    QCOMPARE(view.indexAt(rect.center()), index);
    QCOMPARE(view.indexAt(rect.topLeft()), index);
    const int height = rect.height();
    QVERIFY(height > 0);
    // Row 0 has no neighbour above; for any other target the row before must sit exactly one row
    // height higher, without gap or overlap.
    if (target > 0)
        QCOMPARE(view.visualRect(model.index(target - 1)), rect.translated(0, -height));
    // The pixel above the target belongs to the row before it, even where that pixel lies outside
    // the viewport. Above row 0 there is nothing, so the index must be invalid.
    QCOMPARE(view.indexAt(rect.topLeft() - QPoint(0, 1)), target > 0 ? model.index(target - 1) : QModelIndex());
    // Scrolled to the end, the last row lies within sight and nothing follows it.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const QRect last = view.visualRect(model.index(rows - 1));
    QVERIFY(view.viewport()->rect().contains(last));
    // QRect's bottom is the last pixel inside the row, so one further down is the first pixel past
    // the list.
    QVERIFY(!view.indexAt(last.bottomLeft() + QPoint(0, 1)).isValid());
}

void TestUniformListView::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pageRows"); // how many page lengths the move takes
    QTest::addColumn<int>("expected"); // rows moved besides those pages, or -1 for the last row
    // The expected column holds a row number counted from the top of the list, to which the page
    // lengths are added: down from 5 gives 6, and page down from 5 gives 5 plus one page.
    QTest::newRow("down") << 5 << int(Qt::Key_Down) << 0 << 6;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << 0 << 4;
    QTest::newRow("up at the top stays") << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("page down") << 5 << int(Qt::Key_PageDown) << 1 << 5;
    QTest::newRow("home") << 500 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << 5 << int(Qt::Key_End) << 0 << -1;
}

void TestUniformListView::keysMoveTheCurrentRow()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, pageRows);
    QFETCH(int, expected);
    TCountingModel model(1000);
    TUniformListView view;
    view.setModel(&model);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(start));
    // The division drops a row that shows only in part. A viewport of 148 pixels with rows of 20
    // would give 7, so page down from row 5 should land on row 12.
    const int rowsInSight = view.viewport()->height() / view.visualRect(model.index(start)).height();
    QTest::keyClick(&view, Qt::Key(key));
    // 999 is the last of the model's 1000 rows.
    const int wanted = expected < 0 ? 999 : expected + pageRows * rowsInSight;
    QCOMPARE(view.currentIndex().row(), wanted);
    // The view must also scroll along with the current row: End jumps from row 5 to row 999, far
    // outside what was in sight.
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
}

QTEST_MAIN(TestUniformListView)
#include "test_UniformListView.moc"
