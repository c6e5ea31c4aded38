#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A property that does not hold ends the run at once, so the fuzzer keeps the input.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The fuzzer's bytes as text: an even first byte takes the rest as single-byte characters,
// an odd one as UTF-16, so both narrow and wide characters are reached. Empty input gives none.
inline bool FuzzText(const uint8_t *data, size_t size, QString &text)
{
    if (size == 0)
        return false;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    text = data[0] % 2 == 0
               ? QString::fromLatin1(rest, qsizetype(size - 1))
               : QString::fromUtf16(reinterpret_cast<const char16_t *>(rest), qsizetype((size - 1) / 2));
    return true;
}
