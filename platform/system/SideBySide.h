#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace platform {

// How many slices a job over `size` bytes of memory or file is worth doing side by side: one
// per core, at most eight, none under 8 MB (smaller slices cost more in threads than they save).
std::int64_t SlicesWorthFor(std::int64_t size);

// Calls `work(index)` for every index in [0, count) side by side: index 0 on this thread, every
// other on a thread of its own, or on this one when no thread can be had. Returns when all
// are done.
void SideBySide(std::int64_t count, const std::function<void(std::int64_t index)> &work);

// Runs `work` on a thread of its own that nobody waits for, or here when no thread can be had.
template <typename Work>
void Apart(Work work)
{
    const auto job = std::make_shared<Work>(std::move(work));
    try {
        std::thread([job] { (*job)(); }).detach();
    } catch (const std::system_error &) {
        (*job)();
    }
}

} // namespace platform
