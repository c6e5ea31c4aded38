#pragma once

#include <QSize>
#include <span>
#include <vector>

namespace platform {

// Where one line of the scrolling credits is drawn: its index and the top-left corner of its text.
struct TCreditsPlacement {
    int Index = 0;
    int X = 0;
    int Y = 0;
    bool operator==(const TCreditsPlacement &) const = default;
};

// The lines to draw in a panel of the given size, from the top of the text at `offset`
// downwards. `extents` holds each line's text width and line height. A line is centred
// (half the panel width less half the text width, each halved with truncation); lines
// whose lower edge is at or above the top edge are left out; the placing stops after the
// first line whose lower edge passes the bottom edge.
std::vector<TCreditsPlacement> PlaceCreditsLines(int offset, QSize panel, std::span<const QSize> extents);

// The offset after one scroll step: one pixel up; once below minus the height of the whole
// text (lines times line height) the text starts again at the bottom edge, `panelHeight`.
int NextCreditsOffset(int offset, int lineCount, int lineHeight, int panelHeight);

} // namespace platform
