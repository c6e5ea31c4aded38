// The colour text of paste and drop against a plain reading of its rules: "#RGB", "#RRGGBB",
// "rgb(r, g, b)" or "r,g,b", letters in either case, blanks around every part, channels of up
// to nine digits that must not pass 255. Text that is no colour gives a short reason, never
// a colour; a colour read goes out as hex and as rgb() and reads back the same.
#include "platform/core/ColorModels.h"
#include "platform/core/ColorText.h"

#include "FuzzCheck.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The blanks the rules allow: the ASCII space and the control characters of white space.
bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

QString Trimmed(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool IsHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

int HexValue(QChar c) { return c <= u'9' ? c.unicode() - u'0' : (c.unicode() | 0x20) - u'a' + 10; }

// A channel: one to nine ASCII digits; nothing when it is none, -1 when it passes 255.
std::optional<int> Channel(const QString &part)
{
    const QString digits = Trimmed(part);
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    long long value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value > 255 ? -1 : int(value);
}

// The colour of the text, -1 for a channel out of range, nothing for text that is no colour.
std::optional<platform::TColor> Reference(const QString &text)
{
    QString body = Trimmed(text);
    if (body.startsWith(u'#')) {
        const QString digits = body.mid(1);
        if ((digits.size() != 3 && digits.size() != 6) || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
            return std::nullopt;
        int channels[3];
        for (int i = 0; i < 3; ++i)
            channels[i] = digits.size() == 3 ? HexValue(digits[i]) * 17 : HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]);
        return platform::RGB(channels[0], channels[1], channels[2]);
    }
    if (body.left(3).compare(QLatin1String("rgb"), Qt::CaseInsensitive) == 0) {
        body = Trimmed(body.mid(3));
        if (!body.startsWith(u'(') || !body.endsWith(u')'))
            return std::nullopt;
        body = body.mid(1, body.size() - 2);
    }
    const QStringList parts = body.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> channel = Channel(parts[i]);
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    if (std::min({channels[0], channels[1], channels[2]}) < 0)
        return -1;
    return platform::RGB(channels[0], channels[1], channels[2]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text;
    if (!FuzzText(data, size, text))
        return 0;
    const platform::TColorReading reading = platform::ReadColorText(text);
    const std::optional<platform::TColor> expected = Reference(text);
    if (!expected || *expected < 0) {
        Check(!reading.Color);
        // The reason quotes at most the start of the text.
        Check(!reading.Problem.isEmpty() && reading.Problem.size() <= 120);
        // It never cuts a character in two.
        Check(!QStringView(text).isValidUtf16() || QStringView(reading.Problem).isValidUtf16());
        return 0;
    }
    Check(reading.Color == expected && reading.Problem.isEmpty());
    const platform::TColor colour = *expected;
    Check(platform::ReadColorText(platform::HexText(colour)).Color == colour);
    const QString rgb = QStringLiteral(" RGB( %1 ,%2, %3 ) ")
                            .arg(platform::GetRValue(colour))
                            .arg(platform::GetGValue(colour))
                            .arg(platform::GetBValue(colour));
    Check(platform::ReadColorText(rgb).Color == colour);
    return 0;
}
