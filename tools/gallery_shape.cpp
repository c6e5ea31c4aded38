// Renders the shape control to PNG files in the folder given as the first argument, for a
// look by eye: every figure filled with the brush and with a gradient, every gradient
// pattern, and the caption placements. Run with QT_QPA_PLATFORM=offscreen.

#include "controls/jvShape.h"

#include "tools/Gallery.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

using namespace controls;
using namespace platform;

namespace {

// Lays out labelled samples of the shape control on four large faces and writes each face as one
// PNG. Figures, WidePens, Patterns and Captions each work out a grid, create a face with NewFace,
// fill it through AddLabel and AddShape, and end with Save, which also deletes the face and
// everything on it. The two name tables are indexed by the numeric values of the control's
// enumerations, and the same numbers choose the grid cells.
constexpr QSize cellShape(80, 56);
constexpr int gap = 8;
constexpr int labelHeight = 16;
constexpr TColor faceColour = RGB(236, 236, 236);
constexpr TColor brushColour = clYellow;
constexpr TColor gradientColour = clNavy;

// Entry n labels the figure whose TjvShapeType value is n, so the order must follow the
// enumeration. Too many names do not compile, but too few leave null pointers at the end without
// an error.
constexpr std::array<const char *, jvShapeTypeCount> shapeNames{
    "Rectangle", "Square", "RoundRect", "RoundSquare", "Ellipse", "Circle", "Valve", "ValveUp", "House",
    "TriangleRight", "TriangleUp", "TriangleLeft", "TriangleDown", "ArrowRight", "ArrowUp", "ArrowLeft",
    "ArrowDown", "Diamond", "Octagon", "Hexagon", "HexagonFlat", "UBarUp", "UBarLeft", "UBarDown", "UBarRight",
    "ChairLeft", "ChairRight", "BowlLeft", "BowlRight", "BowlDown", "BowlUp", "IBar", "HBar", "4Point", "Waggle",
    "CloudLeft", "CloudRight", "DoubleOval", "DoubleOvalV", "Torus", "Frame", "FrameNarrow", "LBarUpLeft",
    "LBarUpRight", "LBarLeft", "LBarRight", "2HoleHoriz", "2HoleVert", "CubeUpRight", "CubeUpLeft",
    "CubeDownRight", "CubeDownLeft", "CubeHalf", "RoofRight", "RoofLeft", "RoofFront", "RoofBack", "Pyramid",
    "Moret", "Z", "N", "Matta", "PistacheTop", "PistacheBottom", "PistacheLeft", "PistacheRight", "1Hole",
    "1HoleBig", "flower",
};

// Indexed by the value of TjvFillDirection, under the same rule as shapeNames.
constexpr std::array<const char *, jvFillDirectionCount> patternNames{
    "Up", "Down", "Left", "Right", "RectOut", "RectIn", "HorizCenter", "VertCenter", "CircOut", "CircIn",
    "NWSE", "NESW", "SENW", "SWNE", "Uright", "ULeft", "UUp", "UDown", "RCMix", "RCModulo", "Quatro", "Duo",
    "LNE", "LNW", "UpDown", "LeftRight",
};

// A light grey face, so that holes and what the control leaves alone show.
QWidget *NewFace(QSize size)
{
    // Has no parent, so the caller owns it until it is passed to Save.
    auto *widget = new QWidget;
    widget->resize(size);
    widget->setAutoFillBackground(true);
    // The widget hands out its palette read-only, so a copy is changed and set back.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(faceColour));
    widget->setPalette(palette);
    return widget;
}

// Gives the shape the common colours first and calls setUp last, so a caller can replace them.
// setUp is run before the function returns and is not kept, which is why callers may capture their
// loop variables by reference. The face owns the new shape.
TjvShape *AddShape(QWidget *face, QPoint at, QSize size, const std::function<void(TjvShape &)> &setUp)
{
    auto *shape = new TjvShape(face);
    shape->setGeometry(QRect(at, size));
    shape->Brush().SetColor(brushColour);
    shape->SetGradientColor(gradientColour);
    setUp(*shape);
    return shape;
}

void AddLabel(QWidget *face, QPoint at, int width, const QString &text)
{
    auto *label = new QLabel(text, face);
    label->setGeometry(at.x(), at.y(), width, labelHeight);
}

// Takes ownership of face: after the call the pointer is dead, along with the labels and shapes on
// it.
void Save(QWidget *face, const QString &folder, const char *name)
{
    gallery::SavePng(face->grab().toImage(), folder, QLatin1String(name));
    delete face;
}

// Every figure twice: filled with the brush (left) and with the upward gradient (right).
void Figures(const QString &folder)
{
    constexpr int columns = 6;
    // Two shapes of 80 and three gaps of 8 make 184: one gap between the pair and two that
    // separate it from the next cell.
    const int cellWidth = 2 * cellShape.width() + 3 * gap;
    const int cellHeight = cellShape.height() + labelHeight + gap;
    // Rounds up, so that a partly filled last row still gets its space: 69 figures in 6 columns
    // give 74 / 6 = 12 rows.
    const int rows = (jvShapeTypeCount + columns - 1) / columns;
    QWidget *face = NewFace(QSize(columns * cellWidth, rows * cellHeight + gap));
    for (int shape = 0; shape < jvShapeTypeCount; ++shape) {
        // The remainder picks the column and the quotient the row: shape 8 falls in column 2 of
        // row 1, at x = 2 * 184 + 8 = 376 and y = 80 + 8 = 88.
        const QPoint cell((shape % columns) * cellWidth + gap, (shape / columns) * cellHeight + gap);
        AddLabel(face, cell, cellWidth, QStringLiteral("%1 %2").arg(shape).arg(QLatin1String(shapeNames[shape])));
        for (const bool gradient : {false, true}) {
            // The gradient copy moves right by one shape and one gap, 88 pixels; both copies sit
            // below the label.
            const QPoint at = cell + QPoint(gradient ? cellShape.width() + gap : 0, labelHeight);
            AddShape(face, at, cellShape, [&](TjvShape &s) {
                s.SetShape(TjvShapeType(shape));
                s.SetGradient(gradient);
            });
        }
    }
    Save(face, folder, "shape_figures");
}

// The figures made of ellipses and the bowls with wide pens, filled with the brush and with a
// gradient: the pen's band is whole and the bowls' straight sides straight.
void WidePens(const QString &folder)
{
    constexpr std::array shapes{jstEllipse,    jstCircle,      jstBowlLeft,      jstBowlRight,   jstBowlDown,
                                jstBowlUp,     jstCloudLeft,   jstCloudRight,    jstDoubleOval,  jstDoubleOvalV,
                                jstTorus,      jst2HoleHoriz,  jst2HoleVert,     jstPistacheTop, jstPistacheBottom,
                                jstPistacheLeft, jstPistacheRight, jst1Hole,     jst1HoleBig,    jstflower};
    constexpr std::array pens{2, 3, 4};
    const int cellWidth = cellShape.width() + gap;
    const int cellHeight = cellShape.height() + labelHeight + gap;
    // Two columns for each pen, so a pen added to the list widens the face by itself. The label
    // text names the widths in words and has to be changed by hand.
    const int columns = int(pens.size()) * 2;
    QWidget *face = NewFace(QSize(columns * cellWidth + gap, int(shapes.size()) * cellHeight + gap));
    for (std::size_t row = 0; row < shapes.size(); ++row) {
        const QPoint rowAt(gap, int(row) * cellHeight + gap);
        // The row number is only a place in this list; the name is looked up by the figure's
        // enumeration value.
        AddLabel(face, rowAt, columns * cellWidth,
                 QStringLiteral("%1: pens 2, 3 and 4, each with the brush and with a gradient")
                     .arg(QLatin1String(shapeNames[shapes[row]])));
        for (std::size_t column = 0; column < std::size_t(columns); ++column)
            AddShape(face, rowAt + QPoint(int(column) * cellWidth, labelHeight), cellShape, [&](TjvShape &s) {
                s.SetShape(shapes[row]);
                // Columns go in pairs: the half picks the pen and the odd one of each pair has the
                // gradient. Column 3 gives pens[1], a width of 3, with a gradient.
                s.Pen().SetWidth(pens[column / 2]);
                s.SetGradient(column % 2 == 1);
            });
    }
    Save(face, folder, "shape_wide_pens");
}

// Every pattern on a rectangle, and the window's status area with its own settings.
void Patterns(const QString &folder)
{
    constexpr int columns = 6;
    const QSize size(140, 64);
    const int cellWidth = size.width() + gap;
    const int cellHeight = size.height() + labelHeight + gap;
    const int rows = (jvFillDirectionCount + columns - 1) / columns;
    // Below the grid comes one more strip for the status area. With 26 patterns there are 5 rows
    // of 88, so the height is 440 + 24 + 33 + 16 = 513.
    QWidget *face = NewFace(QSize(columns * cellWidth + gap, rows * cellHeight + 3 * gap + 33 + labelHeight));
    for (int pattern = 0; pattern < jvFillDirectionCount; ++pattern) {
        const QPoint cell((pattern % columns) * cellWidth + gap, (pattern / columns) * cellHeight + gap);
        AddLabel(face, cell, cellWidth,
                 QStringLiteral("%1 %2").arg(pattern).arg(QLatin1String(patternNames[pattern])));
        AddShape(face, cell + QPoint(0, labelHeight), size, [&](TjvShape &s) {
            s.SetFillDirection(TjvFillDirection(pattern));
            s.SetGradient(true);
        });
    }
    // One gap lower than a sixth row would start, at y = 456 with 5 rows. The shapes below its
    // label end at 505, which leaves a gap of 8 at the bottom.
    const QPoint status(gap, rows * cellHeight + 2 * gap);
    AddLabel(face, status, 600, QStringLiteral("status area: 285 x 33, round rectangle, pen 3, both colours the face"));
    AddShape(face, status + QPoint(0, labelHeight), QSize(285, 33), [](TjvShape &s) {
        s.SetShape(jstRoundRect);
        s.Pen().SetWidth(3);
        s.Brush().SetStyle(bsBDiagonal);
        s.Brush().SetColor(clDefaultFace);
        // The gradient runs between the brush colour and this one. As both are the face colour, no
        // bands should be visible.
        s.SetGradientColor(clDefaultFace);
        s.SetGradient(true);
        s.SetByUser(true);
    });
    // The same pen and brush without the gradient, for comparison. It starts 300 to the right, 15
    // pixels past the end of the first, which is 285 wide.
    AddShape(face, status + QPoint(300, labelHeight), QSize(285, 33), [](TjvShape &s) {
        s.SetShape(jstRoundRect);
        s.Pen().SetWidth(3);
        s.Brush().SetStyle(bsBDiagonal);
        s.Brush().SetColor(clDefaultFace);
    });
    Save(face, folder, "shape_patterns");
}

// The caption centred, turned, placed, too wide, and in white.
void Captions(const QString &folder)
{
    const QSize size(150, 90);
    const std::array<std::pair<const char *, std::function<void(TjvShape &)>>, 6> shots{{
        {"centred", [](TjvShape &s) { s.SetCaption(QStringLiteral("Centred")); }},
        {"angle 90", [](TjvShape &s) {
             s.SetCaption(QStringLiteral("Upward"));
             s.SetCaptionAngle(90);
         }},
        {"angle 30, bold italic", [](TjvShape &s) {
             s.SetCaption(QStringLiteral("Turned"));
             s.SetCaptionAngle(30);
             // Strike-out is set too, so the line through the text has to turn with it.
             s.Font().SetStyle(fsBold | fsItalic | fsStrikeOut);
         }},
        {"placed at 0, 0", [](TjvShape &s) {
             s.SetCaption(QStringLiteral("Corner"));
             // Centring is switched off so that the two coordinates decide the place.
             s.SetCaptionCentered(false);
             s.SetCaptionX(0);
             s.SetCaptionY(0);
         }},
        {"wider than the box", [](TjvShape &s) {
             s.SetCaption(QStringLiteral("A caption far wider than the box"));
         }},
        {"white caption: not shown", [](TjvShape &s) {
             s.SetCaption(QStringLiteral("Hidden"));
             // Replaces the maroon that the loop below sets before it runs this function.
             s.Font().SetColor(clWhite);
         }},
    }};
    QWidget *face = NewFace(QSize(int(shots.size()) * (size.width() + gap) + gap, size.height() + labelHeight + 2 * gap));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const QPoint cell(int(i) * (size.width() + gap) + gap, gap);
        AddLabel(face, cell, size.width(), QLatin1String(shots[i].first));
        AddShape(face, cell + QPoint(0, labelHeight), size, [&](TjvShape &s) {
            s.SetShape(jstEllipse);
            s.Font().SetHeight(-16);
            s.Font().SetColor(clMaroon);
            s.SetGradient(true);
            s.SetFillDirection(jgdCircIn);
            // Runs after the common settings, so that an entry can change the font or its colour.
            shots[i].second(s);
        });
    }
    Save(face, folder, "shape_captions");
}

} // namespace

int main(int argc, char **argv)
{
    // Each of the four builds and deletes its own face, so they share nothing and can run in any
    // order.
    return gallery::Run(argc, argv, [](const QString &folder) {
        Figures(folder);
        WidePens(folder);
        Patterns(folder);
        Captions(folder);
    });
}
