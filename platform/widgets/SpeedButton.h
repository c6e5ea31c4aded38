#pragma once

#include "platform/widgets/Control.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/widgets/Accelerator.h"

namespace platform {

// A push button that never takes the focus: it looks pressed while the left button is held
// on it and clicks on release inside it. The letter after "&" in its caption is an
// accelerator of the window (Alt+letter).
class TSpeedButton : public TGraphicControl {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);
    TFont &Font() { return font_; }
    bool Down() const { return down_; }

    // Clicks as the mouse or the accelerator does.
    void Click();

    TNotifyEvent OnClick;

protected:
    void Paint(TCanvas &canvas) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void SetDown(bool value);

    QString caption_;
    TFont font_;
    bool down_ = false;
    bool tracking_ = false;
    TAccelerator *accelerator_;
};

} // namespace platform
