/*
 * Defines the numbering shared by code that handles shapes and gradient patterns. Each value comes
 * only from its position in its list, so inserting, removing or reordering a name renumbers those
 * after it and changes what a stored number means. Both lists fit in one byte.
 */
#pragma once

#include <cstdint>

namespace controls {

// The figures of the shape control, in their stored order.
enum TjvShapeType : std::uint8_t {
    jstRectangle, jstSquare, jstRoundRect, jstRoundSquare, jstEllipse, jstCircle, jstValve, jstValveUp,
    jstHouse, jstTriangleRight, jstTriangleUp, jstTriangleLeft, jstTriangleDown, jstArrowRight, jstArrowUp,
    jstArrowLeft, jstArrowDown, jstDiamond, jstOctagon, jstHexagon, jstHexagonFlat, jstUBarUp, jstUBarLeft,
    jstUBarDown, jstUBarRight, jstChairLeft, jstChairRight, jstBowlLeft, jstBowlRight, jstBowlDown, jstBowlUp,
    jstIBar, jstHBar, jst4Point, jstWaggle, jstCloudLeft, jstCloudRight, jstDoubleOval, jstDoubleOvalV,
    jstTorus, jstFrame, jstFrameNarrow, jstLBarUpLeft, jstLBarUpRight, jstLBarLeft, jstLBarRight,
    jst2HoleHoriz, jst2HoleVert, jstCubeUpRight, jstCubeUpLeft, jstCubeDownRight, jstCubeDownLeft,
    jstCubeHalf, jstRoofRight, jstRoofLeft, jstRoofFront, jstRoofBack, jstPyramid, jstMoret, jstZ, jstN,
    jstMatta, jstPistacheTop, jstPistacheBottom, jstPistacheLeft, jstPistacheRight, jst1Hole, jst1HoleBig,
    jstflower,
};
// Taken from the last name, so it is 69 now, with values 0 to 68. A name added after jstflower has
// to replace it here.
constexpr int jvShapeTypeCount = jstflower + 1;

// The gradient patterns, in their stored order.
enum TjvFillDirection : std::uint8_t {
    jgdUp, jgdDown, jgdLeft, jgdRight, jgdRectOut, jgdRectIn, jgdHorizCenter, jgdVertCenter, jgdCircOut,
    jgdCircIn, jgdNWSE, jgdNESW, jgdSENW, jgdSWNE, jgdUright, jgdULeft, jgdUUp, jgdUDown, jgdRCMix,
    jgdRCModulo, jgdQuatro, jgdDuo, jgdLNE, jgdLNW, jgdUpDown, jgdLeftRight,
};
// Follows the same rule: jgdLeftRight is 25, which makes 26 patterns.
constexpr int jvFillDirectionCount = jgdLeftRight + 1;

} // namespace controls
