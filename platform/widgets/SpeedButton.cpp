/*
 * Paints a push button and turns mouse presses, the caption's accelerator and direct calls into
 * Click, which fires OnClick. A left press on an enabled button starts tracking_; moves then set
 * down_ by whether the pointer is inside, and the release clicks only if it ends inside. Paint
 * chooses the raised or sunken look from down_.
 */
#include "platform/widgets/SpeedButton.h"

#include "platform/graphics/Bevel.h"
#include "platform/graphics/Canvas.h"

#include <QMouseEvent>

namespace platform {

TSpeedButton::TSpeedButton(QWidget *parent) : TGraphicControl(parent), accelerator_(new TAccelerator(this, [this] { Click(); }))
{
    resize(23, 22);
    font_.OnChange = [this] { update(); };
}

void TSpeedButton::SetCaption(const QString &value)
{
    if (value == caption_)
        return;
    caption_ = value;
    accelerator_->SetCaption(caption_);
    update();
}

void TSpeedButton::Click() { Fire(OnClick, this); }

void TSpeedButton::SetDown(bool value)
{
    if (value == down_)
        return;
    down_ = value;
    // repaint() draws at once, where update() would wait for the event loop, which a long click
    // handler holds up.
    repaint();
}

void TSpeedButton::mousePressEvent(QMouseEvent *event)
{
    TGraphicControl::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    tracking_ = true;
    SetDown(true);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    TGraphicControl::mouseMoveEvent(event);
    if (tracking_)
        SetDown(rect().contains(event->position().toPoint()));
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    TGraphicControl::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !tracking_)
        return;
    // The state is settled before Click, so the handler finds the button up and no press in
    // progress.
    tracking_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    SetDown(false);
    if (inside)
        Click();
}

void TSpeedButton::changeEvent(QEvent *event)
{
    TGraphicControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TSpeedButton::Paint(TCanvas &canvas)
{
    // face and the two-ring edge of a raised (or, while held, sunken) button
    TRect r {0, 0, width(), height()};
    if (down_) {
        DrawBevelFrame(canvas, r, clBtnShadow, clBtnHighlight, 1);
        DrawBevelFrame(canvas, r, clBlack, clBtnFace, 1);
    } else {
        DrawBevelFrame(canvas, r, clBtnHighlight, clBlack, 1);
        DrawBevelFrame(canvas, r, clBtnFace, clBtnShadow, 1);
    }
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(r);

    // caption, one pixel down and right while held; embossed when disabled
    canvas.SetBkMode(bkTransparent);
    canvas.Font().Assign(font_);
    // DT_CALCRECT overwrites the rectangle it is given, so measuring has its own; only the height
    // is used, as DT_CENTER places the text across.
    TRect measured {0, 0, width(), height()};
    const int textHeight = canvas.DrawText(caption_, measured, DT_CENTER | DT_SINGLELINE | DT_CALCRECT);
    const int shift = down_ ? 1 : 0;
    // In a button 22 high, text 13 high starts at 4, or at 5 while held.
    TRect text {shift, (height() - textHeight) / 2 + shift, width() + shift, height() + shift};
    if (!isEnabled()) {
        // The light copy goes first, one pixel off, so that the dark text covers it where they
        // overlap.
        TRect emboss = text;
        emboss.Offset(1, 1);
        canvas.Font().SetColor(clBtnHighlight);
        canvas.DrawText(caption_, emboss, DT_CENTER | DT_SINGLELINE);
        canvas.Font().SetColor(clBtnShadow);
    }
    canvas.DrawText(caption_, text, DT_CENTER | DT_SINGLELINE);
}

} // namespace platform
