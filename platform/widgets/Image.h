#pragma once

#include "platform/widgets/Control.h"
#include "platform/pictures/Picture.h"

namespace platform {

// Shows a picture: at its own size from the top-left corner, or with Stretch scaled to the
// whole control. Without a picture it draws nothing.
class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    TPicture &Picture() { return picture_; }
    const TPicture &Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);

protected:
    void Paint(TCanvas &canvas) override;

private:
    TPicture picture_;
    bool stretch_ = false;
};

} // namespace platform
