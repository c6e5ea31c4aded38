#include "platform/system/StringFile.h"

#include "platform/core/Error.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace platform {

QByteArrayList SplitLines(const QByteArray &text)
{
    QByteArrayList lines;
    const char *p = text.constData();
    const char *end = p + text.size();
    if (const void *nul = std::memchr(p, 0, size_t(text.size())))
        end = static_cast<const char *>(nul);
    while (p < end) {
        const char *start = p;
        while (p < end && *p != '\r' && *p != '\n')
            ++p;
        lines.append(QByteArray(start, p - start));
        if (p == end)
            break;
        // The line end: CR LF, a lone CR or a lone LF.
        if (*p++ == '\r' && p < end && *p == '\n')
            ++p;
    }
    return lines;
}

QByteArray JoinLines(const QByteArrayList &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray text;
    text.reserve(size);
    for (const QByteArray &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

QByteArrayList LoadLinesFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(fileName));
    return SplitLines(file.readAll());
}

void SaveLinesToFile(const QByteArrayList &lines, const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray text = JoinLines(lines);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(QStringLiteral("Cannot create file %1").arg(fileName));
}

} // namespace platform
