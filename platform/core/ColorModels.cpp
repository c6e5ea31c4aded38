/*
 * Derives the display models of a colour, the texts that spell them and the contrast figures. Each
 * conversion starts from ColorToRGB, directly or through ToOklab, and works on channels scaled to
 * 0 to 1. The HSL and HSV paths share one hue routine, while OKLCH is the polar form of ToOklab's
 * result. The text functions round only when they print, so the structs keep full precision.
 * Contrast runs from luminance to ratio to verdict.
 */
#include "platform/core/ColorModels.h"

#include "platform/core/ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

struct TUnitRgb {
    double R, G, B;
};

TUnitRgb Unit(TColor color)
{
    const TColor c = ColorToRGB(color);
    return {GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0};
}

// The hexagonal hue shared by the HSL and HSV models.
double HexHue(const TUnitRgb &c, double max, double chroma)
{
    // A grey has no strongest channel, and this return also keeps the divisions below from
    // dividing by zero.
    if (chroma <= 0)
        return 0;
    double sector;
    // The exact comparison is sound because max is a copy of one of the channels. Adding 6 before
    // fmod lifts the negative sectors between red and magenta: RGB(255, 0, 128) gives -0.502, then
    // 5.498, a hue of about 330.
    if (max == c.R)
        sector = std::fmod((c.G - c.B) / chroma + 6.0, 6.0);
    else if (max == c.G)
        sector = (c.B - c.R) / chroma + 2.0;
    else
        sector = (c.R - c.G) / chroma + 4.0;
    return sector * 60.0;
}

QString Percent(double fraction) { return QString::number(std::lround(fraction * 100)) + u'%'; }

QString Degrees(double hue)
{
    // 359.6 rounds to 360, which is the same hue as 0.
    return QString::number(std::lround(hue) % 360);
}

} // namespace

THsl ToHsl(TColor color)
{
    const TUnitRgb c = Unit(color);
    const double max = std::max({c.R, c.G, c.B});
    const double min = std::min({c.R, c.G, c.B});
    const double chroma = max - min;
    const double lightness = (max + min) / 2;
    // The divisor reaches zero only for black and white, whose chroma is zero, so the test guards
    // it. For #7F44D4 chroma 0.565 and lightness 0.549 give 0.565 / 0.902, about 0.63.
    const double saturation = chroma <= 0 ? 0 : chroma / (1 - std::fabs(2 * lightness - 1));
    return {HexHue(c, max, chroma), saturation, lightness};
}

THsv ToHsv(TColor color)
{
    const TUnitRgb c = Unit(color);
    const double max = std::max({c.R, c.G, c.B});
    const double chroma = max - std::min({c.R, c.G, c.B});
    return {HexHue(c, max, chroma), max <= 0 ? 0 : chroma / max, max};
}

TOklch ToOklch(TColor color)
{
    const TOklab lab = ToOklab(color);
    const double chroma = std::hypot(lab.A, lab.B);
    // Below this the hue is noise of the arithmetic: a grey.
    constexpr double achromatic = 1e-4;
    double hue = chroma < achromatic ? 0 : std::atan2(lab.B, lab.A) * 180 / std::numbers::pi;
    // atan2 answers from -180 to 180, so -62.4 becomes 297.6.
    if (hue < 0)
        hue += 360;
    return {lab.Lightness, chroma < achromatic ? 0 : chroma, hue};
}

QString HexText(TColor color)
{
    const TColor c = ColorToRGB(color);
    // Width 2 with a zero fill keeps each channel at two digits: 5 becomes "05".
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(c), 2, 16, QChar(u'0'))
        .arg(GetGValue(c), 2, 16, QChar(u'0'))
        .arg(GetBValue(c), 2, 16, QChar(u'0'))
        .toUpper();
}

QString RgbText(TColor color)
{
    const TColor c = ColorToRGB(color);
    return QStringLiteral("rgb(%1, %2, %3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
}

QString HslText(TColor color)
{
    const THsl hsl = ToHsl(color);
    return QStringLiteral("hsl(%1, %2, %3)").arg(Degrees(hsl.Hue), Percent(hsl.Saturation), Percent(hsl.Lightness));
}

QString HsvText(TColor color)
{
    const THsv hsv = ToHsv(color);
    return QStringLiteral("hsv(%1, %2, %3)").arg(Degrees(hsv.Hue), Percent(hsv.Saturation), Percent(hsv.Value));
}

QString OklchText(TColor color)
{
    const TOklch lch = ToOklch(color);
    // The percent sign after %1 is followed by a blank, so it is no place marker and stays in the
    // text.
    return QStringLiteral("oklch(%1% %2 %3)")
        .arg(lch.Lightness * 100, 0, 'f', 1)
        .arg(lch.Chroma, 0, 'f', 3)
        .arg(lch.Hue, 0, 'f', 1);
}

double RelativeLuminance(TColor color)
{
    // The guidelines' own threshold of the transfer curve (0.03928) differs from the sRGB one
    // only below any 8-bit channel value, so the shared curve gives the same figures.
    const TUnitRgb c = Unit(color);
    return 0.2126 * SrgbToLinear(c.R) + 0.7152 * SrgbToLinear(c.G) + 0.0722 * SrgbToLinear(c.B);
}

double ContrastRatio(TColor first, TColor second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Ordering the luminances makes the arguments interchangeable. Black against white gives 1.05
    // / 0.05 = 21, equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TContrastVerdict ContrastVerdict(double ratio)
{
    // The order follows the fields: normal AA, normal AAA, large AA, large AAA. The ratio is not
    // rounded first, so 4.499 fails where 4.5 passes.
    return {ratio >= 4.5, ratio >= 7.0, ratio >= 3.0, ratio >= 4.5};
}

} // namespace platform
