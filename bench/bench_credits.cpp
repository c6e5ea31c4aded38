// One step of the scrolling help as the window shows it: the panel over the start-up picture,
// stepped by hand and painted through the window's own backing store.
#include "app/Lister.h"
#include "bench/ScratchListFolder.h"
#include "platform/credits/ScrollingCredits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr qint64 exposeWaitMs = 5000;

double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_HelpTick(benchmark::State &state)
{
    TLister lister;
    lister.QWidget::show();
    QElapsedTimer waited;
    waited.start();
    while (!lister.windowHandle()->isExposed() && waited.elapsed() < exposeWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    lister.helper->SetAnimate(false); // the loop steps it
    lister.helper->SetVisible(true);
    QApplication::processEvents();
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        lister.helper->Step();
        QApplication::processEvents();
    }
    state.counters["cpu_ms_per_tick"] = (ProcessCpuMilliseconds() - cpuBefore) / double(state.iterations());
}
BENCHMARK(BM_HelpTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const TScratchListFolder lists;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
