/*
 * Turns a raw credits line into plain text with font changes, then applies those changes to a base
 * font. The parser walks the line once with a single position and lends it to the colour and size
 * readers. A reader moves that position past the closing semicolon on success and leaves it alone
 * on failure, which is how malformed numbers end up as text.
 */
#include "platform/credits/CreditsLine.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr int screenDpi = 96;
constexpr int pointsPerInch = 72;
// Digits beyond this value cannot change a clamped result; stopping here keeps the
// reading free of overflow whatever the length of the number.
constexpr int numberCeiling = 100000;

// Reads a decimal number at `pos`; at least one digit. Moves `pos` past the digits.
std::optional<int> ReadNumber(const QString &text, qsizetype &pos)
{
    const qsizetype start = pos;
    int value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting u'0' gives no digit
    // value, so the character must be ASCII as well.
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
        value = std::min(numberCeiling, value * 10 + (text[pos].unicode() - u'0'));
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}

bool ReadChar(const QString &text, qsizetype &pos, QChar wanted)
{
    if (pos >= text.size() || text[pos] != wanted)
        return false;
    ++pos;
    return true;
}

// "R,G,B;" at `pos`; on success `pos` lies past the ";".
std::optional<TColor> ReadColour(const QString &text, qsizetype &pos)
{
    // Reads on a copy of the position: "10,20;" fails at the second separator, and `pos` still
    // points just after the tag letter.
    qsizetype at = pos;
    std::array<int, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && !ReadChar(text, at, u','))
            return std::nullopt;
        const std::optional<int> part = ReadNumber(text, at);
        if (!part)
            return std::nullopt;
        parts[i] = std::min(255, *part);
    }
    if (!ReadChar(text, at, u';'))
        return std::nullopt;
    pos = at;
    return RGB(parts[0], parts[1], parts[2]);
}

// "N;" at `pos`; on success `pos` lies past the ";".
std::optional<int> ReadPointSize(const QString &text, qsizetype &pos)
{
    qsizetype at = pos;
    const std::optional<int> size = ReadNumber(text, at);
    if (!size || !ReadChar(text, at, u';'))
        return std::nullopt;
    pos = at;
    return std::clamp(*size, 1, MaxCreditsPointSize);
}

} // namespace

TCreditsLine ParseCreditsLine(const QString &line)
{
    TCreditsLine result;
    qsizetype pos = 0;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c != u'&') {
            result.Text += c;
            continue;
        }
        if (pos >= line.size())
            break;
        const QChar letter = line[pos++].toLower();
        if (letter == u'&')
            result.Text += u'&';
        else if (letter == u'b')
            result.Bold = true;
        else if (letter == u'i')
            result.Italic = true;
        else if (letter == u'u')
            result.Underline = true;
        else if (letter == u'c') {
            // Of several well-formed colour tags the last one wins; a malformed one leaves the
            // earlier colour in place.
            if (const std::optional<TColor> colour = ReadColour(line, pos))
                result.Color = colour;
        } else if (letter == u's') {
            if (const std::optional<int> size = ReadPointSize(line, pos))
                result.PointSize = size;
        }
    }
    return result;
}

TFont CreditsLineFont(const TFont &base, const TCreditsLine &line)
{
    TFont font;
    font.Assign(base);
    // Bold starts from fsBold alone, so an italic base font turns upright on a "&b" line without
    // "&i".
    TFontStyles style = line.Bold ? TFontStyles(fsBold) : base.Style();
    if (line.Italic)
        style |= fsItalic;
    if (line.Underline)
        style |= fsUnderline;
    font.SetStyle(style);
    if (line.Color)
        font.SetColor(*line.Color);
    // 12 points give 12 * 96 / 72 = 16, set as height -16.
    if (line.PointSize)
        font.SetHeight(-MulDiv(*line.PointSize, screenDpi, pointsPerInch));
    return font;
}

} // namespace platform
