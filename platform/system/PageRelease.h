#pragma once

#include <cstddef>

namespace platform {

// Gives the pages that lie wholly inside a block of this process's own private memory back to
// the system, a large block's on several cores side by side, for a caller about to free the
// block: its contents are lost (the pages read as zeros), and the free that follows finds
// nothing left to give back. Freeing the pages of a long list is the longest part of its close,
// and one unmapping, of a free or of the exit, does it all on one core.
void GiveBackPages(const void *block, std::size_t size);

// Whether a block is large enough for GiveBackPages to do anything.
bool IsWorthGivingBack(std::size_t size);

} // namespace platform
