#pragma once

#include "platform/core/Color.h"

#include <QString>

#include <array>

namespace platform {

// The three dichromacies: one kind of cone missing (red, green or blue sensitive).
enum class TVisionDeficiency { Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<TVisionDeficiency, 3> visionDeficiencies{
    TVisionDeficiency::Protanopia, TVisionDeficiency::Deuteranopia, TVisionDeficiency::Tritanopia};

// "Protanopia", "Deuteranopia", "Tritanopia".
QString VisionDeficiencyName(TVisionDeficiency deficiency);

// The colour as a person with the deficiency sees it: the physiological model of Machado,
// Oliveira and Fernandes (2009) at full severity, applied in linear RGB.
TColor SimulateVision(TColor color, TVisionDeficiency deficiency);

} // namespace platform
