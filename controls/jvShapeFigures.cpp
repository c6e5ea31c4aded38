/*
 * Describes each shape as a plan: the figures to draw and the clip terms that bound a gradient.
 * FigurePlan looks up the shape's family in the dispatch table and calls the family's routine,
 * which finds the shape's row in its own table and computes the coordinates from the geometry it
 * is given. ClipRegion then turns the terms into one region, and DrawFigure puts a single figure
 * on the canvas. Nothing is kept between calls: the tables are constant and each plan is built
 * anew. A new shape needs a dispatch row and, for the table-driven families, a row in the family's
 * table.
 */
#include "controls/jvShapeFigures.h"

#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <array>

using namespace platform;

namespace controls {

namespace {

using TVertices = std::vector<TPoint>;
using TFamilyRoutine = TFigurePlan (*)(TjvShapeType, const TShapeGeometry &);

// ---- dispatch table: every shape, in its stored order, with its family

struct TDispatchRow {
    TjvShapeType Shape;
    TShapeFamily Family;
};

using F = TShapeFamily;
// A row's position is the numeric value of its shape, since ShapeFamily reads the table by index.
// A forgotten row at the end would be zero-filled and so repeat shape 0, which the check below
// turns into a build error.
constexpr std::array<TDispatchRow, jvShapeTypeCount> dispatchTable{{
    {jstRectangle, F::Rectangle},       {jstSquare, F::Rectangle},
    {jstRoundRect, F::RoundRectangle},  {jstRoundSquare, F::RoundRectangle},
    {jstEllipse, F::Ellipse},           {jstCircle, F::Ellipse},
    {jstValve, F::Valve},               {jstValveUp, F::Valve},
    {jstHouse, F::House},               {jstTriangleRight, F::Triangle},
    {jstTriangleUp, F::Triangle},       {jstTriangleLeft, F::Triangle},
    {jstTriangleDown, F::Triangle},     {jstArrowRight, F::Arrow},
    {jstArrowUp, F::Arrow},             {jstArrowLeft, F::Arrow},
    {jstArrowDown, F::Arrow},           {jstDiamond, F::Diamond},
    {jstOctagon, F::OctagonAndStar},    {jstHexagon, F::Hexagon},
    {jstHexagonFlat, F::Hexagon},       {jstUBarUp, F::UBar},
    {jstUBarLeft, F::UBar},             {jstUBarDown, F::UBar},
    {jstUBarRight, F::UBar},            {jstChairLeft, F::Chair},
    {jstChairRight, F::Chair},          {jstBowlLeft, F::Bowl},
    {jstBowlRight, F::Bowl},            {jstBowlDown, F::Bowl},
    {jstBowlUp, F::Bowl},               {jstIBar, F::IHBar},
    {jstHBar, F::IHBar},                {jst4Point, F::OctagonAndStar},
    {jstWaggle, F::Waggle},             {jstCloudLeft, F::CloudAndDoubleOval},
    {jstCloudRight, F::CloudAndDoubleOval}, {jstDoubleOval, F::CloudAndDoubleOval},
    {jstDoubleOvalV, F::CloudAndDoubleOval}, {jstTorus, F::Torus},
    {jstFrame, F::Frame},               {jstFrameNarrow, F::Frame},
    {jstLBarUpLeft, F::LBar},           {jstLBarUpRight, F::LBar},
    {jstLBarLeft, F::LBar},             {jstLBarRight, F::LBar},
    {jst2HoleHoriz, F::TwoHoles},       {jst2HoleVert, F::TwoHoles},
    {jstCubeUpRight, F::Cube},          {jstCubeUpLeft, F::Cube},
    {jstCubeDownRight, F::Cube},        {jstCubeDownLeft, F::Cube},
    {jstCubeHalf, F::Cube},             {jstRoofRight, F::Roof},
    {jstRoofLeft, F::Roof},             {jstRoofFront, F::Roof},
    {jstRoofBack, F::Roof},             {jstPyramid, F::Pyramid},
    {jstMoret, F::Moret},               {jstZ, F::ZAndN},
    {jstN, F::ZAndN},                   {jstMatta, F::Matta},
    {jstPistacheTop, F::Pistache},      {jstPistacheBottom, F::Pistache},
    {jstPistacheLeft, F::Pistache},     {jstPistacheRight, F::Pistache},
    {jst1Hole, F::OneHole},             {jst1HoleBig, F::OneHole},
    {jstflower, F::Flower},
}};

// Compares each row's shape with its position while compiling. Swapping the first two rows, for
// instance, would put jstSquare at position 0 and stop the build, where otherwise the two shapes
// would silently trade families.
constexpr bool InShapeOrder()
{
    for (std::size_t i = 0; i < dispatchTable.size(); ++i)
        if (std::size_t(dispatchTable[i].Shape) != i)
            return false;
    return true;
}
static_assert(InShapeOrder(), "the dispatch table is indexed by shape");

// Finds the row of a member in a family's table; the dispatch table only sends members.
template <typename Row, std::size_t N>
const Row &RowOf(const std::array<Row, N> &rows, TjvShapeType shape)
{
    // The search result is dereferenced without a comparison with end(), so a shape's family in
    // the dispatch table must match the table that holds its row. The static_assert covers the
    // order of the dispatch table and not this match.
    return *std::ranges::find(rows, shape, &Row::Shape);
}

TBoxFigure Box(TBoxKind kind, int x1, int y1, int x2, int y2) { return {kind, Rect(x1, y1, x2, y2)}; }
TBoxFigure RectangleBox(int x1, int y1, int x2, int y2) { return Box(TBoxKind::Rectangle, x1, y1, x2, y2); }
TBoxFigure EllipseBox(int x1, int y1, int x2, int y2) { return Box(TBoxKind::Ellipse, x1, y1, x2, y2); }

// ---- boxed figures: the figure is its own clip region and reaches X0+W, Y0+H

TFigurePlan Boxed(const TBoxFigure &box) { return {{box}, {{box}}}; }

// The shape argument is ignored: jstRectangle and jstSquare run the same code, and a difference
// between them can come only from g, which the caller computes for the shape. The round and
// elliptic pairs below work the same way.
TFigurePlan RectangleFamily(TjvShapeType, const TShapeGeometry &g)
{
    return Boxed(RectangleBox(g.X0, g.Y0, g.X0 + g.W, g.Y0 + g.H));
}

TFigurePlan RoundRectangleFamily(TjvShapeType, const TShapeGeometry &g)
{
    TBoxFigure box = Box(TBoxKind::RoundRect, g.X0, g.Y0, g.X0 + g.W, g.Y0 + g.H);
    // Both corner measures come from S, so the corners stay evenly round when W and H differ. The
    // division drops the remainder: S = 65 gives 16.
    box.CornerWidth = g.S / 4;
    box.CornerHeight = g.S / 4;
    return Boxed(box);
}

TFigurePlan EllipseFamily(TjvShapeType, const TShapeGeometry &g)
{
    return Boxed(EllipseBox(g.X0, g.Y0, g.X0 + g.W, g.Y0 + g.H));
}

// ---- single polygons: one polygon, clipped by the polygon region of its vertices

struct TPolygonRow {
    TjvShapeType Shape;
    // A plain function pointer, which the rows fill with lambdas that capture nothing. A lambda
    // with a capture would not convert, so everything a row needs has to come in through g.
    TVertices (*Vertices)(const TShapeGeometry &);
};

// Rows are found by their shape, so they may stand in any order. Within a row the order of the
// vertices is the outline itself, closed from the last one back to the first. jstValve and
// jstValveUp cross over on purpose: their two triangles meet where the diagonals intersect.
constexpr auto polygonRows = std::to_array<TPolygonRow>({
    {jstValve, [](const auto &g) { return TVertices{{g.X0, g.Y0}, {g.R, g.B}, {g.R, g.Y0}, {g.X0, g.B}}; }},
    {jstValveUp, [](const auto &g) { return TVertices{{g.X0, g.Y0}, {g.R, g.Y0}, {g.X0, g.B}, {g.R, g.B}}; }},
    {jstHouse, [](const auto &g) {
         // Clockwise from the ridge: the roof slopes down to Y0 + H2 on both sides, and the walls
         // run from there to B.
         return TVertices{{g.X0 + g.W2, g.Y0}, {g.R, g.Y0 + g.H2}, {g.R, g.B}, {g.X0, g.B}, {g.X0, g.Y0 + g.H2}};
     }},
    {jstTriangleRight, [](const auto &g) { return TVertices{{g.X0, g.Y0}, {g.R, g.Y0 + g.H2}, {g.X0, g.B}}; }},
    {jstTriangleUp, [](const auto &g) { return TVertices{{g.X0 + g.W2, g.Y0}, {g.R, g.B}, {g.X0, g.B}}; }},
    {jstTriangleLeft, [](const auto &g) { return TVertices{{g.R, g.Y0}, {g.R, g.B}, {g.X0, g.Y0 + g.H2}}; }},
    {jstTriangleDown, [](const auto &g) { return TVertices{{g.X0, g.Y0}, {g.R, g.Y0}, {g.X0 + g.W2, g.B}}; }},
    {jstArrowRight, [](const auto &g) {
         // With X0 = Y0 = 0, R = B = 64, W4 = 16, H2 = 32 and H16 = 4, the shaft fills x 0 to 48
         // and y 28 to 36, and the head runs from (48, 0) over the tip (64, 32) to (48, 64).
         return TVertices{{g.X0, g.Y0 + g.H2 - g.H16}, {g.R - g.W4, g.Y0 + g.H2 - g.H16}, {g.R - g.W4, g.Y0},
                          {g.R, g.Y0 + g.H2},           {g.R - g.W4, g.B},
                          {g.R - g.W4, g.Y0 + g.H2 + g.H16}, {g.X0, g.Y0 + g.H2 + g.H16}};
     }},
    {jstArrowUp, [](const auto &g) {
         // The upright arrows take half the shaft's thickness from W16 and the head's length from
         // H4, where the level ones use H16 and W4. Each measure thus follows the axis it lies on
         // when the control is not square.
         return TVertices{{g.X0 + g.W2 - g.W16, g.B},       {g.X0 + g.W2 - g.W16, g.Y0 + g.H4},
                          {g.X0, g.Y0 + g.H4},              {g.X0 + g.W2, g.Y0},
                          {g.R, g.Y0 + g.H4},               {g.X0 + g.W2 + g.W16, g.Y0 + g.H4},
                          {g.X0 + g.W2 + g.W16, g.B}};
     }},
    {jstArrowLeft, [](const auto &g) {
         return TVertices{{g.R, g.Y0 + g.H2 - g.H16}, {g.X0 + g.W4, g.Y0 + g.H2 - g.H16}, {g.X0 + g.W4, g.Y0},
                          {g.X0, g.Y0 + g.H2},        {g.X0 + g.W4, g.B},
                          {g.X0 + g.W4, g.Y0 + g.H2 + g.H16}, {g.R, g.Y0 + g.H2 + g.H16}};
     }},
    {jstArrowDown, [](const auto &g) {
         // The head's base is measured back from B, so its length is exactly H4 whatever the
         // divisions rounded away; the spare pixels go to the shaft.
         return TVertices{{g.X0 + g.W2 - g.W16, g.Y0},     {g.X0 + g.W2 - g.W16, g.B - g.H4},
                          {g.X0, g.B - g.H4},              {g.X0 + g.W2, g.B},
                          {g.R, g.B - g.H4},               {g.X0 + g.W2 + g.W16, g.B - g.H4},
                          {g.X0 + g.W2 + g.W16, g.Y0}};
     }},
    {jstDiamond, [](const auto &g) {
         return TVertices{{g.X0 + g.W2, g.Y0}, {g.R, g.Y0 + g.H2}, {g.X0 + g.W2, g.B}, {g.X0, g.Y0 + g.H2}};
     }},
    {jstOctagon, [](const auto &g) {
         // Each cut is measured from the nearer edge, which keeps opposite corners equal when the
         // size does not divide evenly. With X0 = 0, R = 64 and W3 = 21, the top side runs from 21
         // to 43 and leaves 21 on either side.
         return TVertices{{g.X0 + g.W3, g.Y0}, {g.R - g.W3, g.Y0}, {g.R, g.Y0 + g.H3}, {g.R, g.B - g.H3},
                          {g.R - g.W3, g.B},   {g.X0 + g.W3, g.B}, {g.X0, g.B - g.H3}, {g.X0, g.Y0 + g.H3}};
     }},
    {jst4Point, [](const auto &g) {
         // Corners of the box alternate with points drawn inwards. On a box from 0 to 64 with
         // quarters of 16, the inner points are (32, 16), (48, 32), (32, 48) and (16, 32).
         return TVertices{{g.X0, g.Y0}, {g.X0 + g.W2, g.Y0 + g.H4}, {g.R, g.Y0},  {g.R - g.W4, g.Y0 + g.H2},
                          {g.R, g.B},   {g.X0 + g.W2, g.B - g.H4},  {g.X0, g.B},  {g.X0 + g.W4, g.Y0 + g.H2}};
     }},
    {jstHexagon, [](const auto &g) {
         return TVertices{{g.X0 + g.W2, g.Y0}, {g.R, g.Y0 + g.H4},  {g.R, g.B - g.H4},
                          {g.X0 + g.W2, g.B},  {g.X0, g.B - g.H4}, {g.X0, g.Y0 + g.H4}};
     }},
    {jstHexagonFlat, [](const auto &g) {
         return TVertices{{g.X0 + g.W4, g.Y0}, {g.R - g.W4, g.Y0},  {g.R, g.Y0 + g.H2},
                          {g.R - g.W4, g.B},   {g.X0 + g.W4, g.B}, {g.X0, g.Y0 + g.H2}};
     }},
    {jstUBarUp, [](const auto &g) {
         // In the four U-bars the name tells the open side. Here the outline goes down the left,
         // along the bottom and up the right, then returns along the inside. With R = B = 64 and
         // quarters of 16, the gap is x 16 to 48 and y 0 to 48.
         return TVertices{{g.X0, g.Y0}, {g.X0, g.B}, {g.R, g.B}, {g.R, g.Y0}, {g.R - g.W4, g.Y0},
                          {g.R - g.W4, g.B - g.H4}, {g.X0 + g.W4, g.B - g.H4}, {g.X0 + g.W4, g.Y0}};
     }},
    {jstUBarLeft, [](const auto &g) {
         return TVertices{{g.X0, g.Y0}, {g.R, g.Y0}, {g.R, g.B}, {g.X0, g.B}, {g.X0, g.B - g.H4},
                          {g.R - g.W4, g.B - g.H4}, {g.R - g.W4, g.Y0 + g.H4}, {g.X0, g.Y0 + g.H4}};
     }},
    {jstUBarDown, [](const auto &g) {
         return TVertices{{g.X0, g.Y0}, {g.X0, g.B}, {g.X0 + g.W4, g.B}, {g.X0 + g.W4, g.Y0 + g.H4},
                          {g.R - g.W4, g.Y0 + g.H4}, {g.R - g.W4, g.B}, {g.R, g.B}, {g.R, g.Y0}};
     }},
    {jstUBarRight, [](const auto &g) {
         return TVertices{{g.X0, g.Y0}, {g.X0, g.B}, {g.R, g.B}, {g.R, g.B - g.H4}, {g.X0 + g.W4, g.B - g.H4},
                          {g.X0 + g.W4, g.Y0 + g.H4}, {g.R, g.Y0 + g.H4}, {g.R, g.Y0}};
     }},
    {jstChairLeft, [](const auto &g) {
         // The name tells the side the seat points to: the back stands on the right, W4 wide. The
         // seat lies between Y0 + H2 and B - H4, and below it the legs are W4 wide each.
         // jstChairRight is the mirror image.
         return TVertices{{g.R, g.Y0},        {g.R - g.W4, g.Y0},       {g.R - g.W4, g.Y0 + g.H2},
                          {g.X0, g.Y0 + g.H2}, {g.X0, g.B},             {g.X0 + g.W4, g.B},
                          {g.X0 + g.W4, g.B - g.H4}, {g.R - g.W4, g.B - g.H4}, {g.R - g.W4, g.B}, {g.R, g.B}};
     }},
    {jstChairRight, [](const auto &g) {
         return TVertices{{g.X0, g.Y0},      {g.X0 + g.W4, g.Y0},      {g.X0 + g.W4, g.Y0 + g.H2},
                          {g.R, g.Y0 + g.H2}, {g.R, g.B},              {g.R - g.W4, g.B},
                          {g.R - g.W4, g.B - g.H4}, {g.X0 + g.W4, g.B - g.H4}, {g.X0 + g.W4, g.B}, {g.X0, g.B}};
     }},
    {jstIBar, [](const auto &g) {
         // The flanges are H4 thick and the web keeps what lies between X0 + W4 and R - W4, about
         // half the width. jstHBar is built likewise with the axes exchanged, so its crossbar is
         // the thick part.
         return TVertices{{g.X0, g.Y0},       {g.R, g.Y0},               {g.R, g.Y0 + g.H4},
                          {g.R - g.W4, g.Y0 + g.H4}, {g.R - g.W4, g.B - g.H4}, {g.R, g.B - g.H4},
                          {g.R, g.B},         {g.X0, g.B},               {g.X0, g.B - g.H4},
                          {g.X0 + g.W4, g.B - g.H4}, {g.X0 + g.W4, g.Y0 + g.H4}, {g.X0, g.Y0 + g.H4}};
     }},
    {jstHBar, [](const auto &g) {
         return TVertices{{g.X0, g.Y0},       {g.X0 + g.W4, g.Y0},       {g.X0 + g.W4, g.Y0 + g.H4},
                          {g.R - g.W4, g.Y0 + g.H4}, {g.R - g.W4, g.Y0}, {g.R, g.Y0},
                          {g.R, g.B},         {g.R - g.W4, g.B},         {g.R - g.W4, g.B - g.H4},
                          {g.X0 + g.W4, g.B - g.H4}, {g.X0 + g.W4, g.B}, {g.X0, g.B}};
     }},
    {jstWaggle, [](const auto &g) {
         // Outer points sit on the corners and the middles of the sides, and between each two of
         // them the outline dips inwards by H8 or W8. From (0, 0) with a width of 64 the top edge
         // goes (16, 8), (32, 0), (48, 8), (64, 0).
         return TVertices{{g.X0, g.Y0},             {g.X0 + g.W4, g.Y0 + g.H8}, {g.X0 + g.W2, g.Y0},
                          {g.R - g.W4, g.Y0 + g.H8}, {g.R, g.Y0},               {g.R - g.W8, g.Y0 + g.H4},
                          {g.R, g.Y0 + g.H2},       {g.R - g.W8, g.B - g.H4},  {g.R, g.B},
                          {g.R - g.W4, g.B - g.H8},  {g.X0 + g.W2, g.B},        {g.X0 + g.W4, g.B - g.H8},
                          {g.X0, g.B},              {g.X0 + g.W8, g.B - g.H4}, {g.X0, g.Y0 + g.H2},
                          {g.X0 + g.W8, g.Y0 + g.H4}};
     }},
    // The upright bar of the two right-hand L-bars is a quarter of the height wide.
    {jstLBarUpLeft, [](const auto &g) {
         return TVertices{{g.X0, g.Y0},        {g.R, g.Y0},       {g.R, g.Y0 + g.H4},
                          {g.X0 + g.W4, g.Y0 + g.H4}, {g.X0 + g.W4, g.B}, {g.X0, g.B}};
     }},
    {jstLBarUpRight, [](const auto &g) {
         // The upright bar is measured with H4, so it is as thick as the level bar at any
         // proportion. With W4 = 50 and H4 = 10 it is 10 wide here and 50 wide in jstLBarUpLeft.
         return TVertices{{g.X0, g.Y0},      {g.R, g.Y0},               {g.R, g.B},
                          {g.R - g.H4, g.B}, {g.R - g.H4, g.Y0 + g.H4}, {g.X0, g.Y0 + g.H4}};
     }},
    {jstLBarLeft, [](const auto &g) {
         return TVertices{{g.X0, g.Y0},      {g.X0, g.B},               {g.R, g.B},
                          {g.R, g.B - g.H4}, {g.X0 + g.W4, g.B - g.H4}, {g.X0 + g.W4, g.Y0}};
     }},
    {jstLBarRight, [](const auto &g) {
         return TVertices{{g.R, g.Y0},          {g.R, g.B},                {g.X0, g.B},
                          {g.X0, g.B - g.H4},   {g.R - g.H4, g.B - g.H4}, {g.R - g.H4, g.Y0}};
     }},
    {jstMoret, [](const auto &g) {
         // Four corner blocks of W4 by H4 stand out from a body that is set in by W8 at the sides
         // and by H8 at the top and bottom. The outline runs down the left side first and comes
         // back along the top.
         return TVertices{{g.X0, g.Y0},             {g.X0, g.Y0 + g.H4},       {g.X0 + g.W8, g.Y0 + g.H4},
                          {g.X0 + g.W8, g.B - g.H4}, {g.X0, g.B - g.H4},       {g.X0, g.B},
                          {g.X0 + g.W4, g.B},       {g.X0 + g.W4, g.B - g.H8}, {g.R - g.W4, g.B - g.H8},
                          {g.R - g.W4, g.B},        {g.R, g.B},                {g.R, g.B - g.H4},
                          {g.R - g.W8, g.B - g.H4}, {g.R - g.W8, g.Y0 + g.H4}, {g.R, g.Y0 + g.H4},
                          {g.R, g.Y0},              {g.R - g.W4, g.Y0},        {g.R - g.W4, g.Y0 + g.H8},
                          {g.X0 + g.W4, g.Y0 + g.H8}, {g.X0 + g.W4, g.Y0}};
     }},
    {jstZ, [](const auto &g) {
         // The slanting stroke keeps a level width of W3. With R = 64, W3 = 21 and H4 = 16 it
         // spans x 43 to 64 at y = 16 and, with B = 64, x 0 to 21 at y = 48.
         return TVertices{{g.X0, g.Y0}, {g.X0, g.Y0 + g.H4}, {g.R - g.W3, g.Y0 + g.H4}, {g.X0, g.B - g.H4},
                          {g.X0, g.B},  {g.R, g.B},          {g.R, g.B - g.H4},         {g.X0 + g.W3, g.B - g.H4},
                          {g.R, g.Y0 + g.H4}, {g.R, g.Y0}};
     }},
    {jstN, [](const auto &g) {
         // The slanting stroke is H3 high wherever it is cut upright. With R = B = 64, W4 = 16 and
         // H3 = 21 it spans y 0 to 21 at x = 16 and y 43 to 64 at x = 48.
         return TVertices{{g.X0, g.Y0},      {g.X0, g.B}, {g.X0 + g.W4, g.B}, {g.X0 + g.W4, g.Y0 + g.H3},
                          {g.R - g.W4, g.B}, {g.R, g.B},  {g.R, g.Y0},        {g.R - g.W4, g.Y0},
                          {g.R - g.W4, g.B - g.H3}, {g.X0 + g.W4, g.Y0}};
     }},
    {jstMatta, [](const auto &g) {
         const TPoint centre(g.X0 + g.W2, g.Y0 + g.H2);
         // The outline returns to the centre between each two corners, which leaves four arms
         // joined at a single point. The same centre value is used each time, so rounding cannot
         // pull the arms apart.
         return TVertices{{g.X0, g.Y0},      {g.X0, g.Y0 + g.H4}, centre, {g.X0, g.B - g.H4},
                          {g.X0, g.B},       {g.X0 + g.W4, g.B},  centre, {g.R - g.W4, g.B},
                          {g.R, g.B},        {g.R, g.B - g.H4},   centre, {g.R, g.Y0 + g.H4},
                          {g.R, g.Y0},       {g.R - g.W4, g.Y0},  centre, {g.X0 + g.W4, g.Y0}};
     }},
});

// The vertices are computed once and serve as both figure and clip term, so a gradient is bounded
// by the same points as the outline drawn over it.
TFigurePlan PolygonFamily(TjvShapeType shape, const TShapeGeometry &g)
{
    TPolygonFigure polygon{RowOf(polygonRows, shape).Vertices(g)};
    return {{polygon}, {{polygon}}};
}

// ---- solid bodies: a path over the visible edges, clipped by the body's silhouette

struct TSolidBodyRow {
    TjvShapeType Shape;
    // The outer outline, each corner once. The path cannot take its place as the clip area,
    // because it goes back over edges to draw the inner ones.
    TVertices (*Silhouette)(const TShapeGeometry &);
    TVertices (*Path)(const TShapeGeometry &);
};

// Each path is one closed polygon, so the pen draws a line from the last point back to the first
// as well. The points are ordered so that this closing line falls on an edge of the body; a
// changed order can add a stray diagonal.
constexpr auto solidBodyRows = std::to_array<TSolidBodyRow>({
    {jstCubeUpRight,
     [](const auto &g) {
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R, g.Y0}, {g.X0 + g.W3, g.Y0},
                          {g.X0, g.Y0 + g.H3}};
     },
     [](const auto &g) {
         // Three faces in one stroke: the front, the right side and the top. The corner where they
         // meet, (R - W3, Y0 + H3), is passed three times and is absent from the silhouette. With
         // R = 64 and thirds of 21 it is (43, 21), and the closing line from (64, 0) repeats the
         // slanting edge.
         return TVertices{{g.R - g.W3, g.Y0 + g.H3}, {g.X0, g.Y0 + g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R - g.W3, g.Y0 + g.H3}, {g.R, g.Y0}, {g.R, g.B - g.H3}, {g.R - g.W3, g.B},
                          {g.R - g.W3, g.Y0 + g.H3}, {g.X0, g.Y0 + g.H3}, {g.X0 + g.W3, g.Y0}, {g.R, g.Y0}};
     }},
    {jstCubeUpLeft,
     [](const auto &g) {
         return TVertices{{g.X0, g.Y0}, {g.X0, g.B - g.H3}, {g.X0 + g.W3, g.B}, {g.R, g.B}, {g.R, g.Y0 + g.H3},
                          {g.R - g.W3, g.Y0}};
     },
     [](const auto &g) {
         // The front face lies at the lower right, so the faces meet at (X0 + W3, Y0 + H3), and
         // the left side and the top are visible.
         return TVertices{{g.X0 + g.W3, g.Y0 + g.H3}, {g.R, g.Y0 + g.H3}, {g.R, g.B}, {g.X0 + g.W3, g.B},
                          {g.X0 + g.W3, g.Y0 + g.H3}, {g.X0, g.Y0}, {g.X0, g.B - g.H3}, {g.X0 + g.W3, g.B},
                          {g.X0 + g.W3, g.Y0 + g.H3}, {g.R, g.Y0 + g.H3}, {g.R - g.W3, g.Y0}, {g.X0, g.Y0}};
     }},
    {jstCubeDownRight,
     [](const auto &g) {
         // The same outline as jstCubeUpLeft; the two bodies differ only in their paths.
         return TVertices{{g.X0, g.Y0}, {g.X0, g.B - g.H3}, {g.X0 + g.W3, g.B}, {g.R, g.B}, {g.R, g.Y0 + g.H3},
                          {g.R - g.W3, g.Y0}};
     },
     [](const auto &g) {
         // The front face lies at the upper left and the faces meet at (R - W3, B - H3), which
         // shows the right side and the underside.
         return TVertices{{g.R - g.W3, g.B - g.H3}, {g.X0, g.B - g.H3}, {g.X0, g.Y0}, {g.R - g.W3, g.Y0},
                          {g.R - g.W3, g.B - g.H3}, {g.R - g.W3, g.Y0}, {g.R, g.Y0 + g.H3}, {g.R, g.B},
                          {g.R - g.W3, g.B - g.H3}, {g.X0, g.B - g.H3}, {g.X0 + g.W3, g.B}, {g.R, g.B}};
     }},
    {jstCubeDownLeft,
     [](const auto &g) {
         // The same corners as the silhouette of jstCubeUpRight, started at another one and taken
         // the other way round.
         return TVertices{{g.X0, g.Y0 + g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R, g.Y0},
                          {g.X0 + g.W3, g.Y0}};
     },
     [](const auto &g) {
         return TVertices{{g.X0 + g.W3, g.B - g.H3}, {g.R, g.B - g.H3}, {g.R, g.Y0}, {g.X0 + g.W3, g.Y0},
                          {g.X0 + g.W3, g.B - g.H3}, {g.X0 + g.W3, g.Y0}, {g.X0, g.Y0 + g.H3}, {g.X0, g.B},
                          {g.X0 + g.W3, g.B - g.H3}, {g.R, g.B - g.H3}, {g.R - g.W3, g.B}, {g.X0, g.B}};
     }},
    // A flat box whose front face is a third of the height.
    {jstCubeHalf,
     [](const auto &g) {
         // The body is built upwards from B and leaves the rest of the box empty. With B = 64 and
         // H3 = 21, the front face covers y 43 to 64 and the top face y 22 to 43.
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R, g.B - 2 * g.H3},
                          {g.X0 + g.W3, g.B - 2 * g.H3}, {g.X0, g.B - g.H3}};
     },
     [](const auto &g) {
         return TVertices{{g.R - g.W3, g.B - g.H3}, {g.X0, g.B - g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R - g.W3, g.B - g.H3}, {g.R, g.B - 2 * g.H3}, {g.R, g.B - g.H3}, {g.R - g.W3, g.B},
                          {g.R - g.W3, g.B - g.H3}, {g.X0, g.B - g.H3}, {g.X0 + g.W3, g.B - 2 * g.H3},
                          {g.R, g.B - 2 * g.H3}};
     }},
    {jstRoofRight,
     [](const auto &g) {
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R, g.Y0}, {g.R - g.W3, g.Y0 + g.H3}};
     },
     [](const auto &g) {
         // First the front triangle with its right angle at (R - W3, B), then the side face behind
         // it. The closing line runs down the edge the two faces share.
         return TVertices{{g.R - g.W3, g.B}, {g.R - g.W3, g.Y0 + g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R, g.B - g.H3}, {g.R, g.Y0}, {g.R - g.W3, g.Y0 + g.H3}};
     }},
    {jstRoofLeft,
     [](const auto &g) {
         return TVertices{{g.X0, g.Y0 + g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.X0 + g.W3, g.Y0}};
     },
     [](const auto &g) {
         // The front triangle has its right angle at (X0, B). The sloping face follows, and the
         // closing line repeats the slope that both faces share.
         return TVertices{{g.X0, g.Y0 + g.H3}, {g.X0, g.B}, {g.R - g.W3, g.B}, {g.X0, g.Y0 + g.H3},
                          {g.X0 + g.W3, g.Y0}, {g.R, g.B - g.H3}, {g.R - g.W3, g.B}};
     }},
    {jstRoofFront,
     [](const auto &g) {
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R, g.Y0}, {g.X0 + g.W3, g.Y0}};
     },
     [](const auto &g) {
         // The sloping face is a parallelogram seen from the front, with the end triangle to its
         // right. The closing line runs over their common edge, from (R, Y0) to (R - W3, B).
         return TVertices{{g.R - g.W3, g.B}, {g.R, g.Y0}, {g.X0 + g.W3, g.Y0}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R, g.B - g.H3}, {g.R, g.Y0}};
     }},
    {jstRoofBack,
     [](const auto &g) {
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.R - g.W3, g.Y0}, {g.X0, g.Y0}};
     },
     [](const auto &g) {
         // The upright back wall is a full-height rectangle up to R - W3. The end triangle is
         // attached to its right edge, which the closing line draws again.
         return TVertices{{g.R - g.W3, g.B}, {g.R - g.W3, g.Y0}, {g.X0, g.Y0}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R, g.B - g.H3}, {g.R - g.W3, g.Y0}};
     }},
    {jstPyramid,
     [](const auto &g) {
         return TVertices{{g.X0, g.B}, {g.R - g.W3, g.B}, {g.R, g.B - g.H3}, {g.X0 + g.W2, g.Y0}};
     },
     [](const auto &g) {
         // Two faces share the edge from the tip (X0 + W2, Y0) to (R - W3, B). The path draws the
         // front one, then the side one, and closes along that edge.
         return TVertices{{g.R - g.W3, g.B}, {g.X0 + g.W2, g.Y0}, {g.X0, g.B}, {g.R - g.W3, g.B},
                          {g.R, g.B - g.H3}, {g.X0 + g.W2, g.Y0}};
     }},
});

