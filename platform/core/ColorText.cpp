/*
 * Turns pasted text into a colour or a message saying why it is none. Two anchored patterns decide
 * the notation first, so the helpers behind them receive only digits and need few checks of their
 * own. Text that matches neither pattern is quoted back, shortened; a well-formed triple with too
 * large a channel gets its own message.
 */
#include "platform/core/ColorText.h"

#include "platform/core/TextExcerpt.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

namespace {

// How much of the text a message quotes: a pasted page must not become a page-long message.
constexpr qsizetype quotedLength = 40;

QString Quoted(const QString &text)
{
    // Simplifying first folds line breaks and runs of blanks, so the quote stays on one line and
    // the length counts what is shown.
    const QString simplified = text.simplified();
    return simplified.size() <= quotedLength ? u'"' + simplified + u'"'
                                             : u'"' + TextExcerpt(simplified, quotedLength) + QStringLiteral("…\"");
}

TColorReading NotAColour(const QString &text)
{
    return {std::nullopt, QStringLiteral("%1 is not a colour: use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b").arg(Quoted(text))};
}

TColorReading FromHex(const QString &digits)
{
    // The conversion needs no check: the pattern has let through just three or six hex digits.
    const uint value = digits.toUInt(nullptr, 16);
    if (digits.size() == 3) {
        // Multiplying by 0x11 repeats the digit, so #7AF reads as #77AAFF.
        const auto doubled = [value](int shift) { return int((value >> shift) & 0xF) * 0x11; };
        return {RGB(doubled(8), doubled(4), doubled(0)), {}};
    }
    return {RGB(int(value >> 16) & 0xFF, int(value >> 8) & 0xFF, int(value) & 0xFF), {}};
}

TColorReading FromChannels(const QStringList &channels)
{
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = channels[i].toInt(&ok);
        // The pattern's limit of nine digits keeps the number within an int, so 256 and 999999999
        // both end here as out of range.
        if (!ok || values[i] > 255)
            return {std::nullopt, QStringLiteral("%1 is out of range: a channel runs from 0 to 255").arg(channels[i])};
    }
    return {RGB(values[0], values[1], values[2]), {}};
}

} // namespace

TColorReading ReadColorText(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^\\s*#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})\\s*$"));
    static const QRegularExpression channels(
        QStringLiteral("^\\s*(?:rgb\\s*\\(\\s*(\\d{1,9})\\s*,\\s*(\\d{1,9})\\s*,\\s*(\\d{1,9})\\s*\\)"
                       "|(\\d{1,9})\\s*,\\s*(\\d{1,9})\\s*,\\s*(\\d{1,9}))\\s*$"),
        QRegularExpression::CaseInsensitiveOption);

    if (const QRegularExpressionMatch match = hex.match(text); match.hasMatch())
        return FromHex(match.captured(1));
    if (const QRegularExpressionMatch match = channels.match(text); match.hasMatch()) {
        // The bare form fills groups 4 to 6 and leaves group 1 empty; a matched channel has at
        // least one digit, so the length tells the forms apart.
        const int first = match.capturedLength(1) ? 1 : 4;
        return FromChannels({match.captured(first), match.captured(first + 1), match.captured(first + 2)});
    }
    return NotAColour(text);
}

} // namespace platform
