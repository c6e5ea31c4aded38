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
    stale_ = TListJournal::TakeStale(folder);
    journal_ = TListJournal::Create(folder);
    Recover(StoredColours);
    Recover(Labels);
    // A journal all of whose changes are in the files now has done its work.
    std::erase_if(stale_, [this](const std::unique_ptr<TListJournal> &journal) {
        for (std::uint8_t list : {StoredColours, Labels})
            if (!lists_[list].Recovered && !UnsavedChanges(journal->Contents().Records, list).isEmpty())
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

// The journals' changes go into the file and are then noted as saved in them; a crash
// between the two can only repeat them at the next start, never lose them.
void TListKeeper::Recover(TList list)
{
    TStoredList &stored = lists_[list];
    QList<TListChange> changes;
    std::vector<TListJournal *> sources;
    for (const auto &journal : stale_) {
        const QList<TListChange> unsaved = UnsavedChanges(journal->Contents().Records, list);
        if (!unsaved.isEmpty()) {
            changes += unsaved;
            sources.push_back(journal.get());
        }
    }
    if (changes.isEmpty())
        return;
    if (IsUnreadable(stored.FileName))
        return;
    TLineList entries = QFileInfo::exists(stored.FileName) ? LoadLinesFromFile(stored.FileName) : stored.Unfiled;
    for (const TListChange &change : changes)
        ApplyChange(entries, change);
    SaveLinesToFile(entries, stored.FileName);
    for (TListJournal *journal : sources)
        journal->Append({list, true, {}});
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
            records.append({list, false, change});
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
    // Nothing can be merged with a thing that is no readable file: the save then goes as
    // always, and fails where it cannot replace it.
    if (!IsUnchangedSince(stored.FileName, stored.AsRead) && QFileInfo::exists(stored.FileName)
        && !IsUnreadable(stored.FileName)) {
        TLineList entries = LoadLinesFromFile(stored.FileName);
        for (const TListChange &change : stored.Changes)
            ApplyChange(entries, change);
        SaveLinesToFile(entries, stored.FileName);
    } else {
        SaveLinesToFile(stored.Box->Items().Items(), stored.FileName);
    }
    stored.Changes.clear();
    if (journal_)
        journal_->Append({list, true, {}});
}

void TListKeeper::Close()
{
    const bool allSaved = std::all_of(lists_.cbegin(), lists_.cend(), [](const TStoredList &stored) { return stored.Changes.isEmpty(); });
    if (journal_ && allSaved)
        journal_->Remove();
    journal_.reset();
    stale_.clear();
}
