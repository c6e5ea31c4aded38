#pragma once

#include "platform/core/Color.h"

#include <QString>

namespace platform {

// A colour in the cylindrical models that other programs and style sheets speak. Hues are in
// degrees from 0 up to 360; a grey has hue 0. Saturation, lightness and value run from 0 to 1.
struct THsl {
    double Hue, Saturation, Lightness;
};
struct THsv {
    double Hue, Saturation, Value;
};
// The perceptual model of modern style sheets: lightness 0 to 1, chroma from 0 (about 0.32 at
// most for sRGB colours).
struct TOklch {
    double Lightness, Chroma, Hue;
};

THsl ToHsl(TColor color);
THsv ToHsv(TColor color);
TOklch ToOklch(TColor color);

// The texts that the copy buttons hand out: "#7F44D4", "rgb(127, 68, 212)",
// "hsl(265, 63%, 55%)", "hsv(265, 68%, 83%)", "oklch(53.6% 0.209 297.6)".
QString HexText(TColor color);
QString RgbText(TColor color);
QString HslText(TColor color);
QString HsvText(TColor color);
QString OklchText(TColor color);

// Relative luminance and contrast ratio as the web accessibility guidelines (2.x) define them.
double RelativeLuminance(TColor color);
double ContrastRatio(TColor first, TColor second);

// What a contrast ratio passes: level AA asks 4.5 for normal text and 3 for large text, level
// AAA asks 7 and 4.5.
struct TContrastVerdict {
    bool NormalAA, NormalAAA, LargeAA, LargeAAA;
};
TContrastVerdict ContrastVerdict(double ratio);

} // namespace platform
