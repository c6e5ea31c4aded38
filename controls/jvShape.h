#pragma once

#include "controls/jvShapeGeometry.h"
#include "controls/jvShapeTypes.h"
#include "platform/core/Color.h"
#include "platform/widgets/Control.h"
#include "platform/graphics/GraphicsObjects.h"

#include <QString>
#include <functional>

class QObject;

namespace platform {
class TCanvas;
class TRegion;
}

namespace controls {

using TonUserDraw = std::function<void(QObject *sender)>;

// A non-windowed control that draws one of the figures outlined with its pen and filled
// with its brush or with a two-colour gradient, and writes its caption over it, turned by
// an angle, or leaves the caption to its owner's draw event.
class TjvShape : public platform::TGraphicControl {
    Q_OBJECT
public:
    explicit TjvShape(QWidget *parent = nullptr);

    // The own pen and brush: any change of their settings invalidates the control.
    platform::TPen &Pen() { return pen_; }
    const platform::TPen &Pen() const { return pen_; }
    platform::TBrush &Brush() { return brush_; }
    const platform::TBrush &Brush() const { return brush_; }
    // Copy the given settings into the own pen and brush.
    void SetPen(const platform::TPen &value) { pen_.Assign(value); }
    void SetBrush(const platform::TBrush &value) { brush_.Assign(value); }
    // The caption's font; a change invalidates the control.
    platform::TFont &Font() { return font_; }
    const platform::TFont &Font() const { return font_; }

    TjvShapeType Shape() const { return shape_; }
    TjvFillDirection FillDirection() const { return fillDirection_; }
    platform::TColor GradientColor() const { return gradientColor_; }
    bool Gradient() const { return gradient_; }
    QString Caption() const { return caption_; }
    int CaptionAngle() const { return captionAngle_; }
    int CaptionY() const { return captionY_; }
    int CaptionX() const { return captionX_; }
    bool CaptionCentered() const { return captionCentered_; }
    bool byUser() const { return byUser_; }

    // Invalidate when the value changes.
    void SetShape(TjvShapeType value);
    void SetCaption(const QString &value);
    void SetCaptionAngle(int value);
    void SetCaptionY(int value);
    void SetCaptionX(int value);
    void SetCaptionCentered(bool value);
    void SetByUser(bool value);
    // Repaint before returning when the value changes.
    void SetFillDirection(TjvFillDirection value);
    void SetGradientColor(platform::TColor value);
    void SetGradient(bool value);

    // The change handler of the own pen and brush.
    void StyleChanged();

    // The canvas of the paint in progress, for an onUserDraw handler; null outside a paint.
    platform::TCanvas *Canvas() const { return paintCanvas_; }

    // With byUser, called after the figure is drawn, in place of the control's own caption.
    TonUserDraw onUserDraw;

protected:
    void Paint(platform::TCanvas &canvas) override;

private:
    void DrawShape(platform::TCanvas &canvas, const TShapeGeometry &g);
    void FillWithGradient(platform::TCanvas &canvas, const platform::TRegion &figureRegion);
    void DoUserDraw();
    void RepaintAtOnce();

    platform::TPen pen_;
    platform::TBrush brush_;
    platform::TFont font_;
    TjvShapeType shape_ = jstRectangle;
    TjvFillDirection fillDirection_ = jgdUp;
    platform::TColor gradientColor_ = platform::clBlack;
    bool gradient_ = false;
    QString caption_;
    int captionAngle_ = 0;
    int captionY_ = 5;
    int captionX_ = 5;
    bool captionCentered_ = true;
    bool byUser_ = false;
    platform::TCanvas *paintCanvas_ = nullptr;
};

} // namespace controls