TFigurePlan SolidBodyFamily(TjvShapeType shape, const TShapeGeometry &g)
{
    const TSolidBodyRow &row = RowOf(solidBodyRows, shape);
    // The order of the two lists matters: the path is the figure for the pen and brush, the
    // silhouette is the clip term for a gradient.
    return {{TPolygonFigure{row.Path(g)}}, {{TPolygonFigure{row.Silhouette(g)}}}};
}

// ---- bowls: a half ellipse drawn as a pie, clipped by the ellipse AND its half box

struct TBowlRow {
    TjvShapeType Shape;
    // The radials of the pie and the half of the box the bowl keeps.
    TPieFigure (*Pie)(const TShapeGeometry &);
    // Has to cover the same side as the arc of the pie. If the two disagree, the gradient fills
    // one half while the outline is drawn round the other.
    TRect (*Half)(const TShapeGeometry &);
};

TRect FullBox(const TShapeGeometry &g) { return Rect(g.X0, g.Y0, g.X0 + g.W, g.Y0 + g.H); }

// The order of the two radial points selects the half. From the top point to the bottom one gives
// the left bowl, and the reverse gives the right one, so the arc runs counter-clockwise from the
// first point to the second. Swapping them would turn the bowl over without touching its clip box.
constexpr auto bowlRows = std::to_array<TBowlRow>({
    {jstBowlLeft,
     [](const auto &g) { return TPieFigure{FullBox(g), {g.X0 + g.W2, g.Y0}, {g.X0 + g.W2, g.Y0 + g.H}}; },
     [](const auto &g) { return Rect(g.X0, g.Y0, g.X0 + g.W2, g.Y0 + g.H); }},
    {jstBowlRight,
     [](const auto &g) { return TPieFigure{FullBox(g), {g.X0 + g.W2, g.Y0 + g.H}, {g.X0 + g.W2, g.Y0}}; },
     [](const auto &g) { return Rect(g.X0 + g.W2, g.Y0, g.X0 + g.W, g.Y0 + g.H); }},
    {jstBowlDown,
     [](const auto &g) { return TPieFigure{FullBox(g), {g.X0, g.Y0 + g.H2}, {g.X0 + g.W, g.Y0 + g.H2}}; },
     [](const auto &g) { return Rect(g.X0, g.Y0 + g.H2, g.X0 + g.W, g.Y0 + g.H); }},
    {jstBowlUp,
     [](const auto &g) { return TPieFigure{FullBox(g), {g.X0 + g.W, g.Y0 + g.H2}, {g.X0, g.Y0 + g.H2}}; },
     [](const auto &g) { return Rect(g.X0, g.Y0, g.X0 + g.W, g.Y0 + g.H2); }},
});

