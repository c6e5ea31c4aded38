/*
 * Translates the platform's numeric drawing codes into Qt composition modes, brush patterns and
 * dash lengths through constant tables. Transfer operations are searched by their code byte and
 * give an empty optional when no row matches, so the caller has to decide what to do then. Pen
 * operations, hatches and dash styles are used as indexes after a range check, with copying, a
 * solid pattern or an empty span for values outside it. Canvas pen modes take the same path as the
 * binary raster operations, so both read one table.
 */
#include "platform/graphics/GdiTables.h"

#include <algorithm>
#include <array>

namespace platform {

// The dash lookups take a canvas pen style as a plain number, so the two numberings have to agree;
// psDot and psDashDot are held in place by their neighbours.
static_assert(psDash == PS_DASH && psDashDotDot == PS_DASHDOTDOT && psClear == PS_NULL && psInsideFrame == PS_INSIDEFRAME,
              "the canvas's pen styles are the platform's");
// The numberings agree for these two alone: bsHorizontal is 2, which on the platform is BS_HATCHED
// with a hatch number of its own.
static_assert(bsSolid == BS_SOLID && bsClear == BS_NULL, "the canvas's brush styles are the platform's");

namespace {

// The binary raster operations 1..16 as composition modes (13, copy, is plain painting).
constexpr std::array<QPainter::CompositionMode, 16> rop2Modes = {
    QPainter::RasterOp_ClearDestination,           // black
    QPainter::RasterOp_NotSourceAndNotDestination, // not merge pen
    QPainter::RasterOp_NotSourceAndDestination,    // mask not pen
    QPainter::RasterOp_NotSource,                  // not copy pen
    QPainter::RasterOp_SourceAndNotDestination,    // mask pen not
    QPainter::RasterOp_NotDestination,             // not
    QPainter::RasterOp_SourceXorDestination,       // xor pen
    QPainter::RasterOp_NotSourceOrNotDestination,  // not mask pen
    QPainter::RasterOp_SourceAndDestination,       // mask pen
    QPainter::RasterOp_NotSourceXorDestination,    // not xor pen
    QPainter::CompositionMode_DestinationOver,     // no operation: never used, see R2_NOP
    QPainter::RasterOp_NotSourceOrDestination,     // merge not pen
    QPainter::CompositionMode_SourceOver,          // copy pen
    QPainter::RasterOp_SourceOrNotDestination,     // merge pen not
    QPainter::RasterOp_SourceOrDestination,        // merge pen
    QPainter::RasterOp_SetDestination,             // white
};

struct TSourceRop {
    quint8 Code;
    QPainter::CompositionMode Mode;
};
// RopCode keeps the middle byte, so SRCCOPY, 0x00CC0020, is found under 0xCC. The last four rows
// have no TRasterOp name and give that byte directly.
constexpr std::array<TSourceRop, 8> sourceRops = {{
    {RopCode(SRCCOPY), QPainter::CompositionMode_SourceOver},
    {RopCode(SRCPAINT), QPainter::RasterOp_SourceOrDestination},
    {RopCode(SRCAND), QPainter::RasterOp_SourceAndDestination},
    {RopCode(SRCINVERT), QPainter::RasterOp_SourceXorDestination},
    {0x33, QPainter::RasterOp_NotSource},                  // not source copy
    {0x44, QPainter::RasterOp_SourceAndNotDestination},    // source erase
    {0x11, QPainter::RasterOp_NotSourceAndNotDestination}, // not source erase
    {0xBB, QPainter::RasterOp_NotSourceOrDestination},     // merge paint
}};

struct TPatternRopRow {
    quint8 Code;
    TPatternRop Rop;
};
// The code of BLACKNESS is 0, so a zero code is a real row here and can't serve as a mark for "no
// operation".
constexpr std::array<TPatternRopRow, 5> patternRops = {{
    {RopCode(BLACKNESS), {Qt::black, QPainter::CompositionMode_SourceOver}},
    {RopCode(WHITENESS), {Qt::white, QPainter::CompositionMode_SourceOver}},
    {RopCode(PATCOPY), {std::nullopt, QPainter::CompositionMode_SourceOver}},
    {RopCode(PATINVERT), {std::nullopt, QPainter::RasterOp_SourceXorDestination}},
    {RopCode(DSTINVERT), {Qt::white, QPainter::RasterOp_NotDestination}},
}};

// Lengths alternate between drawn and skipped, starting with drawn, so each array has an even
// count. The dash, dash-dot and dash-dot-dot patterns all repeat after 24 pixels, for example 9 +
// 6 + 3 + 6.
constexpr std::array dash{18, 6};
constexpr std::array dot{3, 3};
constexpr std::array dashDot{9, 6, 3, 6};
constexpr std::array dashDotDot{9, 3, 3, 3, 3, 3};
// The order follows PS_DASH to PS_DASHDOTDOT. The spans only point at the arrays above, which
// therefore need static storage.
constexpr std::array<std::span<const int>, 4> thinDashes{dash, dot, dashDot, dashDotDot};

// A pen 5 pixels wide draws this one as 15 pixels on and 5 off.
constexpr std::array wideDash{3, 1};
constexpr std::array wideDot{1, 1};
constexpr std::array wideDashDot{3, 1, 1, 1};
constexpr std::array wideDashDotDot{3, 1, 1, 1, 1, 1};
constexpr std::array<std::span<const int>, 4> wideDashes{wideDash, wideDot, wideDashDot, wideDashDotDot};

// The position is the hatch number, so reordering the entries changes what callers get.
constexpr std::array<Qt::BrushStyle, 6> hatches = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

std::span<const int> DashesOf(const std::array<std::span<const int>, 4> &table, int penStyle)
{
    // The check has to come before the subtraction: PS_SOLID, 0, would become -1 and wrap to a
    // huge index.
    if (penStyle < PS_DASH || penStyle > PS_DASHDOTDOT)
        return {};
    return table[std::size_t(penStyle - PS_DASH)];
}

} // namespace

std::optional<QPainter::CompositionMode> SourceRopMode(quint8 code)
{
    // Pattern codes such as 0xF0 (PATCOPY) have no row here; PatternRop answers for them.
    const auto found =
        std::find_if(sourceRops.begin(), sourceRops.end(), [code](const TSourceRop &r) { return r.Code == code; });
    if (found == sourceRops.end())
        return std::nullopt;
    return found->Mode;
}

std::optional<TPatternRop> PatternRop(quint8 code)
{
    const auto found = std::find_if(patternRops.begin(), patternRops.end(),
                                    [code](const TPatternRopRow &r) { return r.Code == code; });
    if (found == patternRops.end())
        return std::nullopt;
    return found->Rop;
}

QPainter::CompositionMode Rop2Mode(int rop2)
{
    // Operations count from 1 and the table from 0, so R2_XORPEN, 7, reads entry 6. Both 0 and 17
    // become 13 and read entry 12, plain painting.
    const int rop = rop2 >= 1 && rop2 <= 16 ? rop2 : R2_COPYPEN;
    return rop2Modes[std::size_t(rop - 1)];
}

QPainter::CompositionMode PenModeComposition(TPenMode mode)
{
    switch (mode) {
    case pmXor:
        return Rop2Mode(R2_XORPEN);
    case pmNot:
        return Rop2Mode(R2_NOT);
    case pmNotXor:
        return Rop2Mode(R2_NOTXORPEN);
    case pmCopy:
        break;
    }
    return Rop2Mode(R2_COPYPEN);
}

std::span<const int> ThinDashes(int penStyle) { return DashesOf(thinDashes, penStyle); }

std::span<const int> WideDashes(int penStyle) { return DashesOf(wideDashes, penStyle); }

Qt::BrushStyle HatchStyle(int hatch)
{
    if (hatch < 0 || hatch >= int(hatches.size()))
        return Qt::SolidPattern;
    return hatches[std::size_t(hatch)];
}

} // namespace platform
