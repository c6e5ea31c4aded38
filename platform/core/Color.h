#pragma once

#include <cstdint>

class QColor;

namespace platform {

// A colour value: red in the low byte, then green, then blue, high byte zero.
// Negative values name a system colour that ColorToRGB resolves from the palette.
using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clWhite = RGB(255, 255, 255);

// The resting face colour of the window, $0063D1EE.
constexpr TColor clDefaultFace = RGB(238, 209, 99);

// System colours: the high bit set, the low byte indexes the system colour table.
constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clGrayText = SystemColor(17);

constexpr bool IsSystemColor(TColor c) { return c < 0; }

// Resolves a system colour to its current RGB value; ordinary colours pass unchanged.
TColor ColorToRGB(TColor c);

// c resolved to RGB with 64 added to (or taken from) every channel, clamped to 0..255.
TColor LighterColor(TColor c);
TColor DarkerColor(TColor c);

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

} // namespace platform
