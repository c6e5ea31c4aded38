// One step of the scrolling help as the window shows it: the panel over the start-up picture,
// stepped by hand and painted through the window's own backing store.
#include "app/Lister.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/system/SystemInfo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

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
    while (!lister.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    // The window keeps its lists beside the executable; a scratch folder keeps them apart.
    QTemporaryDir scratch;
    platform::OverrideExecutableFolder(scratch.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
