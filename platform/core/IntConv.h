#pragma once

#include <QString>
#include <optional>

namespace platform {

// Reads a whole text as a 32-bit integer: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$" or "0x"; nothing may follow.
std::optional<int> TryStrToInt(const QString &text);

// As TryStrToInt, raising "'%s' is not a valid integer value" when the text does not convert.
int StrToInt(const QString &text);

} // namespace platform
