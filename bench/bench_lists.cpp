// Loading, showing and saving a stored-colours list of a million entries, as the window does
// at start-up and close.
#include "platform/widgets/ComboBox.h"
#include "platform/system/StringFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int entryCount = 1'000'000;

QByteArrayList MillionEntries()
{
    QByteArrayList entries;
    entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i)
        entries.append(QByteArray::number(100000000 + i % 155155155) + " LIGHT GREEN");
    return entries;
}

void BM_LoadIntoComboBox(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Huevane.mxj"));
    platform::SaveLinesToFile(MillionEntries(), file);
    platform::TComboBox combo;
    combo.resize(245, 27);
    for (auto _ : state) {
        combo.SetItems(platform::LoadLinesFromFile(file));
        benchmark::DoNotOptimize(combo.Items().Count());
    }
}
BENCHMARK(BM_LoadIntoComboBox)->Unit(benchmark::kMillisecond);

void BM_SaveFromComboBox(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Huevane.mxj"));
    platform::TComboBox combo;
    combo.SetItems(MillionEntries());
    for (auto _ : state)
        platform::SaveLinesToFile(combo.Items().Items(), file);
}
BENCHMARK(BM_SaveFromComboBox)->Unit(benchmark::kMillisecond);

void BM_ShowDropDown(benchmark::State &state)
{
    platform::TComboBox combo;
    combo.resize(245, 27);
    combo.SetItems(MillionEntries());
    combo.show();
    for (auto _ : state) {
        combo.showPopup();
        QApplication::processEvents();
        combo.hidePopup();
    }
}
BENCHMARK(BM_ShowDropDown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
