#pragma once

#include "platform/system/LineList.h"

#include <QByteArray>
#include <cstdint>

namespace platform {

// One change that a run made to a stored list, said so that it still means the same when
// another run has changed the list's file meanwhile: an entry is known by its bytes and by
// which of the entries with those bytes it was, never by its place in the list.
struct TListChange {
    enum TKind : std::uint8_t { Append = 'A', Delete = 'D', Clear = 'C' };

    TKind Kind = Append;
    // Append: the new entry. Delete: the entry removed.
    QByteArray Entry;
    // Delete: 0 for the first entry with these bytes, 1 for the second, ...
    std::uint32_t Occurrence = 0;
    // Clear: every entry that the list held (sharing the list's buffer, not a copy of it).
    TLineList Cleared;

    bool operator==(const TListChange &) const = default;
};

TListChange AppendChange(const QByteArray &entry);
// The change that deletes entries[index].
TListChange DeleteChange(const TLineList &entries, qsizetype index);
TListChange ClearChange(TLineList entries);

// Applies a change to a list:
// - Append adds the entry at the end.
// - Delete removes the Occurrence-th entry with the bytes; when the list holds fewer of
//   them (another run deleted it too), nothing goes.
// - Clear removes, for every entry cleared, one entry with the same bytes, so that entries
//   another run added survive.
// On the list that the run itself held, every change does exactly what the run did.
void ApplyChange(TLineList &entries, const TListChange &change);

} // namespace platform