TFigurePlan BowlFamily(TjvShapeType shape, const TShapeGeometry &g)
{
    const TBowlRow &row = RowOf(bowlRows, shape);
    const TPieFigure pie = row.Pie(g);
    const TBoxFigure ellipse{TBoxKind::Ellipse, pie.Box};
    const TBoxFigure half{TBoxKind::Rectangle, row.Half(g)};
    // The clip is the full ellipse cut down by the half box. rgnAnd is needed on the second term;
    // the first term merely starts the region, so it names no operation.
    return {{pie}, {{ellipse}, {half, rgnAnd}}};
}

// ---- composite figures: ellipses and rectangles that stop at R and B; the clip region
// combines the same boxes, holes cut out by XOR

struct TCompositeRow {
    TjvShapeType Shape;
    std::vector<TBoxFigure> (*Figures)(const TShapeGeometry &);
    // One operation for the whole row: rgnOr joins the boxes, rgnXor cuts the later ones out of
    // the first. It affects the clip region alone, since without a gradient each box is drawn with
    // the pen and brush, the inner ones too.
    TRegionOp Op;
};

using TBoxes = std::vector<TBoxFigure>;

// The order of the boxes is the painting order, so a later box covers an earlier one. In the rows
// with holes the outer box therefore has to come first.
constexpr auto compositeRows = std::to_array<TCompositeRow>({
    {jstCloudLeft,
     [](const auto &g) {
         // On a box from 0 to 64 with quarters of 16, the ellipses span 0 to 48 and 16 to 64 on
         // both axes. They overlap in the middle, and rgnOr keeps that part in the region.
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R - g.W4, g.B - g.H4), EllipseBox(g.X0 + g.W4, g.Y0 + g.H4, g.R, g.B)};
     },
     rgnOr},
    {jstCloudRight,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0 + g.W4, g.Y0, g.R, g.B - g.H4), EllipseBox(g.X0, g.Y0 + g.H4, g.R - g.W4, g.B)};
     },
     rgnOr},
    {jstDoubleOval,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.X0 + g.W2, g.B), EllipseBox(g.X0 + g.W2, g.Y0, g.R, g.B)};
     },
     rgnOr},
    {jstDoubleOvalV,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.Y0 + g.H2), EllipseBox(g.X0, g.Y0 + g.H2, g.R, g.B)};
     },
     rgnOr},
    {jstTorus,
     [](const auto &g) {
         // The inner ellipse lies wholly inside the outer one, so XOR amounts to taking it away,
         // and a ring remains for the gradient.
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B), EllipseBox(g.X0 + g.W4, g.Y0 + g.H4, g.R - g.W4, g.B - g.H4)};
     },
     rgnXor},
    {jstFrame,
     [](const auto &g) {
         return TBoxes{RectangleBox(g.X0, g.Y0, g.R, g.B),
                       RectangleBox(g.X0 + g.W4, g.Y0 + g.H4, g.R - g.W4, g.B - g.H4)};
     },
     rgnXor},
    {jstFrameNarrow,
     [](const auto &g) {
         return TBoxes{RectangleBox(g.X0, g.Y0, g.R, g.B),
                       RectangleBox(g.X0 + g.W8, g.Y0 + g.H8, g.R - g.W8, g.B - g.H8)};
     },
     rgnXor},
    {jst2HoleHoriz,
     [](const auto &g) {
         // XOR works for two holes because they lie inside the outer ellipse and do not touch each
         // other; an area shared by both would be filled again. With X0 = 0, R = 64, W2 = 32 and
         // W8 = 8, they span x 8 to 24 and 40 to 56.
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B),
                       EllipseBox(g.X0 + g.W8, g.Y0 + g.H4, g.X0 + g.W2 - g.W8, g.B - g.H4),
                       EllipseBox(g.X0 + g.W2 + g.W8, g.Y0 + g.H4, g.R - g.W8, g.B - g.H4)};
     },
     rgnXor},
    {jst2HoleVert,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B),
                       EllipseBox(g.X0 + g.W4, g.Y0 + g.H8, g.R - g.W4, g.Y0 + g.H2 - g.H8),
                       EllipseBox(g.X0 + g.W4, g.Y0 + g.H2 + g.H8, g.R - g.W4, g.B - g.H8)};
     },
     rgnXor},
    {jstPistacheTop,
     [](const auto &g) {
         // The name tells the round side: the rectangle squares off the opposite half of the
         // ellipse. It is drawn second, so its own edge at Y0 + H2 shows as a line across the
         // figure.
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B), RectangleBox(g.X0, g.Y0 + g.H2, g.R, g.B)};
     },
     rgnOr},
    {jstPistacheBottom,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B), RectangleBox(g.X0, g.Y0, g.R, g.Y0 + g.H2)};
     },
     rgnOr},
    {jstPistacheLeft,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B), RectangleBox(g.X0 + g.W2, g.Y0, g.R, g.B)};
     },
     rgnOr},
    {jstPistacheRight,
     [](const auto &g) {
         return TBoxes{EllipseBox(g.X0, g.Y0, g.R, g.B), RectangleBox(g.X0, g.Y0, g.X0 + g.W2, g.B)};
     },
     rgnOr},
    {jst1Hole,
     [](const auto &g) {
         return TBoxes{RectangleBox(g.X0, g.Y0, g.R, g.B),
                       EllipseBox(g.X0 + g.W4, g.Y0 + g.H4, g.R - g.W4, g.B - g.H4)};
     },
     rgnXor},
    {jst1HoleBig,
     [](const auto &g) {
         return TBoxes{RectangleBox(g.X0, g.Y0, g.R, g.B),
                       EllipseBox(g.X0 + g.W8, g.Y0 + g.H8, g.R - g.W8, g.B - g.H8)};
     },
     rgnXor},
    {jstflower,
     [](const auto &g) {
         // Left, top, right and bottom petals, each reaching the middle of the box. Neighbouring
         // petals overlap near the centre, so the row needs rgnOr: XOR would leave gaps there.
         return TBoxes{EllipseBox(g.X0, g.Y0 + g.H3, g.X0 + g.W2, g.B - g.H3),
                       EllipseBox(g.X0 + g.W3, g.Y0, g.R - g.W3, g.Y0 + g.H2),
                       EllipseBox(g.X0 + g.W2, g.Y0 + g.H3, g.R, g.B - g.H3),
                       EllipseBox(g.X0 + g.W3, g.Y0 + g.H2, g.R - g.W3, g.B)};
     },
     rgnOr},
});

