#include "controls/PanelEx.h"

#include "platform/graphics/Bevel.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include <QImage>
#include <QKeyEvent>
#include <optional>

using namespace platform;

namespace controls {

namespace {

// Where a key moves the focus when the focused control does not keep it: Tab forward,
// Shift+Tab back, Left and Up back, Right and Down forward. With Alt no key moves it, and
// Ctrl+Tab is an ordinary key.
std::optional<bool> FocusDirection(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & Qt::ControlModifier)
            return std::nullopt;
        return event.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
    case Qt::Key_Left:
    case Qt::Key_Up:
        return false;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return std::nullopt;
    }
}

struct TBevelColors {
    TColor TopLeft;
    TColor BottomRight;
};

TBevelColors BevelColors(TPanelBevel bevel)
{
    if (bevel == bvLowered)
        return {clBtnShadow, clBtnHighlight};
    return {clBtnHighlight, clBtnShadow};
}

void DrawPanelBevel(TCanvas &canvas, TRect &r, TPanelBevel bevel, int width)
{
    if (bevel == bvNone)
        return;
    const TBevelColors colors = BevelColors(bevel);
    DrawBevelFrame(canvas, r, colors.TopLeft, colors.BottomRight, width);
}

// A single window border is a one-pixel line in the window-frame colour.
constexpr TColor windowFrameColor = clBlack;

} // namespace

TPanelEx::TPanelEx(QWidget *parent) : TCustomControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
    font_.OnChange = [this] { update(); };
}

bool TPanelEx::WantsSpecialKey(int key) const
{
    if (!wantSpecial_)
        return false;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

TRect TPanelEx::ClientRect() const
{
    TRect r = TRect::FromQRect(rect());
    r.Inset(BorderSize());
    return r;
}

TRect TPanelEx::AlignRect() const
{
    TRect r = ClientRect();
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    r.Inset(inset);
    return r;
}

template <typename T>
void TPanelEx::Store(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TPanelEx::SetColor(TColor value) { Store(color_, value); }
void TPanelEx::SetCaption(const QString &value) { Store(caption_, value); }
void TPanelEx::SetBevelOuter(TPanelBevel value) { Store(bevelOuter_, value); }
void TPanelEx::SetBevelInner(TPanelBevel value) { Store(bevelInner_, value); }
void TPanelEx::SetBevelWidth(int value) { Store(bevelWidth_, value); }
void TPanelEx::SetBorderWidth(int value) { Store(borderWidth_, value); }
void TPanelEx::SetBorderStyle(TPanelBorderStyle value) { Store(borderStyle_, value); }

void TPanelEx::SetClientWidth(int value) { resize(value + 2 * BorderSize(), height()); }
void TPanelEx::SetClientHeight(int value) { resize(width(), value + 2 * BorderSize()); }

QSize TPanelEx::InitialTextExtent(const QString &text)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    const TCanvas canvas(&scratch);
    return canvas.TextExtent(text);
}

void TPanelEx::Paint(TCanvas &canvas)
{
    {
        const TCanvasStateGuard guard(canvas);
        PaintWindowBorder(canvas);
        PaintFace(canvas);
    }
    canvas_ = &canvas;
    Fire(OnPaint, this);
    canvas_ = nullptr;
}

void TPanelEx::PaintWindowBorder(TCanvas &canvas) const
{
    if (borderStyle_ != pbsSingle)
        return;
    canvas.Brush().SetColor(windowFrameColor);
    canvas.FrameRect(TRect::FromQRect(rect()));
}

void TPanelEx::PaintFace(TCanvas &canvas) const
{
    TRect r = ClientRect();
    DrawPanelBevel(canvas, r, bevelOuter_, bevelWidth_);
    // border band between the bevels, in the face colour
    DrawBevelFrame(canvas, r, color_, color_, borderWidth_);
    DrawPanelBevel(canvas, r, bevelInner_, bevelWidth_);
    canvas.Brush().SetColor(color_);
    canvas.FillRect(r);
    PaintCaption(canvas, r);
}

void TPanelEx::PaintCaption(TCanvas &canvas, TRect face) const
{
    if (caption_.isEmpty())
        return;
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().Assign(font_);
    canvas.DrawText(caption_, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

bool TPanelEx::event(QEvent *event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && !hasFocus()) {
        // A key that a child left unused goes on to the window; the panel's key events
        // are for the keys it receives while it has the focus.
        event->ignore();
        return false;
    }
    if (event->type() == QEvent::KeyPress && HandleFocusKey(static_cast<QKeyEvent &>(*event)))
        return true;
    return TCustomControl::event(event);
}

bool TPanelEx::HandleFocusKey(QKeyEvent &event)
{
    const std::optional<bool> forward = FocusDirection(event);
    if (!forward)
        return false;
    if (WantsSpecialKey(event.key()))
        keyPressEvent(&event);
    else
        focusNextPrevChild(*forward);
    // Either way the key is spent: the window must not move the focus a second time.
    event.accept();
    return true;
}

} // namespace controls
