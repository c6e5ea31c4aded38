// The help text's tag reader on any line: it must end, give a text no longer than the line,
// keep its colour and size within their bounds, and a line without "&" must come back as it
// is. Its text, with each "&" written "&&", must read back as the same text without tags.
#include "platform/credits/CreditsLine.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// Input: an even first byte takes the rest as single-byte characters, an odd one as UTF-16.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const QString line = data[0] % 2 == 0 ? QString::fromLatin1(rest, qsizetype(size - 1))
                                          : QString::fromUtf16(reinterpret_cast<const char16_t *>(rest),
                                                               qsizetype((size - 1) / 2));
    const platform::TCreditsLine parsed = platform::ParseCreditsLine(line);
    Check(parsed.Text.size() <= line.size());
    if (parsed.PointSize)
        Check(*parsed.PointSize >= 1 && *parsed.PointSize <= platform::MaxCreditsPointSize);
    if (parsed.Color)
        Check(*parsed.Color >= 0 && *parsed.Color <= 0xFFFFFF);
    if (!line.contains(u'&'))
        Check(parsed == platform::TCreditsLine{line});

    QString escaped = parsed.Text;
    escaped.replace(u'&', QStringLiteral("&&"));
    Check(platform::ParseCreditsLine(escaped) == platform::TCreditsLine{parsed.Text});
    return 0;
}
