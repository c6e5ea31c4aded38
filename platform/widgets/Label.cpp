/*
 * Draws one line of text and keeps the control's size fitted to it. A change of caption or font
 * goes through AdjustSize first and then requests a repaint; colour and transparency leave the
 * size alone. Paint fills the background, unless the label is transparent, before it draws the
 * text.
 */
#include "platform/widgets/Label.h"

#include "platform/graphics/Canvas.h"

#include <QImage>
#include <QPalette>

namespace platform {

TLabel::TLabel(QWidget *parent) : TGraphicControl(parent)
{
    font_.OnChange = [this] {
        AdjustSize();
        update();
    };
}

void TLabel::SetCaption(const QString &value)
{
    if (value == caption_)
        return;
    caption_ = value;
    AdjustSize();
    update();
}

TColor TLabel::Color() const { return parentColor_ ? FromQColor(palette().color(QPalette::Window)) : color_; }

void TLabel::SetColor(TColor value)
{
    // While the parent's colour is followed, even a value equal to color_ must go through: setting
    // clBtnFace on a new label ends the following.
    if (value == color_ && !parentColor_)
        return;
    color_ = value;
    parentColor_ = false;
    update();
}

void TLabel::SetTransparent(bool value)
{
    if (value == transparent_)
        return;
    transparent_ = value;
    update();
}

void TLabel::SetAutoSize(bool value)
{
    if (value == autoSize_)
        return;
    autoSize_ = value;
    AdjustSize();
}

// The size that the text needs, measured as it will be drawn; an empty caption keeps the
// label's size.
void TLabel::AdjustSize()
{
    if (!autoSize_ || caption_.isEmpty())
        return;
    // DT_CALCRECT only measures and draws nothing, so one pixel is canvas enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas canvas(&scratch);
    canvas.Font().Assign(font_);
    TRect r {0, 0, 0, 0};
    canvas.DrawText(caption_, r, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    resize(r.Width(), r.Height());
}

void TLabel::Paint(TCanvas &canvas)
{
    if (!transparent_) {
        canvas.Brush().SetColor(Color());
        canvas.Brush().SetStyle(bsSolid);
        canvas.FillRect({0, 0, width(), height()});
    }
    canvas.SetBkMode(bkTransparent);
    canvas.Font().Assign(font_);
    TRect r {0, 0, width(), height()};
    canvas.DrawText(caption_, r, DT_LEFT | DT_SINGLELINE);
}

} // namespace platform
