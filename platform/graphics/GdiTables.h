#pragma once

#include "platform/graphics/GraphicsObjects.h"

#include <QPainter>
#include <QtGlobal>
#include <optional>
#include <span>

// The drawing tables of the original platform that both the canvas and the metafile
// players speak: raster operations, pen and brush styles, dash patterns and hatches.
namespace platform {

// Raster operations of block transfers (source S, destination D, pattern P): the operation
// code is the middle byte, the rest says how the platform computes it.
enum TRasterOp : unsigned {
    SRCCOPY = 0x00CC0020,   // S; a source with an alpha channel (an icon) is blended
    SRCPAINT = 0x00EE0086,  // S or D
    SRCAND = 0x008800C6,    // S and D
    SRCINVERT = 0x00660046, // S xor D
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
    PATCOPY = 0x00F00021,
    PATINVERT = 0x005A0049, // P xor D
    DSTINVERT = 0x00550009, // not D
    DSTCOPY = 0x00AA0029,   // D: leaves the destination as it is
};

// The operation code of a raster operation.
constexpr quint8 RopCode(quint32 rop) { return quint8(rop >> 16); }

// A masked transfer's pair of operations: the foreground one where the mask is set, the
// background one, whose code is the high byte, elsewhere.
constexpr quint32 MakeRop4(quint32 foreground, quint32 background)
{
    return ((background << 8) & 0xFF000000u) | foreground;
}
constexpr quint8 BackgroundRopCode(quint32 rop4) { return quint8(rop4 >> 24); }

// Whether the operation reads its source: swapping the source bits changes the result.
constexpr bool UsesSource(quint8 code) { return ((code >> 2) & 0x33) != (code & 0x33); }

// The composition mode of an operation that combines only source and destination, if it is one.
std::optional<QPainter::CompositionMode> SourceRopMode(quint8 code);

// How an operation that reads no source paints its area: with the current brush or with a
// solid colour (which inverting the destination ignores), by a composition mode.
struct TPatternRop {
    std::optional<Qt::GlobalColor> Colour; // none: the current brush
    QPainter::CompositionMode Mode;
};
// BLACKNESS, WHITENESS, PATCOPY, PATINVERT and DSTINVERT; none for the others, which paint
// nothing (DSTCOPY keeps the destination).
std::optional<TPatternRop> PatternRop(quint8 code);

// Binary raster operations of pens, 1 to 16.
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11; // draws nothing: callers skip the drawing
constexpr int R2_COPYPEN = 13;
// The composition mode of a binary raster operation; values out of range copy.
QPainter::CompositionMode Rop2Mode(int rop2);

// The composition mode of a canvas pen mode.
QPainter::CompositionMode PenModeComposition(TPenMode mode);

// Pen styles, in the order of the canvas's own.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
// A pen's style word: the style in the low bits, then its end caps and joins.
constexpr quint32 PS_STYLE_MASK = 0x0F;
constexpr quint32 PS_USERSTYLE = 7;
constexpr quint32 PS_ALTERNATE = 8;
constexpr quint32 PS_ENDCAP_SQUARE = 0x0100;
constexpr quint32 PS_ENDCAP_FLAT = 0x0200;
constexpr quint32 PS_ENDCAP_MASK = 0x0F00;
constexpr quint32 PS_JOIN_BEVEL = 0x1000;
constexpr quint32 PS_JOIN_MITER = 0x2000;
constexpr quint32 PS_JOIN_MASK = 0xF000;

// Whether text, hatch and dash gaps paint the background colour.
enum TBkMode { bkTransparent = 1, bkOpaque = 2 };

// Brush styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HATCHED = 2;
constexpr int BS_PATTERN = 3;
constexpr int BS_DIBPATTERN = 5;

// On and off lengths of the dashed styles, PS_DASH to PS_DASHDOTDOT: in pixels for 1-pixel
// pens, in pen widths for wide pens that draw dashes. Other styles have none.
std::span<const int> ThinDashes(int penStyle);
std::span<const int> WideDashes(int penStyle);

// The hatch patterns, HS_HORIZONTAL (0) to HS_DIAGCROSS (5); others are solid.
Qt::BrushStyle HatchStyle(int hatch);

} // namespace platform
