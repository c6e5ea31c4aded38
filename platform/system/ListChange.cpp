/*
 * Describes edits of a list as records that name an entry by its bytes, and replays them on a list
 * that may have changed since. The functions that make a record leave the list as it is.
 * ApplyChange carries the edit out, choosing the work by Kind.
 */
#include "platform/system/ListChange.h"

#include <QHash>

namespace platform {

TListChange AppendChange(const QByteArray &entry) { return {TListChange::Append, entry, 0, {}}; }

// Must run before the entry is deleted, with index in range, because it counts the equal entries
// ahead of it. In the list a, b, a, index 2 gives Occurrence 1.
TListChange DeleteChange(const TLineList &entries, qsizetype index)
{
    const QByteArrayView entry = entries.View(index);
    std::uint32_t before = 0;
    for (qsizetype i = 0; i < index; ++i)
        before += entries.View(i) == entry;
    return {TListChange::Delete, entry.toByteArray(), before, {}};
}

TListChange ClearChange(TLineList entries) { return {TListChange::Clear, {}, 0, std::move(entries)}; }

namespace {

void DeleteOccurrence(TLineList &entries, const QByteArray &entry, std::uint32_t occurrence)
{
    std::uint32_t seen = 0;
    for (qsizetype i = 0; i < entries.Count(); ++i)
        if (entries.View(i) == entry && seen++ == occurrence) {
            entries.Delete(i);
            return;
        }
}

// The counts look at the cleared list's own bytes: a clear of millions of entries makes no
// copy of each.
void RemoveEach(TLineList &entries, const TLineList &removed)
{
    // The keys point into the buffer of removed, which must stay unchanged while the map is in
    // use. With entries a, a, b and one a cleared, the first a goes and a, b stay in order.
    QHash<QByteArrayView, qsizetype> toRemove;
    toRemove.reserve(removed.Count());
    for (qsizetype i = 0; i < removed.Count(); ++i)
        ++toRemove[removed.View(i)];
    TLineList kept;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QByteArrayView entry = entries.View(i);
        auto found = toRemove.find(entry);
        if (found != toRemove.end() && found.value() > 0)
            --found.value();
        else
            kept.Append(entry);
    }
    entries = std::move(kept);
}

} // namespace

void ApplyChange(TLineList &entries, const TListChange &change)
{
    switch (change.Kind) {
    case TListChange::Append:
        entries.Append(change.Entry);
        return;
    case TListChange::Delete:
        DeleteOccurrence(entries, change.Entry, change.Occurrence);
        return;
    case TListChange::Clear:
        RemoveEach(entries, change.Cleared);
        return;
    }
}

} // namespace platform
