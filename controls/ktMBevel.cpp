/*
 * Paints a bevelled border, either as a frame around the whole control or as a bar along one edge.
 * Setters store their values and request a repaint. Paint then bounds the widths, passes them to
 * stateless functions that return rectangles, line ends and strokes, and draws those in the stored
 * colours. The widths must be bounded before the geometry is computed, because the geometry
 * functions use them as given.
 */
#include "controls/ktMBevel.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include <algorithm>

using namespace platform;

namespace controls {

namespace {

constexpr int defaultSize = 50;

void SelectSolidPen(TCanvas &canvas, TColor colour, int width)
{
    TPen &pen = canvas.Pen();
    pen.SetStyle(psSolid);
    pen.SetMode(pmCopy);
    pen.SetWidth(width);
    pen.SetColor(colour);
}

} // namespace

// The pair holds the top-left colour first. Any style other than bstRaised takes the swapped pair.
TBevelEdgeColors BevelEdgeColors(TBevelStyle style, TColor highlight, TColor shadow)
{
    // bstNone draws no bevel, so its pair is never used.
    if (style == bstRaised)
        return {highlight, shadow};
    return {shadow, highlight};
}

// Limits a width to one more than the longer side: on a 50 by 20 control, 1000 becomes 51 and -3
// becomes 0. This also bounds the number of rings in TrailingBarStrokes. Including 0 in the
// maximum keeps the clamp's upper limit above its lower one.
int BoundedWidth(int value, int width, int height)
{
    return std::clamp(value, 0, std::max({width, height, 0}) + 1);
}

int BorderLineWidth(int value, int bevelWidth, int width, int height)
{
    // Past this width the line's round ends cover every column of the control in each of
    // its rows, so only the rows it covers are left to tell widths apart; which rows they
    // are depends on the parity of the width, through the half width that places the line.
    const long long reach = std::min(std::max(bevelWidth, 0), std::max({width, height, 0})) + 1LL;
    // The limit is even, so adding the low bit of the excess keeps the parity of the value. On a
    // 50 by 50 control with bevel width 2, reach is 3 and the limit is 2 * (9 + 50) + 2 = 120, so
    // 1000 gives 120 and 1001 gives 121.
    const long long saturated = 2 * (reach * reach + std::max({width, height, 0})) + 2;
    if (value <= saturated)
        return std::max(value, 0);
    return int(saturated + ((value - saturated) & 1));
}

// For a 50 by 50 control, bevel width 2 and border width 3, the band is (2, 2, 48, 48) and the
// inner rectangle (5, 5, 45, 45). Without an outer bevel the inner one is (3, 3, 47, 47). Right
// and bottom stop at 0 but left and top do not, so large widths give inverted rectangles.
TMultiBevelRects MultiBevelRects(int width, int height, int bevelWidth, int borderWidth, bool outerBevel)
{
    const TRect outer = Rect(0, 0, width, height);
    if (!outerBevel) {
        return {outer, outer,
                Rect(borderWidth, borderWidth, std::max(width - borderWidth, 0), std::max(height - borderWidth, 0))};
    }
    const int bandRight = std::max(width - bevelWidth, 0);
    const int bandBottom = std::max(height - bevelWidth, 0);
    const int innerInset = bevelWidth + borderWidth;
    return {outer, Rect(bevelWidth, bevelWidth, bandRight, bandBottom),
            Rect(innerInset, innerInset, std::max(bandRight - borderWidth, 0), std::max(bandBottom - borderWidth, 0))};
}

TBevelBar BevelBar(TBevelShape shape, int width, int height, int bevelWidth, int borderWidth)
{
    const int bw = bevelWidth;
    // Rounded up, so border 3 with bevel width 2 puts the top line at y = 4 in a bar 7 thick.
    const int halfBorder = (borderWidth + 1) / 2;
    const int barThickness = borderWidth + 2 * bw;
    switch (shape) {
    case bspTopLine:
        return {{bw, bw + halfBorder}, {width - bw, bw + halfBorder}, Rect(0, 0, width, barThickness)};
    case bspLeftLine:
        return {{bw + halfBorder, bw}, {bw + halfBorder, height - bw}, Rect(0, 0, barThickness, height)};
    case bspBottomLine:
        return {{bw, height - bw - halfBorder},
                {width - bw, height - bw - halfBorder},
                Rect(0, height - barThickness, width, height)};
    case bspRightLine:
        return {{width - bw - halfBorder, bw},
                {width - bw - halfBorder, height - bw},
                Rect(width - barThickness, 0, width, height)};
    // Paint sends this shape to PaintRect, so the empty result is not drawn.
    case bspRect:
        break;
    }
    return {};
}

std::vector<TBarStroke> TrailingBarStrokes(const TRect &bar, int bevelWidth)
{
    // Corners with exclusive right and bottom, each stepping one pixel inwards per ring.
    TPoint a(bar.Left, bar.Bottom);
    TPoint b(bar.Left, bar.Top);
    TPoint c(bar.Right, bar.Top);
    TPoint d(bar.Right, bar.Bottom);
    // Captures the corners by reference, so each call uses their current positions. Painted after
    // the top-left stroke of its ring, it decides the colour of their shared corner a.
    const auto bottomRightStroke = [&] { return TBarStroke{true, {a, d, c - TPoint(0, 1)}}; };

    std::vector<TBarStroke> strokes;
    strokes.reserve(2 * std::size_t(std::max(bevelWidth, 0)) + 1);
    for (int ring = 0; ring < bevelWidth; ++ring) {
        strokes.push_back({false, {a, b, c}});
        strokes.push_back(bottomRightStroke());
        a += TPoint(1, -1);
        b += TPoint(1, 1);
        c += TPoint(-1, 1);
        d += TPoint(-1, -1);
    }
    // The first ring's bottom-right stroke lies on the excluded edges, so one more is needed to
    // put bevelWidth of them inside the bar. Bevel width 2 gives 5 strokes in all.
    strokes.push_back(bottomRightStroke());
    return strokes;
}

TktMultiBevel::TktMultiBevel(QWidget *parent) : TGraphicControl(parent)
{
    resize(defaultSize, defaultSize);
}

void TktMultiBevel::SetBevelInner(TBevelStyle value)
{
    if (bevelInner_ == value)
        return;
    bevelInner_ = value;
    update();
}

void TktMultiBevel::SetBevelOuter(TBevelStyle value)
{
    if (bevelOuter_ == value)
        return;
    bevelOuter_ = value;
    update();
}

// Negative or oversized values are kept; the limit depends on the control's size and is applied at
// each paint.
void TktMultiBevel::SetBevelWidth(int value)
{
    if (bevelWidth_ == value)
        return;
    bevelWidth_ = value;
    update();
}

void TktMultiBevel::SetBorderWidth(int value)
{
    if (borderWidth_ == value)
        return;
    borderWidth_ = value;
    update();
}

// Has no early return for an unchanged colour, because SetColorFixed passes the current one to
// have the edge colours derived.
void TktMultiBevel::SetColor(TColor value)
{
    color_ = value;
    if (colorFixed_) {
        // The button face keeps the system's own edge colours rather than computed ones.
        const bool systemFace = color_ == clBtnFace;
        colorHighlight_ = systemFace ? clBtnHighlight : LighterColor(color_);
        colorShadow_ = systemFace ? clBtnShadow : DarkerColor(color_);
    }
    update();
}

void TktMultiBevel::SetColorFixed(bool value)
{
    if (colorFixed_ == value)
        return;
    // Must be set before SetColor reads it. Switching it off leaves the last derived edge colours
    // in place.
    colorFixed_ = value;
    SetColor(color_);
}

// Ignored while the colours are fixed, so SetColorFixed(false) has to come first.
void TktMultiBevel::SetColorHighlight(TColor value)
{
    if (colorFixed_ || colorHighlight_ == value)
        return;
    colorHighlight_ = value;
    update();
}

void TktMultiBevel::SetColorShadow(TColor value)
{
    if (colorFixed_ || colorShadow_ == value)
        return;
    colorShadow_ = value;
    update();
}

void TktMultiBevel::SetShape(TBevelShape value)
{
    if (shape_ == value)
        return;
    shape_ = value;
    update();
}

void TktMultiBevel::SetTransparent(bool value)
{
    if (transparent_ == value)
        return;
    transparent_ = value;
    update();
}

TBevelEdgeColors TktMultiBevel::EdgeColors(TBevelStyle style) const
{
    return BevelEdgeColors(style, colorHighlight_, colorShadow_);
}

void TktMultiBevel::Paint(TCanvas &canvas)
{
    TCanvasStateGuard guard(canvas);
    if (shape_ == bspRect)
        PaintRect(canvas);
    else
        PaintBar(canvas);
}

void TktMultiBevel::PaintRect(TCanvas &canvas)
{
    const int bevelWidth = BoundedWidth(bevelWidth_, width(), height());
    const int borderWidth = BoundedWidth(borderWidth_, width(), height());
    const bool outerBevel = bevelOuter_ != bstNone;
    const TMultiBevelRects rects = MultiBevelRects(width(), height(), bevelWidth, borderWidth, outerBevel);

    if (outerBevel)
        DrawBevel(canvas, rects.Outer, bevelOuter_, bevelWidth);
    if (!transparent_)
        DrawBand(canvas, rects.Band, borderWidth);
    if (bevelInner_ != bstNone)
        DrawBevel(canvas, rects.Inner, bevelInner_, bevelWidth);
}

void TktMultiBevel::PaintBar(TCanvas &canvas)
{
    const int bevelWidth = BoundedWidth(bevelWidth_, width(), height());
    const int borderWidth = BorderLineWidth(borderWidth_, bevelWidth, width(), height());
    const TBevelBar bar = BevelBar(shape_, width(), height(), bevelWidth, borderWidth);

    // Drawn before the bevel, so that the bevel's edges stay on top where a wide line overlaps
    // them.
    if (!transparent_)
        DrawBorderLine(canvas, bar, borderWidth);
    if (bevelOuter_ == bstNone)
        return;
    if (shape_ == bspTopLine || shape_ == bspLeftLine)
        DrawBevel(canvas, bar.Bar, bevelOuter_, bevelWidth);
    else
        DrawTrailingBar(canvas, bar.Bar, bevelWidth);
}

void TktMultiBevel::DrawBevel(TCanvas &canvas, TRect r, TBevelStyle style, int bevelWidth)
{
    const TBevelEdgeColors colours = EdgeColors(style);
    DrawBevelFrame(canvas, r, colours.TopLeft, colours.BottomRight, bevelWidth);
}

void TktMultiBevel::DrawBand(TCanvas &canvas, TRect r, int borderWidth)
{
    DrawBevelFrame(canvas, r, color_, color_, borderWidth);
}

void TktMultiBevel::DrawBorderLine(TCanvas &canvas, const TBevelBar &bar, int borderWidth)
{
    SelectSolidPen(canvas, color_, borderWidth);
    canvas.MoveTo(bar.LineFrom.x(), bar.LineFrom.y());
    canvas.LineTo(bar.LineTo.x(), bar.LineTo.y());
}

void TktMultiBevel::DrawTrailingBar(TCanvas &canvas, const TRect &bar, int bevelWidth)
{
    const TBevelEdgeColors colours = EdgeColors(bevelOuter_);
    for (const TBarStroke &stroke : TrailingBarStrokes(bar, bevelWidth)) {
        // Selected for each stroke because the colours alternate, and because DrawBorderLine may
        // have left the pen at the border's width.
        SelectSolidPen(canvas, stroke.BottomRight ? colours.BottomRight : colours.TopLeft, 1);
        canvas.Polyline(stroke.Points);
    }
}

} // namespace controls
