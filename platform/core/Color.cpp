/*
 * Resolves system colours through the Qt palette, converts to and from QColor, and shifts
 * brightness. The conversions go through ColorToRGB first, so callers may pass either kind of
 * colour.
 */
#include "platform/core/Color.h"

#include <QGuiApplication>
#include <QColor>
#include <QPalette>
#include <algorithm>

namespace platform {

namespace {

// Indexes not listed here fall back to the Window role.
QPalette::ColorRole RoleOf(int systemIndex)
{
    switch (systemIndex) {
    case 5: return QPalette::Base;
    case 8: return QPalette::WindowText;
    case 15: return QPalette::Button;
    case 16: return QPalette::Dark;
    case 17: return QPalette::PlaceholderText;
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;
    default: return QPalette::Window;
    }
}

TColor ShiftChannels(TColor c, int delta)
{
    const TColor rgb = ColorToRGB(c);
    // Clamping must come before RGB, which keeps just the low 8 bits: 238 + 64 = 302 would wrap to
    // 46 instead of stopping at 255.
    auto shift = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return RGB(shift(GetRValue(rgb)), shift(GetGValue(rgb)), shift(GetBValue(rgb)));
}

} // namespace

TColor ColorToRGB(TColor c)
{
    if (!IsSystemColor(c))
        return c;
    // Before an application object exists, a default palette stands in.
    const QPalette palette = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    return FromQColor(palette.color(QPalette::Active, RoleOf(c & 0xFF)));
}

TColor LighterColor(TColor c) { return ShiftChannels(c, 64); }
TColor DarkerColor(TColor c) { return ShiftChannels(c, -64); }

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    // Division truncates toward zero, so the remainder decides the rounding: 7 / 2 gives 3
    // remainder 1 and becomes 4, and -7 / 2 becomes -4. The step's sign comes from the operands
    // because the quotient may be 0, as in -1 / 2.
    long long quotient = product / c;
    const long long remainder = product % c;
    // Round half away from zero: compare twice the remainder with the divisor.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -static_cast<long long>(c) : c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(quotient);
}

QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Alpha is dropped, as TColor has no place for it.
TColor FromQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform
