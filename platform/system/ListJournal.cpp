/*
 * Writes list changes to an append-only file as checksummed frames and reads them back after a run
 * that did not close. Create starts a file with a header and Append adds frames, each flushed
 * before success is reported. TakeStale locks files left behind, reads their sound frames and cuts
 * off the rest, and UnsavedChanges then picks what a list file still lacks. The descriptor's lock
 * marks a journal as in use, size_ is the end of the last good frame, and broken_ stops further
 * appends.
 */
#include "platform/system/ListJournal.h"

#include "platform/core/ByteReader.h"
#include "platform/system/SystemInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr QByteArrayView journalMagic("TNTJRNL1");
// The 8 magic bytes, 8 bytes of creation time and 4 bytes of checksum. Records start at this
// offset.
constexpr qint64 headerSize = 20;
constexpr char savedKind = 'S';
constexpr char replacingKind = 'R';
constexpr qsizetype replacingBodySize = 2 + 8 + 8;
constexpr int maxNameTries = 100;

// Holds the checksum step for each possible byte value, worked out at compile time. Bits are taken
// lowest first, which is why the shifts go right here and in Crc32.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void PutU32(QByteArray &out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutU64(QByteArray &out, std::uint64_t value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// Must agree byte for byte with what AppendBody writes, since the length goes out ahead of the
// body. Clearing ab and c gives 2 + (4 + 2) + (4 + 1) = 13, and the whole frame is then 21 bytes.
qsizetype BodySize(const TJournalRecord &record)
{
    if (record.Saved)
        return 2;
    if (!record.Replacing.IsEmpty())
        return replacingBodySize;
    switch (record.Change.Kind) {
    case TListChange::Append:
        return 2 + record.Change.Entry.size();
    case TListChange::Delete:
        return 2 + 4 + record.Change.Entry.size();
    case TListChange::Clear: {
        const TLineList &cleared = record.Change.Cleared;
        qsizetype size = 2;
        for (qsizetype i = 0; i < cleared.Count(); ++i)
            size += 4 + cleared.View(i).size();
        return size;
    }
    }
    return 2;
}

void AppendBody(QByteArray &out, const TJournalRecord &record)
{
    // Saved is tested before Replacing and Replacing before the change, in the same order as in
    // BodySize. The Change of a note is therefore never written.
    const bool replacing = !record.Replacing.IsEmpty();
    out.append(record.Saved ? savedKind : replacing ? replacingKind : char(record.Change.Kind));
    out.append(char(record.List));
    if (record.Saved)
        return;
    if (replacing) {
        PutU64(out, std::uint64_t(record.Replacing.Size));
        // Pads or cuts the digest to exactly 8 bytes, because DecodeBody accepts a replacing body
        // of replacingBodySize bytes and no other size.
        out.append(record.Replacing.Digest.leftJustified(8, '\0', true));
        return;
    }
    switch (record.Change.Kind) {
    case TListChange::Append:
        out.append(record.Change.Entry);
        break;
    case TListChange::Delete:
        PutU32(out, record.Change.Occurrence);
        out.append(record.Change.Entry);
        break;
    case TListChange::Clear:
        for (qsizetype i = 0; i < record.Change.Cleared.Count(); ++i) {
            const QByteArrayView entry = record.Change.Cleared.View(i);
            PutU32(out, std::uint32_t(entry.size()));
            out.append(entry);
        }
        break;
    }
}

