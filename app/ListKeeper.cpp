#include "app/ListKeeper.h"

#include "app/ListFileNames.h"
#include "platform/system/FolderLock.h"
#include "platform/system/ListJournal.h"
#include "platform/system/StringFile.h"
#include "platform/widgets/ComboBox.h"

#include <QFileInfo>

#include <algorithm>

using namespace platform;

namespace {

// Long enough for a peer's save of its lists, short enough that nobody notices a wait.
constexpr int folderLockWait = 3000;

// A file in the list's place that is no list the program could read: a folder, a pipe, a
// file without read permission.
bool IsUnreadable(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.exists() && !(file.isFile() && file.isReadable());
}

// Whether the lines are held as the bytes a save of them writes, and as many: a list as it was
// read from a file in that form, which nothing has deleted from or added to since. Costs
// nothing for such a list (its bytes are one piece).
bool IsFileFormOfSize(const TLineList &lines, std::int64_t size)
{
    if (!lines.IsFileForm())
        return false;
    std::int64_t bytes = 0;
    lines.ForEachPiece([&bytes](QByteArrayView piece) {
        bytes += piece.size();
        return true;
    });
    return bytes == size;
}

} // namespace

TListKeeper::TListKeeper(TComboBox &storedColours, TComboBox &labels)
{
    lists_[StoredColours].FileName = coloursFileName;
    lists_[StoredColours].Box = &storedColours;
    lists_[Labels].FileName = labelsFileName;
    lists_[Labels].Box = &labels;
}

TListKeeper::~TListKeeper() = default;

void TListKeeper::Open(const QString &folder)
{
    for (TStoredList &stored : lists_)
        stored.Unfiled = stored.Box->Items().Items();
    folder_ = folder;
    const TFolderLock lock(folder_, folderLockWait);
    // Under the lock no save of a peer is under way; a temporary that a save is writing
    // without it is locked by that save and stays.
    for (const TStoredList &stored : lists_)
        RemoveLeftTemporaries(stored.FileName);
    stale_ = TListJournal::TakeStale(folder);
    journal_ = TListJournal::Create(folder);
    Recover(StoredColours);
    Recover(Labels);
    // A journal all of whose changes are in the files now has done its work.
    std::erase_if(stale_, [this](const std::unique_ptr<TListJournal> &journal) {
        for (std::uint8_t list : {StoredColours, Labels})
            if (!lists_[list].Recovered && !UnsavedChanges(journal->Contents().Records, list, lists_[list].Content).isEmpty())
                return false;
        journal->Remove();
        return true;
    });
    // A list is written at close only when its file was read or did not exist, so that a
    // file that could not be read is never replaced by a list that never held it.
    for (TStoredList &stored : lists_) {
        stored.AsRead = TakeFingerprint(stored.FileName);
        stored.MayBeWritten = !stored.AsRead.Exists;
    }
}

// The changes go into the file between two notes in every journal they came from: "replacing"
// with the digest of the new bytes before, "saved" after. A crash at any instant between
// them leaves either the old file, whose changes the next start applies again, or the new
// one, which the digest tells. A journal that cannot take the first note keeps its changes
// for a later start, as does a file that cannot be read.
void TListKeeper::Recover(TList list)
{
    TStoredList &stored = lists_[list];
    if (stale_.empty())
        return;
    stored.Content = DigestOfFile(stored.FileName);
    QList<TListChange> changes;
    std::vector<TListJournal *> sources;
    for (const auto &journal : stale_) {
        const QList<TListChange> unsaved = UnsavedChanges(journal->Contents().Records, list, stored.Content);
        if (!unsaved.isEmpty()) {
            changes += unsaved;
            sources.push_back(journal.get());
        }
    }
    if (changes.isEmpty() || IsUnreadable(stored.FileName))
        return;
    TLineList entries = QFileInfo::exists(stored.FileName) ? LoadLinesFromFile(stored.FileName) : stored.Unfiled;
    for (const TListChange &change : changes)
        ApplyChange(entries, change);
    const TContentDigest replacing = DigestOfLines(entries);
    for (TListJournal *journal : sources)
        if (!journal->Append(ReplacingNote(list, replacing)))
            return;
    SaveLinesToFile(entries, stored.FileName);
    for (TListJournal *journal : sources)
        journal->Append(SavedNote(list));
    stored.Recovered = true;
}

