/*
 * Builds two stacked arrow buttons and reports which one was released. The factory sizes the box
 * from text in its glyph font, gives each button its index as a tag and sets first positions,
 * which LayoutArrows can later divide anew. A release comes back through the button's mouse-up
 * handler, and the box hands that button's tag to its one callback.
 */
#include "controls/ArrowBox.h"

#include "platform/core/Color.h"

#include <algorithm>

using namespace platform;

namespace controls {

namespace {

// The arrows are drawn at the size of the symbol face they stand for, 6 points.
constexpr int glyphPoints = 6;
constexpr int screenDpi = 96;
constexpr int pointsPerInch = 72;

void SetGlyphFont(TFont &font)
{
    font.SetName(QStringLiteral("Marlett"));
    // A negative height asks for the character height rather than the cell height: 6 * 96 / 72 = 8
    // pixels, passed as -8.
    font.SetHeight(-MulDiv(glyphPoints, screenDpi, pointsPerInch));
}

} // namespace

TArrowBox *TArrowBox::CreateArrows(TPanelEx *owner, std::uint8_t baseIndex, TArrowEvent onArrow)
{
    auto *box = new TArrowBox(owner, std::move(onArrow));
    const int buttonHeight = owner->ClientHeight() / 2;
    box->upButton_ = box->CreateButton(adUp, baseIndex);
    // The index wraps within 7 bits, so a base of 127 gives the lower arrow index 0.
    box->downButton_ = box->CreateButton(adDown, (baseIndex + 1) & 127);
    // first places as top and fill alignment give them; LayoutArrows takes over from here
    box->upButton_->setGeometry(0, 0, box->ClientWidth(), buttonHeight);
    // The upper height comes from the owner, not from the box, so the rest can be negative: an
    // owner 40 high and a box 18 high leave 18 - 20, held at 0.
    box->downButton_->setGeometry(0, buttonHeight, box->ClientWidth(), std::max(box->ClientHeight() - buttonHeight, 0));
    return box;
}

TArrowBox::TArrowBox(TPanelEx *owner, TArrowEvent onArrow) : TPanelEx(owner), onArrow_(std::move(onArrow))
{
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(pbsNone);
    SetCaption(QString());
    SetGlyphFont(Font());
    const QSize w = InitialTextExtent(QStringLiteral("W"));
    const QSize five = InitialTextExtent(QStringLiteral("5"));
    SetClientWidth(w.width() + 2);
    SetClientHeight(2 * five.height() + 2);
}

TArrowButton *TArrowBox::CreateButton(TArrowDirection direction, int index)
{
    auto *button = new TArrowButton(this, direction);
    SetGlyphFont(button->Font());
    button->SetTag(index);
    button->OnMouseUp = [this](QObject *sender, Qt::MouseButton, TShiftState, int, int) { ArrowMouseUp(sender); };
    return button;
}

TArrowButton *TArrowBox::ArrowButton(int index) const
{
    switch (index & 127) {
    case 0: return upButton_;
    case 1: return downButton_;
    default: return nullptr;
    }
}

void TArrowBox::LayoutArrows()
{
    const int h = ClientHeight() / 2;
    upButton_->resize(upButton_->width(), h);
    downButton_->setGeometry(downButton_->x(), h, downButton_->width(), ClientHeight() - h);
}

void TArrowBox::ArrowMouseUp(QObject *sender)
{
    // The cast relies on the sender being the TArrowButton on which CreateButton set the handler.
    const auto *button = static_cast<const TArrowButton *>(sender);
    Fire(onArrow_, std::uint8_t(button->Tag() & 0xFF));
}

} // namespace controls
