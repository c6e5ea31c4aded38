// The integer conversion against a reference written from its rules: optional leading
// blanks, an optional sign, then decimal digits, or hexadecimal digits after "$" or "0x"
// ("0X" too), and nothing after them. Decimal must fit a 32-bit signed number; hexadecimal
// may spell any 32-bit pattern, which a minus sign negates. A text that does not convert
// raises the error naming it.
#include "platform/core/Error.h"
#include "platform/core/IntConv.h"

#include "FuzzCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<int> ReferenceStrToInt(const QString &text)
{
    std::u16string s(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
    size_t i = s.find_first_not_of(u' ');
    if (i == std::u16string::npos)
        return std::nullopt;
    s.erase(0, i);
    bool negative = false;
    if (s[0] == u'+' || s[0] == u'-') {
        negative = s[0] == u'-';
        s.erase(0, 1);
    }
    bool hex = false;
    if (s.starts_with(u"$")) {
        hex = true;
        s.erase(0, 1);
    } else if (s.starts_with(u"0x") || s.starts_with(u"0X")) {
        hex = true;
        s.erase(0, 2);
    }
    if (s.empty())
        return std::nullopt;
    const std::u16string digits = hex ? u"0123456789abcdefABCDEF" : u"0123456789";
    if (s.find_first_not_of(digits) != std::u16string::npos)
        return std::nullopt;
    // Leading zeros change nothing; past them the number has a bounded length.
    s.erase(0, std::min(s.find_first_not_of(u'0'), s.size() - 1));
    if (s.size() > (hex ? 8u : 10u))
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : s)
        value = value * (hex ? 16 : 10) + std::uint64_t(c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10);
    if (!hex && value > (negative ? 2147483648ull : 2147483647ull))
        return std::nullopt;
    const auto bits = std::uint32_t(value);
    return int(negative ? 0u - bits : bits);
}


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text;
    if (!FuzzText(data, size, text))
        return 0;
    const std::optional<int> expected = ReferenceStrToInt(text);
    Check(platform::TryStrToInt(text) == expected);
    try {
        Check(platform::StrToInt(text) == expected.value_or(0) && expected.has_value());
    } catch (const platform::Error &error) {
        Check(!expected && error.Message() == QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return 0;
}
