#pragma once

#include "platform/core/Color.h"
#include "platform/core/ColorModels.h"

#include <QString>

#include <array>
#include <vector>

namespace platform {

// The classic colour schemes, turned on the hue circle of OKLCH so that the colours of a
// scheme keep the lightness and chroma of the colour they start from.
enum class THarmony { Complementary, Analogous, Triadic, Tetradic };
inline constexpr std::array<THarmony, 4> harmonies{THarmony::Complementary, THarmony::Analogous, THarmony::Triadic,
                                                   THarmony::Tetradic};

// "Complementary", "Analogous", "Triadic", "Tetradic".
QString HarmonyName(THarmony harmony);

// The scheme's other colours, in the order of their hue turns: complementary +180°; analogous
// -30° and +30°; triadic +120° and +240°; tetradic +90°, +180° and +270°.
std::vector<TColor> HarmonyColours(TColor color, THarmony harmony);

// The sRGB colour of an OKLCH lightness, chroma and hue; where sRGB cannot hold that chroma at
// that lightness and hue, the most it can hold.
TColor FromOklch(const TOklch &lch);

} // namespace platform
