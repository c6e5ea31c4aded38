#pragma once

#include "platform/core/Color.h"
#include "platform/core/ColorSpaces.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// A list of named colours, and the name nearest to a colour by the smallest ΔE in OKLab.
class TColourNames {
public:
    struct TNearest {
        QString Name;
        TColor Colour;
        // ΔE OK on the scale where black to white is 1.
        double Distance;
    };

    // One colour a line: six hex digits, a space, the name; blank lines are skipped. A line of
    // another shape raises platform::Error naming it.
    static TColourNames FromText(const QByteArray &text);

    qsizetype Count() const { return qsizetype(entries_.size()); }
    // Of equally near names, the first in the list; nothing for an empty list.
    std::optional<TNearest> Nearest(TColor colour) const;

private:
    struct TEntry {
        QString Name;
        TColor Colour;
        TOklab Lab;
    };
    std::vector<TEntry> entries_;
};

} // namespace platform
