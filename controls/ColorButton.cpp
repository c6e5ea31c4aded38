/*
 * Implements a self-painting push button with a coloured face, bevel, picture and caption. Free
 * functions work out the placement from plain numbers, and the paint methods draw with the
 * results. Mouse and key handlers move one state field between up and down through Press and
 * Release and raise the click separately, so the order of the two differs by input. Setters that
 * change the look end in Repaint, which paints at once unless a paint is already running.
 */
#include "controls/ColorButton.h"

#include "platform/graphics/Bevel.h"
#include "platform/graphics/Canvas.h"
#include "platform/widgets/Accelerator.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

using namespace platform;

namespace controls {

namespace {

// Indexed by Column, so the order must stay left, centre, right.
constexpr std::array<unsigned, 3> ColumnFlags{DT_LEFT, DT_CENTER, DT_RIGHT};

// Row and Column rely on the enumeration's order of three by three: alMiddleRight is 5, which
// gives row 5 / 3 = 1 and column 5 % 3 = 2.
int Row(TAlignment alignment) { return alignment / 3; }
int Column(TAlignment alignment) { return alignment % 3; }

} // namespace

// ---- placement

bool BevelSunken(TButtonState state, TButtonBevel bevel)
{
    // Disabled counts as not down, so a disabled bbLowered button looks sunken. bbNone never gets
    // here from PaintBevel, which returns first.
    return (state == TButtonState::Down) != (bevel == bbLowered);
}

TRect FocusRectangle(const TRect &inside, int spacing)
{
    // On a 75 by 25 button with bevel 2 and spacing 2, inside is (2, 2, 73, 23) and the frame (3,
    // 3, 72, 22), while the content area is (4, 4, 71, 21).
    return Rect(inside.Left + spacing - 1, inside.Top + spacing - 1, inside.Right - spacing + 1,
                inside.Bottom - spacing + 1);
}

TRect PictureRectangle(TButtonStyle style, TAlignment alignment, QSize button, int bevelSize, int spacing,
                       QSize picture)
{
    const int w = button.width();
    const int h = button.height();
    const int d = bevelSize + spacing;
    // Stretching is tested first and so wins over bsCenter when both are set; the picture's own
    // size then plays no part.
    if (style.Contains(bsStretch))
        return Rect(d, d, w - d, h - d);

    const auto placed = [&](int left, int top) {
        return Rect(left, top, left + picture.width(), top + picture.height());
    };
    const int centredLeft = (w - picture.width()) / 2;
    const int centredTop = (h - picture.height()) / 2;
    if (style.Contains(bsCenter))
        return placed(centredLeft, centredTop);

    // The picture goes to the side opposite the caption.
    switch (alignment) {
    case alTopLeft:
    case alTopCenter:
    case alTopRight:
        return placed(centredLeft, h - d - picture.height());
    case alMiddleLeft:
        // With a button 75 wide, d = 4 and a picture 16 wide, the left edge is 75 - 4 - 16 = 55,
        // which leaves the left side to the caption.
        return placed(w - d - picture.width(), centredTop);
    case alMiddleRight:
        return placed(d, centredTop);
    case alBottomLeft:
    case alBottomCenter:
    case alBottomRight:
        return placed(centredLeft, d);
    case alMiddleCenter:
        break;
    }
    return placed(centredLeft, centredTop);
}

unsigned CaptionFlags(TButtonStyle style, TAlignment alignment)
{
    unsigned flags = style.Contains(bsMultiLine) ? DT_WORDBREAK : DT_SINGLELINE;
    // Without bsSpeedKey an ampersand is drawn as an ordinary character instead of underlining the
    // next one.
    if (!style.Contains(bsSpeedKey))
        flags |= DT_NOPREFIX;
    return flags | ColumnFlags[Column(alignment)];
}

int CaptionTop(TAlignment alignment, int height, int bevelSize, int spacing, int textHeight)
{
    const int d = bevelSize + spacing;
    switch (Row(alignment)) {
    case 0:
        return d;
    case 1:
        // For height 25, bevel 2 and text 13 high this gives (25 - 2 - 13) / 2 = 5, where the true
        // centre would be 6.
        return (height - bevelSize - textHeight) / 2;
    default:
        return height - d - textHeight;
    }
}

// ---- the button

TColorButton::TColorButton(QWidget *parent) : TCustomControl(parent)
{
    // A tab stop that a mouse click does not focus.
    setFocusPolicy(Qt::TabFocus);
    resize(75, 25);
    font_.OnChange = [this] { Repaint(); };

    // The accelerator goes straight to Click, past Press and Release, so it neither shows the
    // button down nor toggles a multi-state one.
    accelerator_ = new TAccelerator(this, [this] { Click(); });
}

void TColorButton::Loaded()
{
    // Starts the state afresh, so a down state set through SetValue before this call is lost.
    ResetState();
    faceShadow_ = DarkerColor(color_);
    faceHighlight_ = LighterColor(color_);
    Repaint();
}

void TColorButton::SetAlignment(TAlignment value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    Repaint();
}

void TColorButton::SetBevelStyle(TButtonBevel value)
{
    if (value == bevelStyle_)
        return;
    bevelStyle_ = value;
    Repaint();
}

void TColorButton::SetBevelSize(int value)
{
    // The limit is applied before the comparison, so 0 on a button whose bevel is already 1
    // changes nothing and does not repaint.
    value = std::max(value, 1);
    if (value == bevelSize_)
        return;
    bevelSize_ = value;
    Repaint();
}

void TColorButton::SetCaption(const QString &value)
{
    if (value == caption_)
        return;
    caption_ = value;
    accelerator_->SetCaption(caption_);
    Repaint();
}

void TColorButton::SetColor(TColor value)
{
    faceShadow_ = DarkerColor(value);
    faceHighlight_ = LighterColor(value);
    color_ = value;
    Repaint();
}

void TColorButton::SetFontStyle(controls::TFontStyle value)
{
    if (value == fontStyle_)
        return;
    fontStyle_ = value;
    Repaint();
}

void TColorButton::SetPicture(const TPicture &source)
{
    // Callers can reach the owned picture through Picture() and may pass it back; it must not be
    // assigned to itself.
    if (&source == &picture_)
        return;
    picture_.Assign(source);
    Repaint();
}

void TColorButton::SetSpacing(int value)
{
    value = std::max(value, 0);
    if (value == spacing_)
        return;
    spacing_ = value;
    Repaint();
}

void TColorButton::SetStyle(TButtonStyle value)
{
    if (value == style_)
        return;
    style_ = value;
    Repaint();
}

void TColorButton::SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }

