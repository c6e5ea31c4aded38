#pragma once

#include "platform/system/PageRelease.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

// Offsets into one buffer, none negative, each held in a `Narrow` while every one of them fits
// and all of them in 64 bits from the first that does not. With 32-bit `Narrow`, the line
// starts of a list file under 4 GiB, by far the usual one, take half the memory (and half the
// pages to fault in at the start and give back at the exit), and a buffer that grows past 4
// GiB costs one copy of the offsets, once.
template <typename Narrow>
class TWideningOffsets {
public:
    TWideningOffsets() = default;
    TWideningOffsets(const TWideningOffsets &) = default;
    TWideningOffsets(TWideningOffsets &&) = default;
    TWideningOffsets &operator=(const TWideningOffsets &) = default;
    TWideningOffsets &operator=(TWideningOffsets &&) = default;
    ~TWideningOffsets()
    {
        GiveBackPages(narrowOffsets_.data(), narrowOffsets_.capacity() * sizeof(Narrow));
        GiveBackPages(wideOffsets_.data(), wideOffsets_.capacity() * sizeof(std::int64_t));
    }

    qsizetype Size() const { return wide_ ? qsizetype(wideOffsets_.size()) : qsizetype(narrowOffsets_.size()); }
    qsizetype operator[](qsizetype index) const
    {
        return wide_ ? qsizetype(wideOffsets_[size_t(index)]) : qsizetype(narrowOffsets_[size_t(index)]);
    }

    // Room for `count` offsets, none of them above `largest`: the width is settled before the
    // first of them comes, so none is copied to widen.
    void Reserve(qsizetype count, qsizetype largest)
    {
        if (!Fits(largest))
            Widen();
        if (wide_)
            wideOffsets_.reserve(size_t(count));
        else
            narrowOffsets_.reserve(size_t(count));
    }

    void Append(qsizetype offset)
    {
        if (!Fits(offset))
            Widen();
        if (wide_)
            wideOffsets_.push_back(std::int64_t(offset));
        else
            narrowOffsets_.push_back(Narrow(offset));
    }

    void Erase(qsizetype index)
    {
        if (wide_)
            wideOffsets_.erase(wideOffsets_.begin() + index);
        else
            narrowOffsets_.erase(narrowOffsets_.begin() + index);
    }

    // Back to narrow: the buffer the offsets pointed into is gone. The old offsets' memory goes
    // back with `gone`.
    void Clear()
    {
        const TWideningOffsets gone = std::move(*this);
        *this = TWideningOffsets();
    }

    // Calls `visit(offset)` for the offsets in order, with the width looked at once, until it
    // returns false; returns whether it went through them all.
    template <typename Visit>
    bool ForEach(Visit visit) const
    {
        return wide_ ? std::all_of(wideOffsets_.cbegin(), wideOffsets_.cend(), [&](std::int64_t offset) { return visit(qsizetype(offset)); })
                     : std::all_of(narrowOffsets_.cbegin(), narrowOffsets_.cend(), [&](Narrow offset) { return visit(qsizetype(offset)); });
    }

private:
    bool Fits(qsizetype offset) const { return wide_ || std::uint64_t(offset) <= std::numeric_limits<Narrow>::max(); }

    void Widen()
    {
        wideOffsets_.reserve(std::max(narrowOffsets_.capacity(), narrowOffsets_.size() + 1));
        wideOffsets_.assign(narrowOffsets_.cbegin(), narrowOffsets_.cend());
        narrowOffsets_ = std::vector<Narrow>();
        wide_ = true;
    }

    std::vector<Narrow> narrowOffsets_;
    std::vector<std::int64_t> wideOffsets_;
    bool wide_ = false;
};

} // namespace platform
