// Parsing, and parsing with playback, of the largest file of each format in the metafile
// corpus, played at the size of the window's picture area (516 x 226). The corpus is found
// through TINTORA_TEST_DATA, as the tests find it:
//   TINTORA_TEST_DATA=tests/data build/bench/bench_metafile
#include "platform/pictures/metafile/Metafile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr int kAreaWidth = 516;
constexpr int kAreaHeight = 226;

QByteArray Largest(const char *pattern)
{
    const QDir folder(qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/metafiles/corpus"));
    const QStringList names = folder.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Size);
    if (names.isEmpty())
        return {};
    QFile file(folder.filePath(names.first()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Parse(benchmark::State &state, const char *pattern)
{
    const QByteArray data = Largest(pattern);
    if (data.isEmpty()) {
        state.SkipWithError("no corpus: set TINTORA_TEST_DATA to tests/data");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TMetafile::FromData(data).Width());
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void ParseAndPlay(benchmark::State &state, const char *pattern)
{
    const QByteArray data = Largest(pattern);
    if (data.isEmpty()) {
        state.SkipWithError("no corpus: set TINTORA_TEST_DATA to tests/data");
        return;
    }
    QImage image(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TMetafile::FromData(data).Play(painter, QRectF(0, 0, kAreaWidth, kAreaHeight));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

BENCHMARK_CAPTURE(Parse, wmf, "*.wmf");
BENCHMARK_CAPTURE(Parse, emf, "*.emf");
BENCHMARK_CAPTURE(ParseAndPlay, wmf, "*.wmf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseAndPlay, emf, "*.emf")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text playback needs the font database, which needs an application object.
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
