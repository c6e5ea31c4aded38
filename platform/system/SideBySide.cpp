/*
 * Decides how many slices a job is worth and runs them on threads.
 */
#include "platform/system/SideBySide.h"

#include <algorithm>
#include <vector>

namespace platform {

std::int64_t SlicesWorthFor(std::int64_t size)
{
    constexpr std::int64_t sliceAtLeast = std::int64_t(8) << 20;
    constexpr std::int64_t slicesAtMost = 8;
    // Most jobs are small: they need not ask the system for its cores.
    if (size < 2 * sliceAtLeast)
        return 1;
    // The system may report 0 cores when it cannot tell. With two or more, 20 MB gives 2 slices.
    const std::int64_t cores = std::max<std::int64_t>(std::thread::hardware_concurrency(), 1);
    return std::clamp<std::int64_t>(size / sliceAtLeast, 1, std::min(cores, slicesAtMost));
}

void SideBySide(std::int64_t count, const std::function<void(std::int64_t index)> &work)
{
    // The threads are joined when this vector goes, even if work(0) throws.
    std::vector<std::jthread> helpers;
    for (std::int64_t index = 1; index < count; ++index) {
        try {
            helpers.emplace_back(work, index);
        } catch (const std::system_error &) {
            work(index);
        }
    }
    if (count > 0)
        work(0);
}

} // namespace platform
