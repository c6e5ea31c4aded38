#include "platform/widgets/FirstFrame.h"

#include <QtTest>
#include <QWidget>

using namespace platform;

namespace {

// Records, at each paint, how often the action had run by then.
class TPaintLog : public QWidget {
public:
    explicit TPaintLog(const int &runs, QWidget *parent = nullptr) : QWidget(parent), runs_(runs) {}
    QList<int> RunsAtPaint;

protected:
    void paintEvent(QPaintEvent *) override { RunsAtPaint << runs_; }

private:
    const int &runs_;
};

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstWindowIsPainted();
};

void TestFirstFrame::runsOnceAfterTheFirstWindowIsPainted()
{
    int runs = 0;
    RunAfterFirstFrame([&runs] { ++runs; });
    TPaintLog window(runs);
    TPaintLog child(runs, &window);
    child.setGeometry(10, 10, 50, 50);
    window.resize(200, 100);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // nothing painted yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    // The whole first frame, the child's part included, was painted before the action ran.
    QCOMPARE(window.RunsAtPaint.value(0, -1), 0);
    QCOMPARE(child.RunsAtPaint.value(0, -1), 0);

    window.repaint();
    TPaintLog second(runs);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestFirstFrame)
#include "test_FirstFrame.moc"
