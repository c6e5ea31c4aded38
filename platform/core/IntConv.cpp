/*
 * Parses integers in one pass: blanks, sign, base prefix, then digits gathered in 64 bits under a
 * limit set by base and sign. StrToInt wraps the same parser and throws where it returns nothing.
 */
#include "platform/core/IntConv.h"

#include "platform/core/Error.h"

#include <cstdint>
#include <limits>

namespace platform {

namespace {

int DigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    // Above both bases, so the caller's single digit test also rejects foreign characters.
    return 99;
}

} // namespace

std::optional<int> TryStrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-" or "0x", is no number.
    if (i >= n)
        return std::nullopt;
    // Decimal is range-checked as signed; hexadecimal may spell any 32-bit pattern.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull
                                           : std::uint64_t(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // even a very long text cannot overflow the 64-bit sum.
        if (value > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // Negating as unsigned avoids signed overflow: "-2147483648" gives the lowest int, and
    // "$FFFFFFFF" gives -1.
    return negative ? static_cast<int>(0u - bits) : static_cast<int>(bits);
}

int StrToInt(const QString &text)
{
    if (const std::optional<int> value = TryStrToInt(text))
        return *value;
    throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace platform
