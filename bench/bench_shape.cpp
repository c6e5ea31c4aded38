// One paint of the window's status area (a 285 x 33 round rectangle with a 3-pixel pen and
// the upward gradient), and one of the heaviest pattern, four rectangles a band.
#include "controls/jvShape.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace controls;
using namespace platform;

namespace {

constexpr QSize statusArea(285, 33);

void PaintStatusArea(benchmark::State &state, TjvFillDirection direction)
{
    TjvShape shape;
    shape.resize(statusArea);
    shape.SetShape(jstRoundRect);
    shape.Pen().SetWidth(3);
    shape.Brush().SetStyle(bsBDiagonal);
    shape.Brush().SetColor(clDefaultFace);
    shape.SetGradientColor(clNavy);
    shape.SetFillDirection(direction);
    shape.SetGradient(true);
    shape.SetByUser(true);
    QImage image(statusArea, QImage::Format_RGB32);
    for (auto _ : state) {
        shape.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void StatusAreaUp(benchmark::State &state) { PaintStatusArea(state, jgdUp); }
BENCHMARK(StatusAreaUp);

void StatusAreaQuatro(benchmark::State &state) { PaintStatusArea(state, jgdQuatro); }
BENCHMARK(StatusAreaQuatro);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