TFigurePlan CompositeFamily(TjvShapeType shape, const TShapeGeometry &g)
{
    const TCompositeRow &row = RowOf(compositeRows, shape);
    TFigurePlan plan;
    // Each box goes into both lists in the same order, so the figures and the clip region are made
    // from identical coordinates.
    for (const TBoxFigure &box : row.Figures(g)) {
        plan.Figures.emplace_back(box);
        plan.Clip.push_back({box, row.Op});
    }
    return plan;
}

TFamilyRoutine FamilyRoutine(TShapeFamily family)
{
    // The switch has no default, which lets a compiler that checks enum switches report a family
    // added later. Until it gets a case of its own, such a family would end up in PolygonFamily
    // and need rows in polygonRows.
    switch (family) {
    case F::Rectangle:
        return RectangleFamily;
    case F::RoundRectangle:
        return RoundRectangleFamily;
    case F::Ellipse:
        return EllipseFamily;
    case F::Bowl:
        return BowlFamily;
    case F::Cube:
    case F::Roof:
    case F::Pyramid:
        return SolidBodyFamily;
    case F::CloudAndDoubleOval:
    case F::Torus:
    case F::Frame:
    case F::TwoHoles:
    case F::Pistache:
    case F::OneHole:
    case F::Flower:
        return CompositeFamily;
    case F::Valve:
    case F::House:
    case F::Triangle:
    case F::Arrow:
    case F::Diamond:
    case F::OctagonAndStar:
    case F::Hexagon:
    case F::UBar:
    case F::Chair:
    case F::IHBar:
    case F::Waggle:
    case F::LBar:
    case F::Moret:
    case F::ZAndN:
    case F::Matta:
        break;
    }
    return PolygonFamily;
}

