// The shape control paints about 256 bands per paint; these measure one paint's worth
// of each band primitive on a surface of the main window's shape size.
#include "platform/graphics/Canvas.h"

#include <QImage>
#include <array>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr int surfaceWidth = 285;
constexpr int surfaceHeight = 33;
constexpr int bands = 256;

// Each benchmark fills its surface once, before timing, so later iterations paint over the bands
// of earlier ones.
QImage Surface()
{
    QImage image(surfaceWidth, surfaceHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BandEllipses(benchmark::State &state)
{
    QImage image = Surface();
    TCanvas canvas(&image);
    // With no outline drawn, the time is that of the fill and the brush change for each band.
    canvas.Pen().SetStyle(psClear);
    for (auto _ : state)
        for (int i = 0; i < bands; ++i) {
            canvas.Brush().SetColor(RGB(i, 255 - i, 128));
            // The insets grow towards the centre without meeting: at i = 255 they are 141 and 16,
            // which leaves an ellipse 3 wide and 1 high.
            const int dx = i * surfaceWidth / 2 / bands;
            const int dy = i * surfaceHeight / 2 / bands;
            canvas.Ellipse(dx, dy, surfaceWidth - dx, surfaceHeight - dy);
        }
}
BENCHMARK(BandEllipses);

void BandPolygons(benchmark::State &state)
{
    QImage image = Surface();
    TCanvas canvas(&image);
    canvas.Pen().SetStyle(psClear);
    for (auto _ : state)
        for (int i = 0; i < bands; ++i) {
            canvas.Brush().SetColor(RGB(i, 128, 255 - i));
            // The range is width plus height, 318, because each band's lower edge lies 33 further
            // left: the last band ends at 318 on top and at 285, the right edge, below. A band's
            // t1 is the next one's t0, so no gaps open.
            const int t0 = i * (surfaceWidth + surfaceHeight) / bands;
            const int t1 = (i + 1) * (surfaceWidth + surfaceHeight) / bands;
            const std::array<TPoint, 4> band{TPoint(t0, 0), TPoint(t1, 0), TPoint(t1 - surfaceHeight, surfaceHeight),
                                             TPoint(t0 - surfaceHeight, surfaceHeight)};
            canvas.Polygon(band, pfWinding);
        }
}
BENCHMARK(BandPolygons);

void BandRoundRectsWithClip(benchmark::State &state)
{
    QImage image = Surface();
    TCanvas canvas(&image);
    canvas.Pen().SetStyle(psClear);
    const TRegion clip = TRegion::RoundRect(1, 1, surfaceWidth - 1, surfaceHeight - 1, 7, 7);
    // Set once outside the loop, so the timing covers drawing under the clip but not building it.
    canvas.SelectClipRgn(&clip);
    for (auto _ : state)
        for (int i = 0; i < bands; ++i) {
            canvas.Brush().SetColor(RGB(128, i, 255 - i));
            const int dx = i * surfaceWidth / 2 / bands;
            const int dy = i * surfaceHeight / 2 / bands;
            // The corner shrinks with the band, from 71 at i = 0 to 0 at i = 255, where the width
            // is 3.
            const int corner = (surfaceWidth - 2 * dx) / 4;
            canvas.RoundRect(dx, dy, surfaceWidth - dx, surfaceHeight - dy, corner, corner);
        }
}
BENCHMARK(BandRoundRectsWithClip);

void ThinLines(benchmark::State &state)
{
    QImage image = Surface();
    TCanvas canvas(&image);
    for (auto _ : state)
        for (int i = 0; i < bands; ++i) {
            // The pen keeps its default style here, since it is what draws a line. The lines fan
            // across the surface, from corner to corner at i = 0 to upright at i = 142.
            canvas.MoveTo(i % surfaceWidth, 0);
            canvas.LineTo(surfaceWidth - 1 - i % surfaceWidth, surfaceHeight - 1);
        }
}
BENCHMARK(ThinLines);

} // namespace

BENCHMARK_MAIN();