void TColorButton::SetValue(bool value)
{
    if (!style_.Contains(bsMultiState))
        return;
    state_ = value ? TButtonState::Down : TButtonState::Up;
    Repaint();
}

void TColorButton::Click() { Fire(OnClick, this); }

void TColorButton::Repaint()
{
    update();
    // The size step of painting may resize the button; that resize is painted by the
    // update it schedules.
    if (!testAttribute(Qt::WA_WState_InPaintEvent))
        repaint();
}

void TColorButton::ResetState() { state_ = isEnabled() ? TButtonState::Up : TButtonState::Disabled; }

void TColorButton::Press()
{
    if (!isEnabled())
        return;
    // A multi-state button changes on the press alone: up goes down, down goes up, and Release
    // leaves the result standing.
    const bool toggleUp = style_.Contains(bsMultiState) && state_ == TButtonState::Down;
    state_ = toggleUp ? TButtonState::Up : TButtonState::Down;
    Repaint();
}

void TColorButton::Release()
{
    if (!isEnabled() || style_.Contains(bsMultiState))
        return;
    state_ = TButtonState::Up;
    Repaint();
}

// ---- painting

void TColorButton::paintEvent(QPaintEvent *event)
{
    // The state and the size are settled before the canvas begins.
    if (!isEnabled())
        state_ = TButtonState::Disabled;
    else if (state_ == TButtonState::Disabled)
        state_ = TButtonState::Up;
    AutoSize();
    TCustomControl::paintEvent(event);
}

void TColorButton::AutoSize()
{
    if (picture_.IsEmpty() || !style_.Contains(bsAutoSize))
        return;
    // A 16 by 16 picture with bevel 2 makes the button 20 by 20; spacing is not counted. Once the
    // size fits, resize has no effect, so the repeated call from paintEvent settles.
    resize(picture_.Width() + 2 * bevelSize_, picture_.Height() + 2 * bevelSize_);
}

void TColorButton::Paint(TCanvas &canvas)
{
    // The order matters: the face covers everything, and r is then passed by reference to
    // PaintBevel so that PaintFocus gets the area left inside the bevel.
    TRect r = Rect(0, 0, width(), height());
    PaintFace(canvas, r);
    PaintBevel(canvas, r);
    PaintFocus(canvas, r);
    PaintPicture(canvas);
    PaintCaption(canvas);
}

void TColorButton::PaintFace(TCanvas &canvas, const TRect &r)
{
    // PaintCaption draws with the canvas font, so the button's font has to be set before it runs.
    canvas.Font().Assign(font_);
    canvas.Brush().SetColor(color_);
    canvas.FillRect(r);
}

void TColorButton::PaintBevel(TCanvas &canvas, TRect &r)
{
    if (bevelStyle_ == bbNone)
        return;
    if (BevelSunken(state_, bevelStyle_))
        DrawBevelFrame(canvas, r, faceShadow_, faceHighlight_, bevelSize_);
    else
        DrawBevelFrame(canvas, r, faceHighlight_, faceShadow_, bevelSize_);
}

void TColorButton::PaintFocus(TCanvas &canvas, const TRect &r)
{
    if (HasFocus() && style_.Contains(bsShowFocus) && isEnabled())
        canvas.DrawFocusRect(FocusRectangle(r, spacing_));
}

