#include "platform/core/ColorSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

struct TVector {
    double X, Y, Z;
};

TVector Times(const TMatrix &m, const TVector &v)
{
    return {m[0][0] * v.X + m[0][1] * v.Y + m[0][2] * v.Z, m[1][0] * v.X + m[1][1] * v.Y + m[1][2] * v.Z,
            m[2][0] * v.X + m[2][1] * v.Y + m[2][2] * v.Z};
}

// Linear sRGB to CIE XYZ and CIE XYZ to linear Display P3, both for D65, in the exact
// fractions that the style sheets' colour module publishes.
constexpr TMatrix linearSrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                   {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                   {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr TMatrix xyzToLinearP3{{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                                 {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                                 {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
// Linear sRGB to CIE XYZ and the D65 white as the sRGB standard rounds them to seven digits;
// the published L*a*b* tables of sRGB colours are made with these.
constexpr TMatrix linearSrgbToXyzForLab{{{0.4124564, 0.3575761, 0.1804375},
                                         {0.2126729, 0.7151522, 0.0721750},
                                         {0.0193339, 0.1191920, 0.9503041}}};
constexpr TVector d65{0.95047, 1.0, 1.08883};

// Linear sRGB to the cone responses, and the compressed cone responses to OKLab, and back.
constexpr TMatrix linearSrgbToLms{{{0.4122214708, 0.5363325363, 0.0514459929},
                                   {0.2119034982, 0.6806995451, 0.1073969566},
                                   {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr TMatrix lmsToOklab{{{0.2104542553, 0.7936177850, -0.0040720468},
                              {1.9779984951, -2.4285922050, 0.4505937099},
                              {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr TMatrix oklabToLms{{{1.0, 0.3963377774, 0.2158037573},
                              {1.0, -0.1055613458, -0.0638541728},
                              {1.0, -0.0894841775, -1.2914855480}}};
constexpr TMatrix lmsToLinearSrgb{{{4.0767416621, -3.3077115913, 0.2309699292},
                                   {-1.2684380046, 2.6097574011, -0.3413193965},
                                   {-0.0041960863, -0.7034186147, 1.7076147010}}};

TVector AsVector(const TLinearRgb &c) { return {c.R, c.G, c.B}; }

// The CIE lightness curve: a cube root with a straight piece near black.
double LabCurve(double t)
{
    constexpr double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
}

double HueDegrees(double b, double a)
{
    const double hue = std::atan2(b, a) * 180 / std::numbers::pi;
    return hue < 0 ? hue + 360 : hue;
}

QString Fixed(double value, int decimals)
{
    // No "-0.00" for a value that rounds to nothing.
    const QString text = QString::number(value, 'f', decimals);
    return text.startsWith(u'-') && text.mid(1).remove(u'0').remove(u'.').isEmpty() ? text.mid(1) : text;
}

} // namespace

double SrgbToLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double channel)
{
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

TLinearRgb ToLinearRgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    return {SrgbToLinear(GetRValue(c) / 255.0), SrgbToLinear(GetGValue(c) / 255.0), SrgbToLinear(GetBValue(c) / 255.0)};
}

TColor FromLinearRgb(const TLinearRgb &linear)
{
    const auto byte = [](double channel) {
        return int(std::lround(LinearToSrgb(std::clamp(channel, 0.0, 1.0)) * 255));
    };
    return RGB(byte(linear.R), byte(linear.G), byte(linear.B));
}

TLab ToLab(TColor color)
{
    const TVector xyz = Times(linearSrgbToXyzForLab, AsVector(ToLinearRgb(color)));
    const double fx = LabCurve(xyz.X / d65.X), fy = LabCurve(xyz.Y / d65.Y), fz = LabCurve(xyz.Z / d65.Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TLch ToLch(TColor color)
{
    const TLab lab = ToLab(color);
    const double chroma = std::hypot(lab.A, lab.B);
    // Below this the hue is noise of the arithmetic: a grey.
    constexpr double achromatic = 1e-3;
    return {lab.Lightness, chroma < achromatic ? 0 : chroma, chroma < achromatic ? 0 : HueDegrees(lab.B, lab.A)};
}

TOklab ToOklab(TColor color)
{
    const TVector lms = Times(linearSrgbToLms, AsVector(ToLinearRgb(color)));
    const TVector lab = Times(lmsToOklab, {std::cbrt(lms.X), std::cbrt(lms.Y), std::cbrt(lms.Z)});
    return {lab.X, lab.Y, lab.Z};
}

TLinearRgb OklabToLinearRgb(const TOklab &lab)
{
    const TVector compressed = Times(oklabToLms, {lab.Lightness, lab.A, lab.B});
    const TVector rgb = Times(lmsToLinearSrgb, {std::pow(compressed.X, 3), std::pow(compressed.Y, 3),
                                                std::pow(compressed.Z, 3)});
    return {rgb.X, rgb.Y, rgb.Z};
}

TDisplayP3 ToDisplayP3(TColor color)
{
    const TVector p3 = Times(xyzToLinearP3, Times(linearSrgbToXyz, AsVector(ToLinearRgb(color))));
    // Every sRGB colour lies inside P3; the clamp only trims the arithmetic's last digits.
    const auto encode = [](double channel) { return LinearToSrgb(std::clamp(channel, 0.0, 1.0)); };
    return {encode(p3.X), encode(p3.Y), encode(p3.Z)};
}

double DeltaEOk(const TOklab &first, const TOklab &second)
{
    return std::sqrt(std::pow(first.Lightness - second.Lightness, 2) + std::pow(first.A - second.A, 2)
                     + std::pow(first.B - second.B, 2));
}

QString LabText(TColor color)
{
    const TLab lab = ToLab(color);
    return QStringLiteral("L %1 a %2 b %3").arg(Fixed(lab.Lightness, 2), Fixed(lab.A, 2), Fixed(lab.B, 2));
}

QString LchText(TColor color)
{
    const TLch lch = ToLch(color);
    return QStringLiteral("L %1 C %2 h %3").arg(Fixed(lch.Lightness, 2), Fixed(lch.Chroma, 2), Fixed(lch.Hue, 1));
}

QString DisplayP3Text(TColor color)
{
    const TDisplayP3 p3 = ToDisplayP3(color);
    return QStringLiteral("color(display-p3 %1 %2 %3)").arg(Fixed(p3.R, 4), Fixed(p3.G, 4), Fixed(p3.B, 4));
}

} // namespace platform
