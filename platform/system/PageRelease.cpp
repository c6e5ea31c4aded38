#include "platform/system/PageRelease.h"

#include "platform/system/SideBySide.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

// One slice gains nothing over the free itself.
bool IsWorthGivingBack(std::size_t size) { return SlicesWorthFor(std::int64_t(size)) > 1; }

void GiveBackPages(const void *block, std::size_t size)
{
    if (!IsWorthGivingBack(size))
        return;
    const std::int64_t count = SlicesWorthFor(std::int64_t(size));
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto begin = std::uintptr_t(block);
    // Whole pages only: the allocator's own notes lie just before and after the block.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + size) / page * page;
    if (end <= first)
        return;
    const std::uintptr_t slice = ((end - first) / std::uintptr_t(count) + page - 1) / page * page;
    SideBySide(count, [=](std::int64_t index) {
        const std::uintptr_t from = first + std::uintptr_t(index) * slice;
        if (from < end)
            ::madvise(reinterpret_cast<void *>(from), std::min(slice, end - from), MADV_DONTNEED);
    });
}

} // namespace platform
