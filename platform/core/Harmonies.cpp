/*
 * Builds colour schemes by turning the hue in OKLCH and bringing each result back to sRGB.
 * HarmonyColours converts the start colour once and passes each turned hue to FromOklch. That
 * function reduces chroma when the colour would leave the gamut, so a scheme's colours can end up
 * with less chroma than the start.
 */
#include "platform/core/Harmonies.h"

#include "platform/core/ColorSpaces.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

TLinearRgb Linear(double lightness, double chroma, double hue)
{
    const double radians = hue * std::numbers::pi / 180;
    return OklabToLinearRgb({lightness, chroma * std::cos(radians), chroma * std::sin(radians)});
}

bool InGamut(const TLinearRgb &c)
{
    // Half a step of the 8-bit channels, so that rounding is not mistaken for leaving the gamut.
    constexpr double slack = 0.5 / 255 / 12.92;
    // Channels slightly outside 0 to 1 pass here and are clamped later by FromLinearRgb.
    const auto inside = [](double channel) { return channel >= -slack && channel <= 1 + slack; };
    return inside(c.R) && inside(c.G) && inside(c.B);
}

} // namespace

QString HarmonyName(THarmony harmony)
{
    switch (harmony) {
    case THarmony::Complementary:
        return QStringLiteral("Complementary");
    case THarmony::Analogous:
        return QStringLiteral("Analogous");
    case THarmony::Triadic:
        return QStringLiteral("Triadic");
    case THarmony::Tetradic:
        break;
    }
    return QStringLiteral("Tetradic");
}

TColor FromOklch(const TOklch &lch)
{
    if (InGamut(Linear(lch.Lightness, lch.Chroma, lch.Hue)))
        return FromLinearRgb(Linear(lch.Lightness, lch.Chroma, lch.Hue));
    // The chroma that still fits, found by halving; lightness and hue stay.
    double inside = 0, outside = lch.Chroma;
    // Each step halves the gap between a chroma that fits and one that does not; 24 steps shrink a
    // gap of 0.4 to about 0.00000002. The result uses the inner end, which has passed the test
    // unless it is still the initial 0.
    for (int step = 0; step < 24; ++step) {
        const double middle = (inside + outside) / 2;
        (InGamut(Linear(lch.Lightness, middle, lch.Hue)) ? inside : outside) = middle;
    }
    return FromLinearRgb(Linear(lch.Lightness, inside, lch.Hue));
}

std::vector<TColor> HarmonyColours(TColor color, THarmony harmony)
{
    std::vector<double> turns;
    switch (harmony) {
    case THarmony::Complementary:
        turns = {180};
        break;
    case THarmony::Analogous:
        turns = {-30, 30};
        break;
    case THarmony::Triadic:
        turns = {120, 240};
        break;
    case THarmony::Tetradic:
        turns = {90, 180, 270};
        break;
    }
    const TOklch start = ToOklch(color);
    std::vector<TColor> colours;
    // Adding 360 keeps the argument of fmod from going negative: hue 10 turned by -30 gives 340,
    // and 300 turned by 120 gives 60.
    for (const double turn : turns)
        colours.push_back(FromOklch({start.Lightness, start.Chroma, std::fmod(start.Hue + turn + 360, 360)}));
    return colours;
}

} // namespace platform
