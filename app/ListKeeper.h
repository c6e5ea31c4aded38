#pragma once

#include "platform/system/FileFingerprint.h"
#include "platform/system/ListChange.h"

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TComboBox;
class TListJournal;
} // namespace platform

// The window's two stored lists and their files. Every change of a list goes through here,
// so that it reaches the recovery journal before the handler returns; at close each list that
// needs it is saved, merged with what another instance saved meanwhile, between the journal's
// "replacing" and "saved" notes, and the journal goes.
class TListKeeper {
public:
    enum TList : std::uint8_t { StoredColours = 0, Labels = 1 };

    TListKeeper(platform::TComboBox &storedColours, platform::TComboBox &labels);
    ~TListKeeper();

    // Start-up, before the lists are read, with the lists' folder current: removes what cut
    // saves left beside the lists, brings into the list files the changes of runs that ended
    // without closing, each exactly once, and begins this run's journal. A list file that is there but cannot be read keeps those changes waiting in
    // their journal. What the boxes hold now is what a list without a file starts from.
    void Open(const QString &folder);
    // Replaces the items of the list with the lines of its file; raises "Cannot open file".
    void Load(TList list);

    void Append(TList list, const QByteArray &entry);
    // Several entries at once (an imported palette), with one flush of the journal.
    void Append(TList list, const QByteArrayList &entries);
    void Delete(TList list, qsizetype index);
    void Clear(TList list);

    // Close: writes the list to its file, unless the file is there but was never read (its
    // changes then wait in the journal for a run that can read it), or the list is unchanged
    // and its file is still the one read, in the form a save writes. When the file has been
    // written by someone else since it was read, this run's changes are applied to the file
    // as it is now, so that the other instance's changes stay. Raises "Cannot create file".
    void Save(TList list);
    // After the saves: the journal goes, unless it holds changes that no file has yet.
    void Close();

private:
    struct TStoredList {
        QString FileName;
        platform::TComboBox *Box = nullptr;
        // What the list holds when its file does not exist.
        platform::TLineList Unfiled;
        bool MayBeWritten = false;
        // The changes that the stale journals held for it are in its file now.
        bool Recovered = false;
        platform::TFileFingerprint AsRead;
        // The digest of the file's bytes at start, before the recovery.
        platform::TContentDigest Content;
        // This run's changes since the file was read.
        QList<platform::TListChange> Changes;
    };

    void Record(TList list, QList<platform::TListChange> changes);
    void Recover(TList list);
    void NoteSavedInStaleJournals(TList list);

    QString folder_;
    std::array<TStoredList, 2> lists_;
    std::unique_ptr<platform::TListJournal> journal_;
    std::vector<std::unique_ptr<platform::TListJournal>> stale_;
};
