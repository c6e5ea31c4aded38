// The list-file reader and writer against a plain model: the fuzzer's bytes are a list file
// and a few edits. The lines read must be those of a straightforward reading of the rules,
// the edits must act as on a list of separate strings, and what is saved must read back as
// the same lines and hold exactly the bytes of every line followed by CR LF.
#include "platform/core/Error.h"
#include "platform/system/StringFile.h"

#include "FuzzCheck.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The rules read one byte at a time: NUL ends the text; CR LF, a lone CR or a lone LF end
// a line; a last line without an end counts, a line end at the very end adds nothing.
QByteArrayList ReferenceLines(const QByteArray &text)
{
    QByteArrayList lines;
    QByteArray line;
    bool open = false;
    for (qsizetype i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.append(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line.append(c);
            open = true;
        }
    }
    if (open)
        lines.append(line);
    return lines;
}

QByteArray ReferenceFile(const QByteArrayList &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

// The folder for the saved files, on a memory file system where there is one.
QString Folder()
{
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz_listfile-XXXXXX")
                                                        : QDir::tempPath() + QStringLiteral("/fuzz_listfile-XXXXXX"));
    return dir.path();
}

} // namespace

// Input: one byte with the number of edits (up to 15), two bytes per edit (an odd first
// byte deletes the line at the second byte's index, an even one appends the second byte
// as a line of that many copies of the first), then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t edits = std::min<size_t>(data[0] % 16, (size - 1) / 2);
    const QByteArray text(reinterpret_cast<const char *>(data) + 1 + 2 * edits, qsizetype(size - 1 - 2 * edits));

    platform::TLineList lines = platform::SplitLines(text);
    QByteArrayList expected = ReferenceLines(text);
    Check(lines.ToList() == expected);

    for (size_t e = 0; e < edits; ++e) {
        const uint8_t kind = data[1 + 2 * e];
        const uint8_t argument = data[2 + 2 * e];
        if (kind % 2 == 1) {
            if (expected.isEmpty())
                continue;
            const qsizetype index = argument % expected.size();
            lines.Delete(index);
            expected.removeAt(index);
        } else {
            // Lines hold no CR, LF or NUL; every other byte is fair.
            const char fill = kind == 0 || kind == '\r' || kind == '\n' ? 'x' : char(kind);
            const QByteArray line(argument % 8, fill);
            lines.Append(line);
            expected.append(line);
        }
    }
    Check(lines.ToList() == expected);
    const QByteArray file = ReferenceFile(expected);
    Check(platform::JoinLines(lines) == file);

    const QString name = Folder() + QStringLiteral("/Huevane.mxj");
    platform::SaveLinesToFile(lines, name);
    Check(platform::LoadLinesFromFile(name).ToList() == expected);
    QFile saved(name);
    Check(saved.open(QIODevice::ReadOnly) && saved.readAll() == file);
    return 0;
}
