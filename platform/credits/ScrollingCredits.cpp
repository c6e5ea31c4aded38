#include "platform/credits/ScrollingCredits.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"
#include "platform/credits/CreditsLayout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int defaultInterval = 100;
// Lines are as high as this letter in their font.
const QString lineHeightSample = QStringLiteral("A");

} // namespace

TScrollingCredits::TScrollingCredits(QWidget *parent) : TGraphicControl(parent)
{
    // While its text shows, the panel covers every pixel of its place: what lies beneath
    // need not be painted, and a step can move the pixels already on the screen.
    setAttribute(Qt::WA_OpaquePaintEvent, visible_);
    creditsFont_.OnChange = [this] { Relayout(); };
    timer_.OnTimer = [this](QObject *) { Step(); };
    timer_.SetInterval(defaultInterval);
    UpdateTimer();
}

void TScrollingCredits::SetCredits(const QStringList &value)
{
    if (value == credits_)
        return;
    credits_ = value;
    lines_.clear();
    for (const QString &line : credits_)
        lines_.push_back(ParseCreditsLine(line));
    Relayout();
}

void TScrollingCredits::SetBackgroundColor(TColor value)
{
    if (value == backgroundColor_)
        return;
    backgroundColor_ = value;
    Relayout();
}

void TScrollingCredits::SetBorderColor(TColor value)
{
    if (value == borderColor_)
        return;
    borderColor_ = value;
    update();
}

void TScrollingCredits::SetShowBorder(bool value)
{
    if (value == showBorder_)
        return;
    showBorder_ = value;
    update();
}

void TScrollingCredits::SetAnimate(bool value)
{
    if (value == animate_)
        return;
    animate_ = value;
    UpdateTimer();
}

void TScrollingCredits::SetInterval(int value) { timer_.SetInterval(value); }

void TScrollingCredits::SetVisible(bool value)
{
    if (value == visible_)
        return;
    visible_ = value;
    offset_ = height();
    setAttribute(Qt::WA_OpaquePaintEvent, visible_);
    UpdateTimer();
    update();
}

void TScrollingCredits::Step()
{
    DrawTextOnce();
    const int next = NextCreditsOffset(offset_, int(lines_.size()), lineHeight_, height());
    const bool onePixelUp = next == offset_ - 1;
    offset_ = next;
    if (visible_ && onePixelUp)
        ScrollOnePixel();
    else
        repaint();
}

void TScrollingCredits::UpdateTimer() { timer_.SetEnabled(visible_ && animate_); }

void TScrollingCredits::Relayout()
{
    textDrawn_ = false;
    update();
}

void TScrollingCredits::resizeEvent(QResizeEvent *event)
{
    TGraphicControl::resizeEvent(event);
    Relayout();
}

void TScrollingCredits::DrawTextOnce()
{
    if (textDrawn_ && text_.DevicePixelRatio() == devicePixelRatioF())
        return;
    textDrawn_ = true;
    text_.SetDevicePixelRatio(devicePixelRatioF());
    text_.SetSize(std::max(width(), 1), 1);
    TCanvas &canvas = text_.Canvas();
    TCanvasStateGuard guard(canvas);

    std::vector<TFont> fonts;
    std::vector<QSize> extents;
    int textHeight = 0;
    textMargin_ = 0;
    for (const TCreditsLine &line : lines_) {
        fonts.push_back(CreditsLineFont(creditsFont_, line));
        canvas.Font().Assign(fonts.back());
        extents.emplace_back(canvas.TextWidth(line.Text), canvas.TextHeight(lineHeightSample));
        textHeight += extents.back().height();
        textMargin_ = std::max(textMargin_, extents.back().height());
    }
    canvas.Font().Assign(creditsFont_);
    lineHeight_ = canvas.TextHeight(lineHeightSample);

    // A margin of a line's height above and below keeps whatever a glyph draws beyond its
    // line, as a frame drawn line by line would.
    text_.SetSize(std::max(width(), 1), std::max(textHeight + 2 * textMargin_, 1));
    FillBackground(canvas, Rect(0, 0, text_.Width(), text_.Height()));
    canvas.SetBkMode(bkTransparent);
    const QSize whole(width(), text_.Height());
    for (const TCreditsPlacement &place : PlaceCreditsLines(textMargin_, whole, extents)) {
        canvas.Font().Assign(fonts[std::size_t(place.Index)]);
        canvas.TextOut(place.X, place.Y, lines_[std::size_t(place.Index)].Text);
    }
}

void TScrollingCredits::ScrollOnePixel()
{
    const QRect inside = showBorder_ ? rect().adjusted(1, 1, -1, -1) : rect();
    // Above and below the text's picture lies plain background, which moves onto plain
    // background: only the picture's rows (already one up) and the row it leaves change. A
    // toolkit that cannot move pixels repaints all that is scrolled, so this spares it the rest.
    const int textTop = offset_ - textMargin_;
    const QRect changed = inside & QRect(inside.left(), textTop, inside.width(), text_.Height() + 1);
    if (changed.isEmpty())
        return;
    scroll(0, -1, changed);
    repaint(QRect(changed.left(), changed.bottom(), changed.width(), 1));
}

void TScrollingCredits::Paint(TCanvas &canvas)
{
    if (!visible_)
        return;
    DrawTextOnce();
    TCanvasStateGuard guard(canvas);
    // The text's picture covers its own rows; the background fills the rest.
    const int textTop = offset_ - textMargin_;
    const int textBottom = textTop + text_.Height();
    if (textTop > 0)
        FillBackground(canvas, Rect(0, 0, width(), std::min(textTop, height())));
    if (textBottom < height())
        FillBackground(canvas, Rect(0, std::max(textBottom, 0), width(), height()));
    canvas.Draw(0, textTop, text_);
    if (showBorder_)
        DrawBorder(canvas);
}

void TScrollingCredits::FillBackground(TCanvas &canvas, const TRect &area) const
{
    canvas.Brush().SetColor(backgroundColor_);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(area);
}

void TScrollingCredits::DrawBorder(TCanvas &canvas) const
{
    canvas.Brush().SetColor(borderColor_);
    canvas.FrameRect(Rect(0, 0, width(), height()));
}

} // namespace platform
