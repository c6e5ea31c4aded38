/*
 * Rates how readable a text colour is on a background. ApcaContrast turns both colours into
 * luminances, then applies a formula that depends on which is lighter. ApcaGuidance turns the
 * result into advice.
 */
#include "platform/core/Apca.h"

#include <cmath>

namespace platform {

namespace {

// The screen luminance the algorithm estimates: a plain 2.4 power, not the sRGB curve, and
// near black a soft clamp for the flare of a real screen.
double ScreenLuminance(TColor color)
{
    const TColor c = ColorToRGB(color);
    const auto power = [](int channel) { return std::pow(channel / 255.0, 2.4); };
    const double y = 0.2126729 * power(GetRValue(c)) + 0.7151522 * power(GetGValue(c)) + 0.0721750 * power(GetBValue(c));
    constexpr double blackThreshold = 0.022, blackClamp = 1.414;
    // Lifts dark values slightly: pure black gives about 0.0045 instead of 0.
    return y > blackThreshold ? y : y + std::pow(blackThreshold - y, blackClamp);
}

} // namespace

double ApcaContrast(TColor text, TColor background)
{
    const double yText = ScreenLuminance(text), yBackground = ScreenLuminance(background);
    constexpr double deltaYMin = 0.0005, scale = 1.14, lowClip = 0.1, lowOffset = 0.027;
    if (std::fabs(yBackground - yText) < deltaYMin)
        return 0;
    // Dark text on a lighter background gives a positive result: black on white is (1 - 0.046) *
    // 1.14 - 0.027, about 106 after scaling. Values below lowClip become 0, so the smallest
    // nonzero result is about 7.3.
    if (yBackground > yText) {
        const double contrast = (std::pow(yBackground, 0.56) - std::pow(yText, 0.57)) * scale;
        return contrast < lowClip ? 0 : (contrast - lowOffset) * 100;
    }
    // Light text uses other exponents and gives a negative result, so swapping the colours changes
    // more than the sign.
    const double contrast = (std::pow(yBackground, 0.65) - std::pow(yText, 0.62)) * scale;
    return contrast > -lowClip ? 0 : (contrast + lowOffset) * 100;
}

QString ApcaGuidance(double lc)
{
    // The sign is dropped, and the tests run from high to low so that the first match is the
    // highest level reached: -62 gets the 60 advice.
    const double level = std::fabs(lc);
    if (level >= 90)
        return QStringLiteral("preferred for body text, 14px normal and up");
    if (level >= 75)
        return QStringLiteral("body text: 18px normal, 16px medium, 14px bold and up");
    if (level >= 60)
        return QStringLiteral("content text: 24px normal, 16px bold and up");
    if (level >= 45)
        return QStringLiteral("large text only: 36px normal, 24px bold and up");
    if (level >= 30)
        return QStringLiteral("spot text only: placeholders, disabled controls");
    if (level >= 15)
        return QStringLiteral("no text: dividers and other marks only");
    return QStringLiteral("not readable: no text, no marks");
}

} // namespace platform
