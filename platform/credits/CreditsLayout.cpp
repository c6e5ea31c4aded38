/*
 * Works out line positions and the next scroll offset from plain numbers, keeping no state.
 */
#include "platform/credits/CreditsLayout.h"

namespace platform {

std::vector<TCreditsPlacement> PlaceCreditsLines(int offset, QSize panel, std::span<const QSize> extents)
{
    std::vector<TCreditsPlacement> placements;
    int y = offset;
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const int lower = y + extents[i].height();
        if (lower > 0)
            placements.push_back({int(i), panel.width() / 2 - extents[i].width() / 2, y});
        if (lower > panel.height())
            break;
        y = lower;
    }
    return placements;
}

int NextCreditsOffset(int offset, int lineCount, int lineHeight, int panelHeight)
{
    const int next = offset - 1;
    // With 3 lines of 10 in a panel of 50, offset -29 gives -30 and stays; -30 gives -31 and
    // restarts at 50.
    return next < -(lineCount * lineHeight) ? panelHeight : next;
}

} // namespace platform
