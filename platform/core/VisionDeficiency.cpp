/*
 * Simulates how a colour looks with a colour vision deficiency by multiplying its linear light
 * channels with a 3x3 matrix chosen by the deficiency. The path runs from ToLinearRgb through the
 * matrix to FromLinearRgb, which applies the transfer curve again and rounds to 8 bits.
 */
#include "platform/core/VisionDeficiency.h"

#include "platform/core/ColorSpaces.h"

namespace platform {

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of each deficiency, from the paper's table of simulation matrices.
constexpr TMatrix protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

const TMatrix &MatrixOf(TVisionDeficiency deficiency)
{
    switch (deficiency) {
    case TVisionDeficiency::Protanopia:
        return protanopia;
    case TVisionDeficiency::Deuteranopia:
        return deuteranopia;
    case TVisionDeficiency::Tritanopia:
        break;
    }
    // Tritanopia leaves the switch by break, so the function ends in a return for any value.
    return tritanopia;
}

} // namespace

QString VisionDeficiencyName(TVisionDeficiency deficiency)
{
    switch (deficiency) {
    case TVisionDeficiency::Protanopia:
        return QStringLiteral("Protanopia");
    case TVisionDeficiency::Deuteranopia:
        return QStringLiteral("Deuteranopia");
    case TVisionDeficiency::Tritanopia:
        break;
    }
    return QStringLiteral("Tritanopia");
}

TColor SimulateVision(TColor color, TVisionDeficiency deficiency)
{
    const TLinearRgb c = ToLinearRgb(color);
    const TMatrix &m = MatrixOf(deficiency);
    // Each matrix row sums to about 1, so greys stay grey. Negative factors can push a channel out
    // of range: pure blue under protanopia gives red -0.205, which FromLinearRgb holds at 0.
    return FromLinearRgb({m[0][0] * c.R + m[0][1] * c.G + m[0][2] * c.B, m[1][0] * c.R + m[1][1] * c.G + m[1][2] * c.B,
                          m[2][0] * c.R + m[2][1] * c.G + m[2][2] * c.B});
}

} // namespace platform
