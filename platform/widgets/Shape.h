#pragma once

#include "platform/widgets/Control.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/core/Rect.h"

namespace platform {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A figure filled with its brush and outlined with its pen, centred on the figure's edge for
// wide pens. A clear brush leaves the inside untouched.
class TShape : public TGraphicControl {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType value);
    TPen &Pen() { return pen_; }
    TBrush &Brush() { return brush_; }
    const TPen &Pen() const { return pen_; }
    const TBrush &Brush() const { return brush_; }

    // The figure's box for a control of the given size and pen width.
    static TRect FigureBox(TShapeType shape, int width, int height, int penWidth);

protected:
    void Paint(TCanvas &canvas) override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

} // namespace platform
