#pragma once

#include "platform/core/Color.h"

#include <QString>

namespace platform {

// A colour as linear light: sRGB's channels with the transfer curve undone, 0 to 1 inside the
// sRGB gamut.
struct TLinearRgb {
    double R, G, B;
};
// CIE L*a*b* and its cylindrical L*C*h° for the D65 white, as sRGB's own white is; lightness
// 0 to 100.
struct TLab {
    double Lightness, A, B;
};
struct TLch {
    double Lightness, Chroma, Hue;
};
// The perceptual space of modern style sheets; lightness 0 to 1.
struct TOklab {
    double Lightness, A, B;
};
// Display P3's channels, 0 to 1, with the sRGB transfer curve.
struct TDisplayP3 {
    double R, G, B;
};

double SrgbToLinear(double channel);
double LinearToSrgb(double channel);
TLinearRgb ToLinearRgb(TColor color);
// Rounded to 8 bits; channels outside 0 to 1 are held at their ends.
TColor FromLinearRgb(const TLinearRgb &linear);

TLab ToLab(TColor color);
TLch ToLch(TColor color);
TOklab ToOklab(TColor color);
TLinearRgb OklabToLinearRgb(const TOklab &lab);
TDisplayP3 ToDisplayP3(TColor color);

// The distance of two colours in OKLab (ΔE OK), on the scale where black to white is 1.
double DeltaEOk(const TOklab &first, const TOklab &second);

// The copy buttons' texts: "L 53.24 a 80.09 b 67.20", "L 53.24 C 104.55 h 40.0",
// "color(display-p3 0.9175 0.2003 0.1386)".
QString LabText(TColor color);
QString LchText(TColor color);
QString DisplayP3Text(TColor color);

} // namespace platform
