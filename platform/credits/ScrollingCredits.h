#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/widgets/Control.h"
#include "platform/credits/CreditsLine.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/system/Timer.h"

#include <QStringList>
#include <vector>

namespace platform {

// A panel of text lines that scroll upwards one pixel a step and start again from the
// bottom once all have passed. Each line may carry tags (see ParseCreditsLine) that set
// its style, colour and size. The panel's own Visible switch, apart from the widget's
// visibility, hides the text and stops the scrolling while the panel keeps its place.
class TScrollingCredits : public TGraphicControl {
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget *parent);

    const QStringList &Credits() const { return credits_; }
    void SetCredits(const QStringList &value);

    // The font of untagged lines; a change of any of its values repaints.
    TFont &CreditsFont() { return creditsFont_; }
    const TFont &CreditsFont() const { return creditsFont_; }

    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    bool ShowBorder() const { return showBorder_; }
    void SetShowBorder(bool value);

    // Whether the text scrolls while the panel is visible.
    bool Animate() const { return animate_; }
    void SetAnimate(bool value);
    // Milliseconds between scroll steps.
    int Interval() const { return timer_.Interval(); }
    void SetInterval(int value);

    // Every change restarts the text from the bottom edge and repaints; while false the
    // panel paints nothing and does not scroll.
    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    // The top of the text relative to the panel's top edge.
    int Offset() const { return offset_; }
    bool Scrolling() const { return timer_.Enabled(); }
    // One scroll step, as the timer makes it: one pixel up, wrapping, repainted at once.
    void Step();

protected:
    void Paint(TCanvas &canvas) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateTimer();
    // Text, font, colours or size changed: the text is laid out and drawn again before the
    // next paint.
    void Relayout();
    // Lays out and draws the whole text into text_ when it is out of date; cheap otherwise.
    void DrawTextOnce();
    // Moves the rows of the text's picture on the screen up one pixel inside the border and
    // paints only the row that comes in below them.
    void ScrollOnePixel();
    void FillBackground(TCanvas &canvas, const TRect &area) const;
    void DrawBorder(TCanvas &canvas) const;

    QStringList credits_;
    std::vector<TCreditsLine> lines_;
    TFont creditsFont_;
    TColor backgroundColor_ = clBlack;
    TColor borderColor_ = clWhite;
    bool showBorder_ = false;
    bool animate_ = true;
    bool visible_ = true;
    int offset_ = 0;
    TTimer timer_;
    // The whole text drawn once over the background, each line where the panel would draw
    // it at offset 0 (shifted down by textMargin_): a frame is a copy of its rows at the
    // offset, so a step costs one row, not a new layout.
    TBitmap text_;
    bool textDrawn_ = false;
    int textMargin_ = 0;
    // The height of "A" in CreditsFont, which decides when the text starts again.
    int lineHeight_ = 0;
};

} // namespace platform
