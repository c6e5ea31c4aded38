#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/core/Color.h"
#include "platform/widgets/Control.h"
#include "platform/core/Events.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/core/Rect.h"

#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class TCanvas;
}

namespace controls {

// How the letters are filled, in the stored order.
enum TTextureType : std::uint8_t { TyBitmap, TyGradient, TyOutline };

constexpr int gradientBandCount = 255;
using TGradientTable = std::array<platform::TColor, gradientBandCount>;

// Entry i runs from start to end by MulDiv(i, end - start, 254), channel by channel, with
// system colours resolved first.
TGradientTable GradientTable(platform::TColor start, platform::TColor end);

// Band i of a gradient over a width x height picture: the columns MulDiv(i, width, 255) up
// to MulDiv(i + 1, width, 255), full height.
platform::TRect GradientBand(int band, int width, int height);

// Where pixel `dest` of a picture shown over destSize pixels samples a picture of sourceSize
// pixels: nearest neighbour with the first and last pixels on each other, so that a gradient
// shrunk to the caption still begins and ends with its two colours.
int ResampleIndex(int dest, int destSize, int sourceSize);

// A windowless label that draws its caption as ornamental text: filled with a gradient or
// a picture, or outlined with a one-pixel halo, optionally over a drop shadow. It paints no
// background.
class TGradLabel : public platform::TGraphicControl {
    Q_OBJECT
public:
    explicit TGradLabel(QWidget *parent = nullptr);

    // Changing the font repaints.
    platform::TFont &Font() { return font_; }
    const platform::TFont &Font() const { return font_; }
    QString Caption() const { return caption_; }
    bool Border() const { return border_; }
    platform::TColor BorderColor() const { return borderColor_; }
    bool Shadow() const { return shadow_; }
    platform::TColor ShadowColor() const { return shadowColor_; }
    const platform::TBitmap &Texture() const { return texture_; }
    platform::TColor StarTColor() const { return starTColor_; }
    platform::TColor EndColor() const { return endColor_; }
    TTextureType TxType() const { return txType_; }
    int ShadowDeep() const { return shadowDeep_; }
    const TGradientTable &Palette() const { return palette_; }

    void SetCaption(const QString &value);
    void SetBorder(bool value);
    void SetBorderColor(platform::TColor value);
    void SetShadow(bool value);
    void SetShadowColor(platform::TColor value);
    // Copies the bitmap; the caller keeps its own.
    void SetTexture(const platform::TBitmap &value);
    void SetStarTColor(platform::TColor value);
    void SetEndColor(platform::TColor value);
    void SetTxType(TTextureType value);
    // Values outside 0 to 9 are ignored.
    void SetShadowDeep(int value);

    platform::TNotifyEvent OnClick;
    platform::TNotifyEvent OnDblClick;

protected:
    void Paint(platform::TCanvas &canvas) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void BuildPalette();
    void FillBands(platform::TCanvas &canvas, int w, int h) const;
    void DrawShadowed(platform::TCanvas &canvas, int x, int y, int d, platform::TColor colour) const;
    void DrawOutlined(platform::TCanvas &canvas, int x, int y, platform::TColor colour) const;
    void DrawMasked(platform::TCanvas &canvas, int x, int y, const platform::TBitmap &picture) const;
    void DrawCaption(platform::TCanvas &canvas, int x, int y, platform::TColor colour) const;

    platform::TFont font_;
    QString caption_;
    bool border_ = false;
    platform::TColor borderColor_ = platform::clNavy;
    bool shadow_ = false;
    platform::TColor shadowColor_ = platform::clBtnShadow;
    platform::TBitmap texture_;
    platform::TColor starTColor_ = platform::clMaroon;
    platform::TColor endColor_ = platform::clGreen;
    TTextureType txType_ = TyGradient;
    int shadowDeep_ = 5;
    TGradientTable palette_{};
    bool leftPressed_ = false;
};

} // namespace controls