void TListKeeper::Load(TList list)
{
    TStoredList &stored = lists_[list];
    stored.Box->SetItems(LoadLinesFromFile(stored.FileName));
    stored.MayBeWritten = true;
}

void TListKeeper::Record(TList list, QList<TListChange> changes)
{
    if (journal_) {
        QList<TJournalRecord> records;
        records.reserve(changes.size());
        for (const TListChange &change : changes)
            records.append(ChangeRecord(list, change));
        journal_->Append(records);
    }
    lists_[list].Changes += std::move(changes);
}

void TListKeeper::Append(TList list, const QByteArray &entry)
{
    Record(list, {AppendChange(entry)});
    lists_[list].Box->AppendItem(entry);
}

void TListKeeper::Append(TList list, const QByteArrayList &entries)
{
    QList<TListChange> changes;
    changes.reserve(entries.size());
    for (const QByteArray &entry : entries)
        changes.append(AppendChange(entry));
    Record(list, std::move(changes));
    for (const QByteArray &entry : entries)
        lists_[list].Box->AppendItem(entry);
}

void TListKeeper::Delete(TList list, qsizetype index)
{
    Record(list, {DeleteChange(lists_[list].Box->Items().Items(), index)});
    lists_[list].Box->DeleteItem(index);
}

void TListKeeper::Clear(TList list)
{
    Record(list, {ClearChange(lists_[list].Box->Items().Items())});
    lists_[list].Box->ClearItems();
}

void TListKeeper::Save(TList list)
{
    TStoredList &stored = lists_[list];
    if (!stored.MayBeWritten)
        return;
    const TFolderLock lock(folder_, folderLockWait);
    const bool unchanged = IsUnchangedSince(stored.FileName, stored.AsRead);
    // The file already is the list: writing it again would only cost the time of a save.
    if (unchanged && stored.AsRead.Exists && stored.Changes.isEmpty() && IsFileFormOfSize(stored.Box->Items().Items(), stored.AsRead.Size))
        return;
    // Nothing can be merged with a thing that is no readable file: the save then goes as
    // always, and fails where it cannot replace it.
    const bool merge = !unchanged && QFileInfo::exists(stored.FileName) && !IsUnreadable(stored.FileName);
    TLineList merged;
    if (merge) {
        merged = LoadLinesFromFile(stored.FileName);
        for (const TListChange &change : stored.Changes)
            ApplyChange(merged, change);
    }
    const TLineList &entries = merge ? merged : stored.Box->Items().Items();
    NoteSavedInStaleJournals(list);
    if (journal_)
        journal_->Append(ReplacingNote(list, DigestOfLines(entries)));
    SaveLinesToFile(entries, stored.FileName);
    stored.Changes.clear();
    if (journal_)
        journal_->Append(SavedNote(list));
}

// A run killed after it replaced the file and before it noted that has its changes in the file
// now; once this save replaces the file, its digest can no longer tell, so the note is made
// for it first.
void TListKeeper::NoteSavedInStaleJournals(TList list)
{
    std::vector<std::unique_ptr<TListJournal>> stale = TListJournal::TakeStale(folder_);
    if (stale.empty())
        return;
    const TContentDigest file = DigestOfFile(lists_[list].FileName);
    for (const auto &journal : stale) {
        const QList<TJournalRecord> &records = journal->Contents().Records;
        if (UnsavedChanges(records, list, file).isEmpty() && !UnsavedChanges(records, list, {}).isEmpty())
            journal->Append(SavedNote(list));
    }
}

void TListKeeper::Close()
{
    const bool allSaved = std::all_of(lists_.cbegin(), lists_.cend(), [](const TStoredList &stored) { return stored.Changes.isEmpty(); });
    if (journal_ && allSaved)
        journal_->Remove();
    journal_.reset();
    stale_.clear();
}
