/*
 * Converts between Windows-1252 bytes and Qt strings, one byte to one UTF-16 unit. Both directions
 * share one table for 0x80..0x9F; the other values are copied as they are.
 */
#include "platform/core/AnsiText.h"

#include <array>

namespace platform {

namespace {

// 0x80..0x9F of Windows-1252; the rest of the bytes equal their Latin-1 code points.
constexpr std::array<char16_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The table position gives the byte: 0x20AC is entry 0 and becomes 0x80. A character with no byte
// becomes '?'.
char EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i)
        if (upperControlRange[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QString AnsiToString(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        // char may be signed, so the byte is made unsigned before it serves as an index: 0x93
        // reads entry 19, 0x201C.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? upperControlRange[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray StringToAnsi(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text)
        *out++ = EncodeChar(c.unicode());
    return bytes;
}

} // namespace platform
