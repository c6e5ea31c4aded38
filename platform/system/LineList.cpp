#include "platform/system/LineList.h"

#include "platform/system/PageRelease.h"
#include "platform/system/SideBySide.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Calls `line(start)` for every line of text[0, size) and returns how many there are;
// `allCrLf` tells whether every line, the last included, ends in CR LF. The next LF is looked
// up once and kept until the scan passes it, so that a text of lone CRs costs one pass, not
// one pass per line.
template <typename OnLine>
qsizetype ScanLines(const char *text, qsizetype size, OnLine line, bool &allCrLf)
{
    allCrLf = true;
    qsizetype count = 0;
    qsizetype pos = 0;
    qsizetype nextLf = -1;
    while (pos < size) {
        if (nextLf < pos) {
            const void *lf = std::memchr(text + pos, '\n', size_t(size - pos));
            nextLf = lf ? static_cast<const char *>(lf) - text : size;
        }
        line(pos);
        ++count;
        const void *cr = std::memchr(text + pos, '\r', size_t(nextLf - pos));
        if (!cr) {
            allCrLf = false;
            pos = nextLf + 1;
            continue;
        }
        const qsizetype crAt = static_cast<const char *>(cr) - text;
        allCrLf = allCrLf && crAt + 1 == nextLf && nextLf < size;
        pos = crAt + 1 == nextLf ? nextLf + 1 : crAt + 1;
    }
    return count;
}

} // namespace

TLineList::TLineList(std::initializer_list<QByteArray> lines)
{
    for (const QByteArray &line : lines)
        Append(line);
}

TLineList::TLineList(const QByteArrayList &lines)
{
    for (const QByteArray &line : lines)
        Append(line);
}

TLineList::~TLineList() { ReleaseApart(); }

void TLineList::ReleaseApart()
{
    if (!bytes_.isDetached() || !IsWorthGivingBack(size_t(bytes_.capacity())))
        return;
    Apart([bytes = std::move(bytes_), starts = std::move(starts_)] { GiveBackPages(bytes.constData(), size_t(bytes.capacity())); });
}

TLineList TLineList::FromText(QByteArray text)
{
    if (const void *nul = std::memchr(text.constData(), 0, size_t(text.size())))
        text.truncate(static_cast<const char *>(nul) - text.constData());
    TLineList list;
    // Counted first, so the offsets take exactly their room and never a doubled copy.
    bool allCrLf = true;
    list.starts_.Reserve(ScanLines(text.constData(), text.size(), [](qsizetype) {}, allCrLf), text.size());
    ScanLines(text.constData(), text.size(), [&list](qsizetype start) { list.starts_.Append(start); }, allCrLf);
    list.bufferIsFileForm_ = allCrLf;
    list.bytes_ = std::move(text);
    return list;
}

qsizetype TLineList::LineEnd(qsizetype start, qsizetype limit) const
{
    const char *text = bytes_.constData();
    if (const void *lf = std::memchr(text + start, '\n', size_t(limit - start)))
        limit = static_cast<const char *>(lf) - text;
    if (const void *cr = std::memchr(text + start, '\r', size_t(limit - start)))
        limit = static_cast<const char *>(cr) - text;
    return limit;
}

QByteArrayView TLineList::LineHead(qsizetype index, qsizetype maxBytes) const
{
    const qsizetype start = starts_[index];
    const qsizetype limit = start + std::min(maxBytes, bytes_.size() - start);
    return QByteArrayView(bytes_.constData() + start, LineEnd(start, limit) - start);
}

QByteArrayList TLineList::ToList() const
{
    QByteArrayList lines;
    lines.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        lines.append(Line(i));
    return lines;
}

void TLineList::Append(QByteArrayView line)
{
    // A last line read without a line end gets one, or the new line would run on from it.
    if (!bytes_.isEmpty() && !bytes_.endsWith('\n') && !bytes_.endsWith('\r'))
        bytes_.append("\r\n", 2);
    starts_.Append(bytes_.size());
    bytes_.append(line);
    bytes_.append("\r\n", 2);
    bufferIsFileForm_ = bufferIsFileForm_ && !line.contains('\r') && !line.contains('\n');
}

void TLineList::Delete(qsizetype index)
{
    starts_.Erase(index);
    bufferIsFileForm_ = false;
}

void TLineList::Clear()
{
    ReleaseApart();
    bytes_ = QByteArray();
    starts_.Clear();
    bufferIsFileForm_ = true;
}

bool TLineList::operator==(const TLineList &other) const
{
    if (Count() != other.Count())
        return false;
    for (qsizetype i = 0; i < Count(); ++i)
        if (LineHead(i, bytes_.size()) != other.LineHead(i, other.bytes_.size()))
            return false;
    return true;
}

} // namespace platform