// A body whose checksum held but whose inside does not make sense ends the journal like
// damage does.
bool DecodeBody(const QByteArray &body, TJournalRecord &record)
{
    const TByteReader reader(body, QString());
    if (!reader.Has(0, 2))
        return false;
    const char kind = char(reader.U8(0));
    record.List = reader.U8(1);
    record.Saved = kind == savedKind;
    if (record.Saved)
        return body.size() == 2;
    if (kind == replacingKind) {
        if (body.size() != replacingBodySize)
            return false;
        // The low half comes first, and the high half is widened before the shift so that its bits
        // are kept. Halves of 5 and 1 give 5 + 4294967296 = 4294967301.
        record.Replacing = {qint64(reader.U32(2) | std::uint64_t(reader.U32(6)) << 32), body.mid(10)};
        return true;
    }
    switch (kind) {
    case TListChange::Append:
        record.Change = AppendChange(body.mid(2));
        return true;
    case TListChange::Delete:
        if (!reader.Has(2, 4))
            return false;
        record.Change = {TListChange::Delete, body.mid(6), reader.U32(2), {}};
        return true;
    case TListChange::Clear: {
        TLineList cleared;
        qint64 at = 2;
        while (at < body.size()) {
            // The first test makes sure that the 4 length bytes exist before the second one reads
            // them. An entry that would run past the body rejects the whole record.
            if (!reader.Has(at, 4) || !reader.Has(at + 4, reader.U32(at)))
                return false;
            const qint64 length = reader.U32(at);
            const QByteArrayView entry = QByteArrayView(body).sliced(at + 4, length);
            // An entry of a list holds no line end: no list gave this record.
            if (entry.contains('\r') || entry.contains('\n'))
                return false;
            cleared.Append(entry);
            at += 4 + length;
        }
        record.Change = ClearChange(std::move(cleared));
        return true;
    }
    default:
        return false;
    }
}

// A write may take only part of the bytes, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, p, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        p += done;
        left -= done;
    }
    return true;
}

