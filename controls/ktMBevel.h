#pragma once

#include "platform/graphics/Bevel.h"
#include "platform/core/Color.h"
#include "platform/widgets/Control.h"
#include "platform/core/Rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace controls {

// The bevel's own styles and shapes, in their stored order.
enum TBevelStyle : std::uint8_t { bstLowered, bstNone, bstRaised };
enum TBevelShape : std::uint8_t { bspBottomLine, bspLeftLine, bspRect, bspRightLine, bspTopLine };

// The two edge colours of a bevel style.
struct TBevelEdgeColors {
    platform::TColor TopLeft;
    platform::TColor BottomRight;
    bool operator==(const TBevelEdgeColors &) const = default;
};
TBevelEdgeColors BevelEdgeColors(TBevelStyle style, platform::TColor highlight, platform::TColor shadow);

// A bevel or band wider than the control draws the same pixels as one just wider than
// its longer side; bounding the widths keeps the ring loops short and the sums in range.
// Widths below zero draw as zero.
int BoundedWidth(int value, int width, int height);

// The width of a bar shape's border line, bounded the same way but never to a width of the
// other parity: an odd line lies one pixel further in than an even one, at every width.
int BorderLineWidth(int value, int bevelWidth, int width, int height);

// Where the rectangle shape draws: the outer bevel, the border band (on the outer
// rectangle when there is no outer bevel) and the inner bevel.
struct TMultiBevelRects {
    platform::TRect Outer;
    platform::TRect Band;
    platform::TRect Inner;
    bool operator==(const TMultiBevelRects &) const = default;
};
TMultiBevelRects MultiBevelRects(int width, int height, int bevelWidth, int borderWidth, bool outerBevel);

// The border line and the bevelled bar of a bar shape.
struct TBevelBar {
    platform::TPoint LineFrom;
    platform::TPoint LineTo;
    platform::TRect Bar;
    bool operator==(const TBevelBar &) const = default;
};
TBevelBar BevelBar(TBevelShape shape, int width, int height, int bevelWidth, int borderWidth);

// One polyline of the bevel of a bar along the bottom or right edge. Drawn in order, the
// strokes give rings whose top-right and bottom-left corners take the top-left colour.
struct TBarStroke {
    bool BottomRight;
    std::array<platform::TPoint, 3> Points;
};
std::vector<TBarStroke> TrailingBarStrokes(const platform::TRect &bar, int bevelWidth);

// A decorative frame: outer bevel, coloured border band and inner bevel, or a bevelled bar
// along one edge. It never fills its interior, so the parent shows through.
class TktMultiBevel : public platform::TGraphicControl {
    Q_OBJECT
public:
    explicit TktMultiBevel(QWidget *parent = nullptr);

    TBevelStyle BevelInner() const { return bevelInner_; }
    TBevelStyle BevelOuter() const { return bevelOuter_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    platform::TColor Color() const { return color_; }
    bool ColorFixed() const { return colorFixed_; }
    platform::TColor ColorHighlight() const { return colorHighlight_; }
    platform::TColor ColorShadow() const { return colorShadow_; }
    TBevelShape Shape() const { return shape_; }
    bool Transparent() const { return transparent_; }

    void SetBevelInner(TBevelStyle value);
    void SetBevelOuter(TBevelStyle value);
    void SetBevelWidth(int value);
    void SetBorderWidth(int value);
    // With ColorFixed the edge colours follow the colour; always invalidates.
    void SetColor(platform::TColor value);
    void SetColorFixed(bool value);
    // Ignored while ColorFixed is true.
    void SetColorHighlight(platform::TColor value);
    void SetColorShadow(platform::TColor value);
    void SetShape(TBevelShape value);
    void SetTransparent(bool value);

protected:
    void Paint(platform::TCanvas &canvas) override;

private:
    void PaintRect(platform::TCanvas &canvas);
    void PaintBar(platform::TCanvas &canvas);
    void DrawBevel(platform::TCanvas &canvas, platform::TRect r, TBevelStyle style, int bevelWidth);
    void DrawBand(platform::TCanvas &canvas, platform::TRect r, int borderWidth);
    void DrawBorderLine(platform::TCanvas &canvas, const TBevelBar &bar, int borderWidth);
    void DrawTrailingBar(platform::TCanvas &canvas, const platform::TRect &bar, int bevelWidth);
    TBevelEdgeColors EdgeColors(TBevelStyle style) const;

    TBevelStyle bevelInner_ = bstNone;
    TBevelStyle bevelOuter_ = bstLowered;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    platform::TColor color_ = platform::clBtnFace;
    bool colorFixed_ = true;
    platform::TColor colorHighlight_ = platform::clBtnHighlight;
    platform::TColor colorShadow_ = platform::clBtnShadow;
    TBevelShape shape_ = bspRect;
    bool transparent_ = false;
};

} // namespace controls
