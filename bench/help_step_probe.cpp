// The CPU of one step of the scrolling help in the real window, measured from inside the
// process: for a display server that takes no injected input (help_step.sh runs it where
// the real program cannot be given Alt+H, and beside the real program where it can).
//
//   QT_QPA_PLATFORM=wayland build-release/bench/help_step_probe   (MEASURE_SECONDS=10)
//
// The window starts with both lists present and empty, rests a second, gets Alt+H through
// its own keyboard path, and after half a second the CPU of all the process's threads
// (/proc/self/task/*/schedstat) is read over MEASURE_SECONDS; printed as ms a step of the help's
// interval (65 ms).
#include "app/Lister.h"
#include "bench/ScratchListFolder.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/system/PrivateSettings.h"
#include "platform/widgets/ErrorBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int restMs = 1000;
constexpr int settleMs = 500;
constexpr int activationWaitMs = 200;

// Nanoseconds on a CPU of every thread of this process so far.
double ProcessCpuNanoseconds()
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readLine().split(' ').value(0).toDouble();
    }
    return total;
}

// Counts the steps of the help that reached the screen: the paints at a new offset.
class TStepCounter : public QObject {
public:
    explicit TStepCounter(platform::TScrollingCredits *help) : help_(help), offset_(help->Offset())
    {
        help->installEventFilter(this);
    }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && help_->Offset() != offset_) {
            offset_ = help_->Offset();
            ++count_;
        }
        return false;
    }

private:
    const platform::TScrollingCredits *help_;
    int offset_;
    int count_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    const int seconds = qEnvironmentVariableIsSet("MEASURE_SECONDS") ? qEnvironmentVariableIntValue("MEASURE_SECONDS") : 10;
    platform::KeepToolkitSettingsPrivate();
    QApplication application(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("Tintora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    // Both lists present and empty, as help_step.sh gives them to the real program.
    const TScratchListFolder lists;
    if (!lists.Ready())
        return 1;

    TLister lister;
    lister.QWidget::show(); // the member "show" is the top panel
    if (!QTest::qWaitForWindowExposed(&lister)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }
    QTest::qWait(restMs);
    // A compositor without a keyboard never activates the window, and its shortcuts listen
    // only in the active window.
    lister.activateWindow();
    if (!QTest::qWaitFor([&] { return lister.isActiveWindow(); }, activationWaitMs))
        QApplication::setActiveWindow(&lister);
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &lister, Qt::Key_H, Qt::AltModifier);
    if (!lister.helper->Scrolling()) {
        std::fprintf(stderr, "Alt+H did not start the help\n");
        return 1;
    }
    QTest::qWait(settleMs);

    // Measured over the window's own event loop, as the program runs it.
    const TStepCounter painted(lister.helper);
    QElapsedTimer measured;
    measured.start();
    const double cpuBefore = ProcessCpuNanoseconds();
    // Precise: a coarse timer may end the measure a twentieth early or late.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &application, &QApplication::quit);
    QApplication::exec();
    const double cpuMs = (ProcessCpuNanoseconds() - cpuBefore) / 1e6;
    const double secondsMeasured = double(measured.nsecsElapsed()) / 1e9;
    const double steps = secondsMeasured * 1000 / lister.helper->Interval();
    std::printf("%.3f ms of CPU a step (%.1f ms in %.2f s, %d steps painted)\n", cpuMs / steps, cpuMs,
                secondsMeasured, painted.Count());
    return 0;
}