// Flushing a new file does not by itself make its name in the folder durable, so the folder is
// flushed too. This is a best effort: a failure is not reported.
void SyncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::uint32_t Crc32(QByteArrayView bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = crcTable[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

TJournalRecord ChangeRecord(std::uint8_t list, TListChange change) { return {list, false, std::move(change), {}}; }
TJournalRecord SavedNote(std::uint8_t list) { return {list, true, {}, {}}; }
TJournalRecord ReplacingNote(std::uint8_t list, TContentDigest replacing) { return {list, false, {}, std::move(replacing)}; }

QByteArray EncodeJournalHeader(std::uint64_t createdMs)
{
    QByteArray header(journalMagic.data(), journalMagic.size());
    PutU64(header, createdMs);
    // The checksum is computed before PutU32 appends it, so it covers just the first 16 bytes, the
    // same range that IsHeader checks.
    PutU32(header, Crc32(header));
    return header;
}

// Built in one buffer of its final size: the record of a clear is as large as the list.
QByteArray EncodeJournalRecord(const TJournalRecord &record)
{
    const qsizetype bodySize = BodySize(record);
    QByteArray out;
    out.reserve(4 + bodySize + 4);
    PutU32(out, std::uint32_t(bodySize));
    AppendBody(out, record);
    // Covers the length as well as the body, so a damaged length that still fits in the file is
    // caught by DecodeFrame.
    PutU32(out, Crc32(out));
    return out;
}

namespace {

bool IsHeader(const QByteArray &bytes)
{
    const TByteReader reader(bytes, QString());
    // Has comes first: the later tests read fixed offsets and need all 20 bytes.
    return reader.Has(0, headerSize) && bytes.startsWith(journalMagic) && reader.U32(16) == Crc32(QByteArrayView(bytes).first(16));
}

std::uint64_t CreatedMsOf(const QByteArray &header)
{
    const TByteReader reader(header, QString());
    return reader.U32(8) | std::uint64_t(reader.U32(12)) << 32;
}

// The size of the frame whose first 4 bytes are `length`: the length, the body, the checksum.
qint64 FrameSize(QByteArrayView length) { return 4 + qint64(qFromLittleEndian<std::uint32_t>(length.data())) + 4; }

// One whole frame: false when its checksum or its body is not sound.
bool DecodeFrame(const QByteArray &frame, TJournalRecord &record)
{
    // The frame is 4 bytes of length, the body and 4 bytes of checksum, so a frame of 13 bytes has
    // a body of 5 and its checksum at offset 9. Callers pass at least 8 bytes, which FrameSize
    // ensures.
    const qint64 length = frame.size() - 8;
    const TByteReader reader(frame, QString());
    return reader.U32(4 + length) == Crc32(QByteArrayView(frame).first(4 + length)) && DecodeBody(frame.mid(4, length), record);
}

bool ReadAt(int fd, qint64 at, qint64 count, QByteArray &bytes)
{
    // Reads exactly count bytes or fails; reaching the end of the file early is a failure. pread
    // leaves the file position alone, so TakeStale has to set it before anything is appended. A
    // count of 0 succeeds with an empty buffer.
    bytes.resize(qsizetype(count));
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(count - done), off_t(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// A "saved" note makes the list's records before it useless to a recovery.
void KeepUnsaved(QList<TJournalRecord> &records, TJournalRecord record)
{
    // Records of other lists stay, and so does the order of those kept. The note itself is
    // appended as well, so at most one saved note per list remains.
    if (record.Saved)
        records.removeIf([list = record.List](const TJournalRecord &earlier) { return earlier.List == list; });
    records.append(std::move(record));
}

enum class TRead { Done, Failed };

// Reads the journal record by record, one frame in memory at a time; the file's size bounds
// every frame, so a damaged length allocates nothing.
TRead ReadJournal(int fd, TJournalContents &contents)
{
    // Failed means that the file could not be read, which makes TakeStale leave it alone. Done
    // also covers a file that is no journal, with Recognised still false, and one with a damaged
    // tail, where SoundSize tells how far it is good.
    struct stat status {};
    QByteArray bytes;
    if (::fstat(fd, &status) != 0)
        return TRead::Failed;
    const qint64 size = status.st_size;
    if (size < headerSize)
        return TRead::Done;
    if (!ReadAt(fd, 0, headerSize, bytes))
        return TRead::Failed;
    if (!IsHeader(bytes))
        return TRead::Done;
    contents.Recognised = true;
    contents.CreatedMs = CreatedMsOf(bytes);
    qint64 at = headerSize;
    while (size - at >= 4) {
        if (!ReadAt(fd, at, 4, bytes))
            return TRead::Failed;
        const qint64 frameSize = FrameSize(bytes);
        // Checked before the frame is read, so a record cut short ends the loop as damage rather
        // than as a failed read. With 10 bytes left, a length of 5 asks for 13 and stops here.
        if (frameSize > size - at)
            break;
        if (!ReadAt(fd, at, frameSize, bytes))
            return TRead::Failed;
        TJournalRecord record;
        if (!DecodeFrame(bytes, record))
            break;
        KeepUnsaved(contents.Records, std::move(record));
        at += frameSize;
    }
    contents.SoundSize = at;
    return TRead::Done;
}

// What a run cut short while creating its journal leaves: a file shorter than a header that
// holds the first bytes of one, or nothing.
bool IsUnfinishedHeader(int fd)
{
    struct stat status {};
    QByteArray bytes;
    // An empty file passes, as every text starts with an empty one. Of a longer file at most the 8
    // magic bytes are compared: TNTJ passes, and so do 12 bytes that begin with the full magic.
    return ::fstat(fd, &status) == 0 && status.st_size < headerSize && ReadAt(fd, 0, status.st_size, bytes)
           && journalMagic.startsWith(QByteArrayView(bytes).first(std::min(bytes.size(), journalMagic.size())));
}

} // namespace

TJournalContents DecodeJournal(const QByteArray &bytes)
{
    // Works on bytes in memory and, unlike ReadJournal, keeps the records that come before a saved
    // note.
    TJournalContents contents;
    if (!IsHeader(bytes))
        return contents;
    contents.Recognised = true;
    contents.CreatedMs = CreatedMsOf(bytes);
    qint64 at = headerSize;
    while (bytes.size() - at >= 4) {
        const qint64 frameSize = FrameSize(QByteArrayView(bytes).sliced(at, 4));
        TJournalRecord record;
        if (frameSize > bytes.size() - at || !DecodeFrame(bytes.mid(at, frameSize), record))
            break;
        contents.Records.append(std::move(record));
        at += frameSize;
    }
    contents.SoundSize = at;
    return contents;
}

QList<TListChange> UnsavedChanges(const QList<TJournalRecord> &records, std::uint8_t list, const TContentDigest &file)
{
    QList<TListChange> changes;
    for (const TJournalRecord &record : records) {
        if (record.List != list)
            continue;
        // Take the records append a, replacing X, append b. If the file's digest is X, the
        // replacement took place and just b is returned; otherwise a and b both are. The IsEmpty
        // test keeps an ordinary change, whose Replacing is empty, from being taken for a note.
        if (record.Saved || (!record.Replacing.IsEmpty() && record.Replacing == file))
            changes.clear();
        else if (record.Replacing.IsEmpty())
            changes.append(record.Change);
    }
    return changes;
}

TListJournal::TListJournal(int fd, QString path, qint64 size) : fd_(fd), path_(std::move(path)), size_(size) {}

TListJournal::~TListJournal()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::unique_ptr<TListJournal> TListJournal::Create(const QString &folder)
{
    const QDir dir(folder);
    const QString stem = QStringLiteral("tintora-%1").arg(ProcessId());
    for (int n = 1; n <= maxNameTries; ++n) {
        const QString path = dir.filePath(n == 1 ? stem + QStringLiteral(".journal") : QStringLiteral("%1-%2.journal").arg(stem).arg(n));
        // O_EXCL makes the call fail if the name exists, so a journal left by an earlier process
        // with the same id is not overwritten. The next name is tried instead: after
        // tintora-7.journal comes tintora-7-2.journal.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return nullptr;
        // From here the object owns the descriptor, and each return below closes it or hands it
        // on.
        std::unique_ptr<TListJournal> journal(new TListJournal(fd, path, 0));
        const QByteArray header = EncodeJournalHeader(std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
        // Waits for a start-up that looks at the new file for a moment as a possible stale journal.
        if (::flock(fd, LOCK_EX) != 0 || !WriteAll(fd, header) || ::fdatasync(fd) != 0) {
            journal->Remove();
            return nullptr;
        }
        journal->size_ = header.size();
        SyncFolder(folder);
        return journal;
    }
    return nullptr;
}

std::vector<std::unique_ptr<TListJournal>> TListJournal::TakeStale(const QString &folder)
{
    std::vector<std::unique_ptr<TListJournal>> stale;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("tintora-*.journal")}, QDir::Files)) {
        const QString path = dir.filePath(name);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // A journal locked by its running instance is not stale.
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        // The object now holds the descriptor and its lock, so a continue below closes the file
        // and releases the lock. Ahead of this point the descriptor has to be closed by hand.
        std::unique_ptr<TListJournal> journal(new TListJournal(fd, path, 0));
        if (IsUnfinishedHeader(fd)) {
            journal->Remove();
            continue;
        }
        // Not a journal of ours: left alone; nor one that cannot be read now.
        if (ReadJournal(fd, journal->contents_) != TRead::Done || !journal->contents_.Recognised)
            continue;
        // A torn last record goes, so that a record appended now can be read after it.
        journal->size_ = journal->contents_.SoundSize;
        // The position is still at the start after the pread calls, and an append would overwrite
        // the header without this seek. If either call fails, the journal is still returned for
        // its contents but takes no records.
        journal->broken_ = ::ftruncate(fd, journal->size_) != 0 || ::lseek(fd, journal->size_, SEEK_SET) < 0;
        stale.push_back(std::move(journal));
    }
    // Changes must be replayed in the order of the runs that made them. Journals with equal
    // creation times keep the order in which the folder listed them.
    std::stable_sort(stale.begin(), stale.end(),
                     [](const auto &a, const auto &b) { return a->contents_.CreatedMs < b->contents_.CreatedMs; });
    return stale;
}

bool TListJournal::Append(const TJournalRecord &record) { return Append(QList<TJournalRecord>{record}); }

bool TListJournal::Append(const QList<TJournalRecord> &records)
{
    if (broken_)
        return false;
    if (records.isEmpty())
        return true;
    QByteArray bytes;
    for (const TJournalRecord &record : records)
        bytes += EncodeJournalRecord(record);
    // Success needs both the write and the flush. Only then does size_ move on, so that it stays
    // the point to cut back to when a later append fails.
    if (WriteAll(fd_, bytes) && ::fdatasync(fd_) == 0) {
        size_ = ::lseek(fd_, 0, SEEK_CUR);
        return true;
    }
    // Whatever part of the record got written is cut off again where possible; a torn tail
    // that stays is read as the journal's end.
    broken_ = true;
    if (::ftruncate(fd_, size_) == 0)
        ::lseek(fd_, size_, SEEK_SET);
    return false;
}

void TListJournal::Remove()
{
    ::unlink(QFile::encodeName(path_).constData());
    // The descriptor stays open and locked until the object is destroyed, but a record appended
    // now would go to a file without a name, so Append refuses it.
    broken_ = true;
}

} // namespace platform
