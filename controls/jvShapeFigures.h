#pragma once

#include "controls/jvShapeGeometry.h"
#include "controls/jvShapeTypes.h"
#include "platform/core/Rect.h"
#include "platform/graphics/Region.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform {
class TCanvas;
}

namespace controls {

// A rectangle, round rectangle or ellipse in a box whose right and bottom edges are
// excluded. The box keeps its corners as given, inverted or not.
enum class TBoxKind : std::uint8_t { Rectangle, RoundRect, Ellipse };

struct TBoxFigure {
    TBoxKind Kind = TBoxKind::Rectangle;
    platform::TRect Box;
    int CornerWidth = 0;
    int CornerHeight = 0;
    bool operator==(const TBoxFigure &) const = default;
};

// A closed path through the vertices in order, the last joined to the first.
struct TPolygonFigure {
    std::vector<platform::TPoint> Points;
    bool operator==(const TPolygonFigure &) const = default;
};

// The wedge of the ellipse in Box from the radial towards Start counter-clockwise to the
// radial towards End.
struct TPieFigure {
    platform::TRect Box;
    platform::TPoint Start;
    platform::TPoint End;
    bool operator==(const TPieFigure &) const = default;
};

using TFigure = std::variant<TBoxFigure, TPolygonFigure, TPieFigure>;

// One part of a clip region, combined by Op with the parts before it (the first part's Op
// is not used). Polygon parts are regions with the winding fill rule.
struct TClipTerm {
    std::variant<TBoxFigure, TPolygonFigure> Area;
    platform::TRegionOp Op = platform::rgnOr;
    bool operator==(const TClipTerm &) const = default;
};

// What one shape draws: its figures in painting order and the region that confines a
// gradient to it.
struct TFigurePlan {
    std::vector<TFigure> Figures;
    std::vector<TClipTerm> Clip;
};

// The drawing routines that the shapes are sent to; each tells its members apart by shape.
enum class TShapeFamily : std::uint8_t {
    Rectangle, RoundRectangle, Ellipse, Valve, House, Triangle, Arrow, Diamond, OctagonAndStar, Hexagon,
    UBar, Chair, Bowl, IHBar, Waggle, CloudAndDoubleOval, Torus, Frame, LBar, TwoHoles, Cube, Roof,
    Pyramid, Moret, ZAndN, Matta, Pistache, OneHole, Flower,
};

// The family of a shape; none for a value beyond the last shape.
std::optional<TShapeFamily> ShapeFamily(TjvShapeType shape);

// The figures and clip region of a shape in the given geometry; empty for a value beyond
// the last shape.
TFigurePlan FigurePlan(TjvShapeType shape, const TShapeGeometry &g);

// The clip terms combined from first to last.
platform::TRegion ClipRegion(const std::vector<TClipTerm> &clip);

// Draws the figure with the canvas's current pen and brush.
void DrawFigure(platform::TCanvas &canvas, const TFigure &figure);

} // namespace controls
