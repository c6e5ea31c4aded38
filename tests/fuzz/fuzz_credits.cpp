// The help text's tag reader on any line: it must end, give a text no longer than the line,
// keep its colour and size within their bounds, and a line without "&" must come back as it
// is. Its text, with each "&" written "&&", must read back as the same text without tags.
#include "platform/credits/CreditsLine.h"

#include "FuzzCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {
// A line without tags: the text alone, every style off.
platform::TCreditsLine PlainLine(const QString &text)
{
    platform::TCreditsLine plain;
    plain.Text = text;
    return plain;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString line;
    if (!FuzzText(data, size, line))
        return 0;
    const platform::TCreditsLine parsed = platform::ParseCreditsLine(line);
    Check(parsed.Text.size() <= line.size());
    if (parsed.PointSize)
        Check(*parsed.PointSize >= 1 && *parsed.PointSize <= platform::MaxCreditsPointSize);
    if (parsed.Color)
        Check(*parsed.Color >= 0 && *parsed.Color <= 0xFFFFFF);
    if (!line.contains(u'&'))
        Check(parsed == PlainLine(line));

    QString escaped = parsed.Text;
    escaped.replace(u'&', QStringLiteral("&&"));
    Check(platform::ParseCreditsLine(escaped) == PlainLine(parsed.Text));
    return 0;
}
