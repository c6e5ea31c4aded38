#pragma once

#include "platform/system/FileFingerprint.h"
#include "platform/system/ListChange.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The recovery journal: every change a run makes to its lists, written and flushed to the
// disk as it happens, so that a run that is killed or loses its power loses nothing. A clean
// close saves the lists and removes the journal; a journal found at start belongs to a run
// that did not close, and its changes are applied to the lists then.
//
// Each running instance writes a journal of its own, "tintora-<process id>.journal" beside
// the lists, and holds an exclusive lock on it while it runs. A journal that nobody holds
// locked is stale, whatever its number says: the lock goes with its process, even after a
// kill, and a process id used again does not matter.
//
// The file: a 20-byte header (the 8 bytes "TNTJRNL1", the time of its creation in
// milliseconds since 1970 as 8 bytes, a CRC-32 of those 16), then records:
//   length of the body (4 bytes) | body | CRC-32 of the length and the body (4 bytes)
// with a body of kind and list (1 byte each), then for
//   'A' append: the entry; 'D' delete: the occurrence (4 bytes), the entry;
//   'C' clear: each entry cleared as its length (4 bytes) and its bytes; 'S' saved: nothing;
//   'R' replacing: the size (8 bytes) and digest (8 bytes) of the bytes about to replace the
//   list's file.
// Numbers are little-endian. A record that is cut short or fails its checksum ends the
// journal: it and everything after it are ignored (a write torn by a crash).
//
// Each change is applied exactly once, whatever instant a crash hits: a save notes "replacing"
// (flushed) before the file is replaced and "saved" after. At recovery, a file whose bytes
// have the digest of a "replacing" note already holds every change before that note; one
// without holds every change before the last "saved" note only.

// A change of list number List; the note that this list was saved to its file with every
// change before it; or the note that the bytes of Replacing are about to replace that file.
struct TJournalRecord {
    std::uint8_t List = 0;
    bool Saved = false;
    TListChange Change;
    // Not empty for a "replacing" note.
    TContentDigest Replacing;

    bool operator==(const TJournalRecord &) const = default;
};

TJournalRecord ChangeRecord(std::uint8_t list, TListChange change);
TJournalRecord SavedNote(std::uint8_t list);
TJournalRecord ReplacingNote(std::uint8_t list, TContentDigest replacing);

struct TJournalContents {
    // false when the bytes do not begin with a journal's header: not ours, left alone.
    bool Recognised = false;
    std::uint64_t CreatedMs = 0;
    QList<TJournalRecord> Records;
    // The bytes up to the end of the last sound record.
    qint64 SoundSize = 0;
};

QByteArray EncodeJournalHeader(std::uint64_t createdMs);
QByteArray EncodeJournalRecord(const TJournalRecord &record);
// Every sound record of the bytes.
TJournalContents DecodeJournal(const QByteArray &bytes);

// The changes of the list that its file, whose bytes are `file` now, still lacks: those after
// the last "saved" note, or after the last "replacing" note of the file's bytes.
QList<TListChange> UnsavedChanges(const QList<TJournalRecord> &records, std::uint8_t list, const TContentDigest &file);

std::uint32_t Crc32(QByteArrayView bytes);

// One journal file, open and locked by this process.
class TListJournal {
public:
    TListJournal(const TListJournal &) = delete;
    TListJournal &operator=(const TListJournal &) = delete;
    // Closes the file, which releases the lock; the file stays.
    ~TListJournal();

    // A new journal of this process in the folder; none when the folder cannot take one (the
    // run then goes without).
    static std::unique_ptr<TListJournal> Create(const QString &folder);
    // The stale journals of the folder, locked now by this process, oldest first. Each is read
    // record by record, and of each list only the records since its last "saved" note are
    // kept: a long journal costs no more memory than the changes its lists still lack. A
    // journal that cannot be read to its end now is left for a later start; the unfinished
    // header of a journal whose run was cut while creating it is removed.
    static std::vector<std::unique_ptr<TListJournal>> TakeStale(const QString &folder);

    QString FileName() const { return path_; }
    // What the journal held when it was taken; the records of a new journal are not kept.
    const TJournalContents &Contents() const { return contents_; }

    // Appends the record and flushes it to the disk; false when it could not. A journal that
    // cannot take a record (a full disk) takes none after it; the lists are still saved at
    // close as usual.
    bool Append(const TJournalRecord &record);
    // Several records with one flush: a crash keeps a first part of them.
    bool Append(const QList<TJournalRecord> &records);
    void Remove();

private:
    TListJournal(int fd, QString path, qint64 size);

    int fd_ = -1;
    QString path_;
    qint64 size_ = 0;
    bool broken_ = false;
    TJournalContents contents_;
};

} // namespace platform
