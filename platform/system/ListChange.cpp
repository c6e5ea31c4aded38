#include "platform/system/ListChange.h"

#include <QHash>

#include <algorithm>

namespace platform {

TListChange AppendChange(const QByteArray &entry) { return {TListChange::Append, entry, 0, {}}; }

TListChange DeleteChange(const QByteArrayList &entries, qsizetype index)
{
    const QByteArray &entry = entries[index];
    const auto before = std::count(entries.cbegin(), entries.cbegin() + index, entry);
    return {TListChange::Delete, entry, std::uint32_t(before), {}};
}

TListChange ClearChange(QByteArrayList entries) { return {TListChange::Clear, {}, 0, std::move(entries)}; }

namespace {

void DeleteOccurrence(QByteArrayList &entries, const QByteArray &entry, std::uint32_t occurrence)
{
    std::uint32_t seen = 0;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i] == entry && seen++ == occurrence) {
            entries.removeAt(i);
            return;
        }
}

void RemoveEach(QByteArrayList &entries, const QByteArrayList &removed)
{
    QHash<QByteArray, qsizetype> toRemove;
    for (const QByteArray &entry : removed)
        ++toRemove[entry];
    QByteArrayList kept;
    for (QByteArray &entry : entries) {
        auto found = toRemove.find(entry);
        if (found != toRemove.end() && found.value() > 0)
            --found.value();
        else
            kept.append(std::move(entry));
    }
    entries = std::move(kept);
}

} // namespace

void ApplyChange(QByteArrayList &entries, const TListChange &change)
{
    switch (change.Kind) {
    case TListChange::Append:
        entries.append(change.Entry);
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
