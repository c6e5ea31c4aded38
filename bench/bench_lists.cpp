// Loading, showing and saving a stored-colours list of a million entries, as the window does
// at start-up and close, and what the recovery journal adds to that.
#include "app/ListKeeper.h"
#include "platform/system/ListJournal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/system/StringFile.h"

#include <QApplication>
#include <QDir>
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

// The window's start-up and close of its lists through the keeper: the journal begun, both
// files read and fingerprinted, both saved after the check for another instance's save, the
// journal removed. Against load plus save above, this is what the journal and the check cost.
void BM_KeeperStartAndClose(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    platform::SaveLinesToFile(MillionEntries(), QStringLiteral("Huevane.mxj"));
    platform::SaveLinesToFile({"LIGHT RED"}, QStringLiteral("labels.pxj"));
    platform::TComboBox colours;
    platform::TComboBox labels;
    for (auto _ : state) {
        TListKeeper keeper(colours, labels);
        keeper.Open(folder.path());
        keeper.Load(TListKeeper::StoredColours);
        keeper.Load(TListKeeper::Labels);
        keeper.Save(TListKeeper::StoredColours);
        keeper.Save(TListKeeper::Labels);
        keeper.Close();
    }
}
BENCHMARK(BM_KeeperStartAndClose)->Unit(benchmark::kMillisecond);

// Clearing a million entries: the record that goes into the journal holds them all.
void BM_JournalRecordOfAClear(benchmark::State &state)
{
    const platform::TLineList entries(MillionEntries());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::EncodeJournalRecord(platform::ChangeRecord(0, platform::ClearChange(entries))));
}
BENCHMARK(BM_JournalRecordOfAClear)->Unit(benchmark::kMillisecond);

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
