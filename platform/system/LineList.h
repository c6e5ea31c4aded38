#pragma once

#include "platform/system/WideningOffsets.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

#include <cstdint>
#include <initializer_list>

namespace platform {

// The lines of a list file held compactly: the file's bytes in one buffer and the offset at
// which each line starts (4 bytes a line while the buffer is under 4 GiB, 8 beyond), so that a
// list of millions costs little more than its file. A line
// runs from its start to the first CR or LF after it (or to the end of the buffer); lines
// appended later go to the end of the buffer, each followed by CR LF. Deleting a line forgets
// its start; its bytes stay in the buffer until the list is cleared. A line cannot hold CR,
// LF or NUL: the file could not keep them either.
class TLineList {
public:
    TLineList() = default;
    TLineList(std::initializer_list<QByteArray> lines);
    TLineList(const QByteArrayList &lines);
    TLineList(const TLineList &) = default;
    TLineList(TLineList &&) = default;
    TLineList &operator=(const TLineList &) = default;
    TLineList &operator=(TLineList &&) = default;
    ~TLineList();

    // The lines of a text: a line ends at CR LF, a lone CR or a lone LF; a final line without
    // an end is kept; a NUL byte ends the text. The text becomes the buffer, without a copy.
    static TLineList FromText(QByteArray text);

    qsizetype Count() const { return starts_.Size(); }
    QByteArray Line(qsizetype index) const { return View(index).toByteArray(); }
    // The line's bytes where they lie, valid until the list changes.
    QByteArrayView View(qsizetype index) const { return LineHead(index, bytes_.size()); }
    // At most the first `maxBytes` bytes of the line, for a display that cannot show more.
    QByteArrayView LineHead(qsizetype index, qsizetype maxBytes) const;
    QByteArrayList ToList() const;

    void Append(QByteArrayView line);
    void Delete(qsizetype index);
    void Clear();

    // The file form of the list, every line followed by CR LF, in pieces in order: `sink`
    // gets each piece and returns false to stop. Lines that lie in the buffer one after the
    // other with CR LF already after them (a file as it was read, entries as they were
    // appended) come as one piece. Returns false when `sink` stopped it.
    template <typename Sink>
    bool ForEachPiece(Sink sink) const;

    bool operator==(const TLineList &other) const;

    // Whether the buffer holds exactly the file form of the list (a file read in the form a
    // save writes, nothing deleted since).
    bool IsFileForm() const { return bufferIsFileForm_; }

private:
    // A long list's memory, when nothing else shares its buffer, goes back to the system on
    // threads of its own, while whatever dropped the list goes on: at the close, the window's
    // teardown and the exit. Freeing it is the close's longest wait otherwise (see GiveBackPages).
    void ReleaseApart();

    // The offset just past the line's last byte, looking no further than `limit`.
    qsizetype LineEnd(qsizetype start, qsizetype limit) const;

    QByteArray bytes_;
    TWideningOffsets<std::uint32_t> starts_;
    // Whether the buffer is the file form itself: every line in order, each ending in CR LF,
    // nothing deleted. Then the save is one piece without looking at a line.
    bool bufferIsFileForm_ = true;
};

template <typename Sink>
bool TLineList::ForEachPiece(Sink sink) const
{
    static constexpr char crLf[] = "\r\n";
    const char *data = bytes_.constData();
    const qsizetype size = bytes_.size();
    if (bufferIsFileForm_)
        return size == 0 || sink(QByteArrayView(data, size));
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    const bool finished = starts_.ForEach([&](qsizetype start) {
        const qsizetype end = LineEnd(start, size);
        const bool endsInCrLf = end + 1 < size && data[end] == '\r' && data[end + 1] == '\n';
        if (start != runEnd) {
            if (runEnd > runStart && !sink(QByteArrayView(data + runStart, runEnd - runStart)))
                return false;
            runStart = start;
        }
        runEnd = endsInCrLf ? end + 2 : end;
        if (!endsInCrLf) {
            if (runEnd > runStart && !sink(QByteArrayView(data + runStart, runEnd - runStart)))
                return false;
            if (!sink(QByteArrayView(crLf, 2)))
                return false;
            runStart = runEnd = -1;
        }
        return true;
    });
    return finished && (runEnd <= runStart || sink(QByteArrayView(data + runStart, runEnd - runStart)));
}

} // namespace platform
