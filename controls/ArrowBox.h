#pragma once

#include "controls/ArrowButton.h"
#include "controls/PanelEx.h"

#include <cstdint>
#include <functional>

namespace controls {

// Called with the index of the arrow whose button was released.
using TArrowEvent = std::function<void(std::uint8_t index)>;

// A column of two arrow buttons inside a value adjuster. The upper arrow carries the box's
// base index, the lower one the next index (within 7 bits).
class TArrowBox : public TPanelEx {
    Q_OBJECT
public:
    // Builds a box as a child of its owner, the adjuster: no bevels, no border, no caption, and
    // a client area one "W" wide and two "5" high plus 2 pixels each, as measured before the
    // box ever painted.
    static TArrowBox *CreateArrows(TPanelEx *owner, std::uint8_t baseIndex, TArrowEvent onArrow);

    TArrowButton *UpButton() const { return upButton_; }
    TArrowButton *DownButton() const { return downButton_; }
    // Index and 127 selects the button: 0 the upper, 1 the lower; any other gives null.
    TArrowButton *ArrowButton(int index) const;

    // Splits the client height between the buttons: the upper one takes half of it, rounded
    // down, and the lower one the rest below it; both keep their left edges and widths.
    void LayoutArrows();

private:
    TArrowBox(TPanelEx *owner, TArrowEvent onArrow);
    TArrowButton *CreateButton(TArrowDirection direction, int index);
    void ArrowMouseUp(QObject *sender);

    TArrowEvent onArrow_;
    TArrowButton *upButton_ = nullptr;
    TArrowButton *downButton_ = nullptr;
};

} // namespace controls