void TColorButton::PaintPicture(TCanvas &canvas)
{
    if (picture_.IsEmpty())
        return;
    const QSize pictureSize(picture_.Width(), picture_.Height());
    // Unless bsStretch is set, the rectangle has the picture's own size, so the drawing is not
    // scaled.
    picture_.StretchDraw(canvas, PictureRectangle(style_, alignment_, size(), bevelSize_, spacing_, pictureSize));
}

void TColorButton::PaintCaption(TCanvas &canvas)
{
    if (caption_.isEmpty())
        return;
    // A clear brush keeps the text background transparent, so the face, the picture and the
    // earlier offset copies stay visible around the letters.
    canvas.Brush().SetStyle(bsClear);
    TFont &font = canvas.Font();
    const auto drawIn = [&](TColor colour, int dx, int dy) {
        font.SetColor(colour);
        DrawCaption(canvas, dx, dy);
    };
    // disabled: embossed, shadow on top
    if (state_ == TButtonState::Disabled) {
        drawIn(faceHighlight_, 1, 1);
        drawIn(faceShadow_, 0, 0);
        return;
    }
    // Read before the first drawIn call, since each call overwrites the font's colour and the
    // plain copy on top needs the original.
    const TColor fontColour = font.Color();
    switch (fontStyle_) {
    case fnRaised:
        drawIn(faceHighlight_, -1, -1);
        drawIn(faceShadow_, 1, 1);
        break;
    case fnLowered:
        drawIn(faceHighlight_, 1, 1);
        drawIn(faceShadow_, -1, -1);
        break;
    case fnNormal:
        break;
    }
    drawIn(fontColour, 0, 0);
}

void TColorButton::DrawCaption(TCanvas &canvas, int dx, int dy)
{
    const QString text = caption_.left(MaxCaptionLength);
    const unsigned flags = CaptionFlags(style_, alignment_);
    const int d = bevelSize_ + spacing_;
    TRect measured = Rect(d, d, width() - d, height() - d);
    // DT_CALCRECT only measures: it returns the height the text needs at this width, wrapped lines
    // included, and may alter the rectangle. The drawing rectangle is therefore built anew below
    // from the same left and right edges.
    const int h = canvas.DrawText(text, measured, flags | DT_CALCRECT);
    const int top = CaptionTop(alignment_, height(), bevelSize_, spacing_, h);
    TRect r = Rect(d, top, width() - d, top + h);
    // Shifting the finished rectangle, not its edges before measuring, makes the embossed copies
    // wrap exactly like the main one.
    r.Offset(dx, dy);
    canvas.DrawText(text, r, flags);
}

// ---- input

bool TColorButton::KeyDown(int key, TShiftState)
{
    // Enter has no effect on the way down; KeyUp handles it.
    if (key != Qt::Key_Space)
        return false;
    Press();
    return true;
}

bool TColorButton::KeyUp(int key, TShiftState)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key != Qt::Key_Space && !enter)
        return false;
    // A disabled button still reports the key as handled but neither changes state nor clicks.
    if (!isEnabled())
        return true;
    // Space is released before the click, so OnClick finds an ordinary button up again, whereas a
    // mouse click finds it down. Enter on a multi-state button sets it down and never toggles it
    // up.
    if (!enter) {
        Release();
    } else if (style_.Contains(bsMultiState)) {
        // Without multi-state, Enter clicks with no down look.
        state_ = TButtonState::Down;
        Repaint();
    }
    Click();
    return true;
}

void TColorButton::mousePressEvent(QMouseEvent *event)
{
    TCustomControl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    // Runs for whichever mouse button went down, but only the left one sets the flag that leads to
    // a click.
    Press();
}

// The flag is cleared on a left release wherever the pointer is, so a press dragged off the button
// cannot click later. Release comes last, after the click handler.
void TColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The click comes while the face still shows down.
    if (event->button() == Qt::LeftButton && std::exchange(leftPressed_, false) &&
        rect().contains(event->position().toPoint()) && isEnabled())
        Click();
    TCustomControl::mouseReleaseEvent(event);
    Release();
}

void TColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives only as this event: OnDblClick, then the
    // press, whose release does not click.
    if (event->button() == Qt::LeftButton)
        Fire(OnDblClick, this);
    TCustomControl::mousePressEvent(event);
    // leftPressed_ stays false here because the first release cleared it. A multi-state button
    // toggles a second time, so a double click returns it to where it began.
    Press();
}

// ---- notifications

void TColorButton::focusInEvent(QFocusEvent *event)
{
    // Adds the dotted focus frame, as focusOutEvent removes it; both depend on a full repaint.
    Repaint();
    TCustomControl::focusInEvent(event);
}

void TColorButton::focusOutEvent(QFocusEvent *event)
{
    Repaint();
    TCustomControl::focusOutEvent(event);
}

void TColorButton::changeEvent(QEvent *event)
{
    TCustomControl::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Enabling starts from up, so a multi-state button that was down before being disabled does
    // not come back down.
    ResetState();
    Repaint();
}

void TColorButton::resizeEvent(QResizeEvent *event)
{
    TCustomControl::resizeEvent(event);
    Repaint();
}

} // namespace controls
