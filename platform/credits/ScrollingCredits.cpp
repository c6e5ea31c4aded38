#include "platform/credits/ScrollingCredits.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"
#include "platform/credits/CreditsLayout.h"

namespace platform {

namespace {

constexpr int defaultInterval = 100;
// Lines are as high as this letter in their font.
const QString lineHeightSample = QStringLiteral("A");

} // namespace

TScrollingCredits::TScrollingCredits(QWidget *parent) : TGraphicControl(parent)
{
    creditsFont_.OnChange = [this] { update(); };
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
    update();
}

void TScrollingCredits::SetBackgroundColor(TColor value)
{
    if (value == backgroundColor_)
        return;
    backgroundColor_ = value;
    update();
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
    UpdateTimer();
    update();
}

void TScrollingCredits::Step()
{
    offset_ = NextCreditsOffset(offset_, int(lines_.size()), LineHeight(picture_.Canvas(), creditsFont_), height());
    repaint();
}

void TScrollingCredits::UpdateTimer() { timer_.SetEnabled(visible_ && animate_); }

int TScrollingCredits::LineHeight(TCanvas &canvas, const TFont &font) const
{
    TCanvasStateGuard guard(canvas);
    canvas.Font().Assign(font);
    return canvas.TextHeight(lineHeightSample);
}

void TScrollingCredits::Paint(TCanvas &canvas)
{
    if (!visible_)
        return;
    picture_.SetDevicePixelRatio(devicePixelRatioF());
    picture_.SetSize(width(), height());
    TCanvas &picture = picture_.Canvas();
    TCanvasStateGuard guard(picture);
    FillBackground(picture);
    DrawLines(picture);
    if (showBorder_)
        DrawBorder(picture);
    canvas.Draw(0, 0, picture_);
}

void TScrollingCredits::FillBackground(TCanvas &canvas) const
{
    canvas.Brush().SetColor(backgroundColor_);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(Rect(0, 0, width(), height()));
}

void TScrollingCredits::DrawLines(TCanvas &canvas) const
{
    std::vector<TFont> fonts;
    std::vector<QSize> extents;
    for (const TCreditsLine &line : lines_) {
        fonts.push_back(CreditsLineFont(creditsFont_, line));
        canvas.Font().Assign(fonts.back());
        extents.emplace_back(canvas.TextWidth(line.Text), canvas.TextHeight(lineHeightSample));
    }
    canvas.SetBkMode(bkTransparent);
    for (const TCreditsPlacement &place : PlaceCreditsLines(offset_, size(), extents)) {
        canvas.Font().Assign(fonts[std::size_t(place.Index)]);
        canvas.TextOut(place.X, place.Y, lines_[std::size_t(place.Index)].Text);
    }
}

void TScrollingCredits::DrawBorder(TCanvas &canvas) const
{
    canvas.Brush().SetColor(borderColor_);
    canvas.FrameRect(Rect(0, 0, width(), height()));
}

} // namespace platform