TRegion AreaRegion(const TBoxFigure &box)
{
    const TRect &r = box.Box;
    switch (box.Kind) {
    // Leaves the switch for the return at the end, so the function gives a region on every path.
    case TBoxKind::Rectangle:
        break;
    case TBoxKind::RoundRect:
        return TRegion::RoundRect(r.Left, r.Top, r.Right, r.Bottom, box.CornerWidth, box.CornerHeight);
    case TBoxKind::Ellipse:
        return TRegion::Ellipse(r.Left, r.Top, r.Right, r.Bottom);
    }
    return TRegion::Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

// With the winding rule an area counts as inside when the outline's turns around it do not cancel
// out. The two triangles of jstValve are wound in opposite directions, and both belong to the
// region.
TRegion AreaRegion(const TPolygonFigure &polygon) { return TRegion::Polygon(polygon.Points, pfWinding); }

void Draw(TCanvas &canvas, const TBoxFigure &box)
{
    const TRect &r = box.Box;
    switch (box.Kind) {
    case TBoxKind::Rectangle:
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        break;
    case TBoxKind::RoundRect:
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, box.CornerWidth, box.CornerHeight);
        break;
    case TBoxKind::Ellipse:
        canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
        break;
    }
}

void Draw(TCanvas &canvas, const TPolygonFigure &polygon) { canvas.Polygon(polygon.Points); }

