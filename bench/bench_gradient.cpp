// One gradient paint at the size of the window's shape control: the plain rows of its own
// pattern, the heaviest pattern with its 1024 rectangles, and each pattern in turn.
#include "controls/jvGradient.h"
#include "controls/jvGradientBands.h"
#include "platform/graphics/Canvas.h"

#include <QImage>
#include <benchmark/benchmark.h>

using namespace controls;
using namespace platform;

namespace {

constexpr int shaperWidth = 285;
constexpr int shaperHeight = 33;
constexpr TColor from = RGB(255, 0, 0);
constexpr TColor to = RGB(0, 0, 255);

void Paint(benchmark::State &state, TjvFillDirection direction)
{
    QImage image(shaperWidth, shaperHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    for (auto _ : state)
        PaintGradient(canvas, from, to, direction, shaperWidth, shaperHeight);
    benchmark::DoNotOptimize(image.constBits());
}

void PaintUp(benchmark::State &state) { Paint(state, jgdUp); }
BENCHMARK(PaintUp);

void PaintQuatro(benchmark::State &state) { Paint(state, jgdQuatro); }
BENCHMARK(PaintQuatro);

// Every pattern, by its number, to see which ones cost.
void PaintPattern(benchmark::State &state) { Paint(state, TjvFillDirection(state.range(0))); }
BENCHMARK(PaintPattern)->DenseRange(0, jvFillDirectionCount - 1);

// The band list alone, to tell its share of a paint from the drawing's.
void QuatroBandList(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GradientBands(jgdQuatro, from, to, shaperWidth, shaperHeight));
}
BENCHMARK(QuatroBandList);

} // namespace

BENCHMARK_MAIN();
