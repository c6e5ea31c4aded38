#pragma once

#include "platform/pictures/metafile/MetafileReader.h"

#include <optional>
#include <utility>

namespace platform {

class TMetafilePainter;

// The records that only set the drawing state and mean the same in both formats: each
// format numbers them its own way and lays out their arguments its own way.
enum class TStateRecord {
    srSaveDC,
    srRestoreDC,
    srSetBkMode,
    srSetBkColor,
    srSetTextColor,
    srSetTextAlign,
    srSetPolyFillMode,
    srSetRop2,
    srSetStretchBltMode,
    srSetWindowOrg,
    srSetViewportOrg,
    srOffsetWindowOrg,
    srOffsetViewportOrg,
    srSetWindowExt,
    srSetViewportExt,
    srScaleWindowExt,
    srScaleViewportExt,
};

// How a format stores a record's arguments: the width of its integers, and whether they
// come last first (the 16-bit format keeps y before x, and denominators before numerators).
struct TRecordArguments {
    TFieldSize Size;
    bool LastFirst;
};

// A format's record number and the state record it stands for.
using TStateRecordName = std::pair<quint32, TStateRecord>;

template <std::size_t N>
std::optional<TStateRecord> FindStateRecord(const TStateRecordName (&names)[N], quint32 type)
{
    for (const auto &[number, record] : names)
        if (number == type)
            return record;
    return std::nullopt;
}

// Reads the record's arguments and applies it to the painter's state.
void ApplyStateRecord(TMetafilePainter &painter, TStateRecord record, TMetafileReader &r, TRecordArguments format);

} // namespace platform