void Draw(TCanvas &canvas, const TPieFigure &pie)
{
    const TRect &r = pie.Box;
    // The box gives the full ellipse; the start and end points fix the two radials that bound the
    // slice.
    canvas.Pie(r.Left, r.Top, r.Right, r.Bottom, pie.Start.x(), pie.Start.y(), pie.End.x(), pie.End.y());
}

} // namespace

std::optional<TShapeFamily> ShapeFamily(TjvShapeType shape)
{
    // One comparison guards both ends, because a negative value becomes a very large one when
    // converted to std::size_t.
    if (std::size_t(shape) >= dispatchTable.size())
        return std::nullopt;
    return dispatchTable[shape].Family;
}

TFigurePlan FigurePlan(TjvShapeType shape, const TShapeGeometry &g)
{
    const std::optional<TShapeFamily> family = ShapeFamily(shape);
    // The empty plan tells the caller that there is nothing to draw, and the family routines are
    // not reached with a shape that has no row.
    if (!family)
        return {};
    return FamilyRoutine(*family)(shape, g);
}

TRegion ClipRegion(const std::vector<TClipTerm> &clip)
{
    TRegion region;
    bool first = true;
    for (const TClipTerm &term : clip) {
        // The type held by the term picks the AreaRegion overload, so a new kind of area does not
        // compile until it has one.
        const TRegion part = std::visit([](const auto &area) { return AreaRegion(area); }, term.Area);
        // The first term replaces the empty region and its operation is ignored. Combining it
        // instead would break the bowls if their first term were an rgnAnd, as an intersection
        // with nothing stays empty. An empty list returns the region as constructed.
        if (first)
            region = part;
        else
            region.Combine(part, term.Op);
        first = false;
    }
    return region;
}

void DrawFigure(TCanvas &canvas, const TFigure &figure)
{
    // Picks the Draw overload by the type of the figure. The pen and brush are used as they stand
    // on the canvas, so the caller has to set them beforehand.
    std::visit([&](const auto &f) { Draw(canvas, f); }, figure);
}

} // namespace controls
