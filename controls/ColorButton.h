#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Control.h"
#include "platform/core/Events.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/pictures/Picture.h"
#include "platform/core/Rect.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace platform {
class TAccelerator;
}

namespace controls {

// The button's own enumerations, in their stored order. The alignments form three rows
// (top, middle, bottom) of three columns (left, centre, right).
enum TAlignment : std::uint8_t {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight
};
enum TButtonBevel : std::uint8_t { bbLowered, bbNone, bbRaised };
enum TFontStyle : std::uint8_t { fnNormal, fnRaised, fnLowered };
enum TButtonStyles : std::uint8_t { bsAutoSize, bsCenter, bsStretch, bsShowFocus, bsSpeedKey, bsMultiState, bsMultiLine };

enum class TButtonState : std::uint8_t { Up, Down, Disabled };

// A set of button styles in one byte, bit n for element n.
class TButtonStyle {
public:
    constexpr TButtonStyle() = default;
    constexpr TButtonStyle(std::initializer_list<TButtonStyles> styles)
    {
        for (TButtonStyles style : styles)
            bits_ |= Bit(style);
    }

    constexpr bool Contains(TButtonStyles style) const { return (bits_ & Bit(style)) != 0; }
    constexpr TButtonStyle With(TButtonStyles style) const { return FromBits(bits_ | Bit(style)); }
    constexpr TButtonStyle Without(TButtonStyles style) const { return FromBits(bits_ & ~Bit(style)); }
    constexpr std::uint8_t Bits() const { return bits_; }
    constexpr bool operator==(const TButtonStyle &) const = default;

private:
    static constexpr std::uint8_t Bit(TButtonStyles style) { return std::uint8_t(1u << style); }
    static constexpr TButtonStyle FromBits(unsigned bits)
    {
        TButtonStyle result;
        result.bits_ = std::uint8_t(bits);
        return result;
    }
    std::uint8_t bits_ = 0;
};

// ---- placement, as numbers

// The bevel looks pressed when exactly one of "the button is down" and "the style is lowered"
// holds.
bool BevelSunken(TButtonState state, TButtonBevel bevel);

// The dotted frame one pixel outside the content area; `inside` is the face within the bevel.
platform::TRect FocusRectangle(const platform::TRect &inside, int spacing);

// Where the picture of size `picture` goes on a button of size `button`: stretched over the
// content area, centred, or on the side opposite the caption.
platform::TRect PictureRectangle(TButtonStyle style, TAlignment alignment, QSize button, int bevelSize,
                                 int spacing, QSize picture);

// The DrawText flags of the caption: wrapping or one line, prefix handling, column.
unsigned CaptionFlags(TButtonStyle style, TAlignment alignment);

// The top edge of a caption `textHeight` pixels high. The middle row takes the bevel off the
// height once only, so it sits slightly above the true centre.
int CaptionTop(TAlignment alignment, int height, int bevelSize, int spacing, int textHeight);

// At most this many characters of a caption are drawn.
constexpr int MaxCaptionLength = 255;

// A push button that paints itself: a face in any colour, a bevel whose edges derive from the
// face, an optional picture and an aligned, optionally embossed caption. With bsMultiState it
// toggles between up and down and keeps its state as Value. A mouse click never takes the
// focus; the Tab key or the program gives it.
class TColorButton : public platform::TCustomControl {
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    // The window's layout code calls this once it has applied the stored properties: the
    // edges are derived from the face and the state starts from the enabled state.
    void Loaded();

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TButtonBevel BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TButtonBevel value);
    int BevelSize() const { return bevelSize_; }
    // Values below 1 become 1.
    void SetBevelSize(int value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);
    platform::TColor Color() const { return color_; }
    // Always derives the edges anew and repaints, even for the colour the button already has.
    void SetColor(platform::TColor value);
    platform::TColor FaceShadow() const { return faceShadow_; }
    platform::TColor FaceHighlight() const { return faceHighlight_; }
    // Changes of the font repaint the button.
    platform::TFont &Font() { return font_; }
    const platform::TFont &Font() const { return font_; }
    controls::TFontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(controls::TFontStyle value);
    // The owned picture; SetPicture copies another picture's graphic into it.
    platform::TPicture &Picture() { return picture_; }
    const platform::TPicture &Picture() const { return picture_; }
    void SetPicture(const platform::TPicture &source);
    int Spacing() const { return spacing_; }
    // Negative values become 0.
    void SetSpacing(int value);
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value);
    // True exactly while the button is down.
    bool Value() const { return state_ == TButtonState::Down; }
    // Only with bsMultiState: down for true, up for false; otherwise ignored.
    void SetValue(bool value);

    TButtonState ButtonState() const { return state_; }

    // Raises OnClick.
    void Click();

    platform::TNotifyEvent OnClick;
    platform::TNotifyEvent OnDblClick;

protected:
    void Paint(platform::TCanvas &canvas) override;
    bool KeyDown(int key, platform::TShiftState shift) override;
    bool KeyUp(int key, platform::TShiftState shift) override;

    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Invalidates and paints at once.
    void Repaint();
    // A press of a mouse button or of Space: down, or back up for a multi-state button.
    void Press();
    // A release of a mouse button or of Space: up again unless the button is multi-state.
    void Release();
    // Up when enabled, else disabled.
    void ResetState();
    void AutoSize();
    void PaintFace(platform::TCanvas &canvas, const platform::TRect &r);
    void PaintBevel(platform::TCanvas &canvas, platform::TRect &r);
    void PaintFocus(platform::TCanvas &canvas, const platform::TRect &r);
    void PaintPicture(platform::TCanvas &canvas);
    void PaintCaption(platform::TCanvas &canvas);
    void DrawCaption(platform::TCanvas &canvas, int dx, int dy);

    TAlignment alignment_ = alMiddleCenter;
    TButtonBevel bevelStyle_ = bbRaised;
    int bevelSize_ = 2;
    platform::TColor color_ = platform::clBtnFace;
    platform::TColor faceShadow_ = platform::clBtnShadow;
    platform::TColor faceHighlight_ = platform::clBtnHighlight;
    platform::TPicture picture_;
    int spacing_ = 2;
    TButtonStyle style_{bsCenter, bsShowFocus, bsSpeedKey, bsMultiLine};
    controls::TFontStyle fontStyle_ = fnNormal;
    TButtonState state_ = TButtonState::Up;

    QString caption_;
    platform::TFont font_;
    int tag_ = 0;
    platform::TAccelerator *accelerator_ = nullptr;
    // The left button went down on the button, so its release inside clicks.
    bool leftPressed_ = false;
};

} // namespace controls
