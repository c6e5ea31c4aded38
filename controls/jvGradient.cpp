/*
 * Turns a computed list of coloured bands into drawing calls. The pen is set once for the whole
 * pattern and the brush colour for each band, and list order matters because later nested figures
 * cover the inside of earlier ones.
 */
#include "controls/jvGradient.h"

#include "controls/jvGradientBands.h"
#include "platform/graphics/Canvas.h"

using namespace platform;

namespace controls {

namespace {

void DrawBand(TCanvas &canvas, const TjvGradientBand &band)
{
    canvas.Brush().SetColor(band.Colour);
    const TRect &box = band.Box;
    switch (band.Kind) {
    case TjvBandKind::Fill:
        canvas.FillRect(box);
        break;
    case TjvBandKind::Rectangle:
        canvas.Rectangle(box);
        break;
    case TjvBandKind::Ellipse:
        canvas.Ellipse(box);
        break;
    case TjvBandKind::RoundRect:
        canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, band.CornerWidth, band.CornerHeight);
        break;
    case TjvBandKind::Polygon:
        canvas.Polygon(band.Vertices());
        break;
    }
}

} // namespace

void PaintGradient(TCanvas &canvas, TColor brushColor, TColor gradientColor, TjvFillDirection direction, int width,
                   int height)
{
    TPen &pen = canvas.Pen();
    pen.SetStyle(psSolid);
    pen.SetMode(pmCopy);
    const TjvPatternRule rule = PatternRule(direction, width, height);
    // The colours go in unswapped, since GradientBands applies the pattern's colour order itself.
    const std::vector<TjvGradientBand> bands = GradientBands(direction, brushColor, gradientColor, width, height);
    // Figures without an outline fill only their inside.
    if (rule.ClearPen)
        pen.SetStyle(psClear);
    // A centred pattern less than two pixels across has no bands, so nothing is drawn, but the pen
    // is still reset below.
    for (const TjvGradientBand &band : bands)
        DrawBand(canvas, band);
    pen.SetStyle(psSolid);
}

} // namespace controls
