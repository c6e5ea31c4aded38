#pragma once

#include "controls/PanelEx.h"

#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;

namespace controls {
class TArrowBox;
class TTypingLimit;

// Called with every position that the adjuster accepts, widened to 32 bits.
using TOnAdjust = std::function<void(QObject *sender, int position)>;

// A compact spin control for one whole number: a framed strip with a column of two arrows at
// each end and a borderless edit box between them. The left column ("Fine Adjustment") steps
// by SmallAdjustment, the right one ("Coarse Adjustment") by BigAdjustment, each step on the
// release of an arrow and wrapping in 16 bits before the range test; the number can also be
// typed. Every value that passes the range test is stored and announced through OnAdjust,
// also when it did not change.
class TAdjustor : public TPanelEx {
    Q_OBJECT
public:
    explicit TAdjustor(QWidget *owner);

    TOnAdjust OnAdjust;

    // The steps are taken as they are; the arrows show them from the next stored Position on.
    std::int16_t BigAdjustment() const { return bigAdjustment_; }
    void SetBigAdjustment(std::int16_t value) { bigAdjustment_ = value; }
    std::int16_t SmallAdjustment() const { return smallAdjustment_; }
    void SetSmallAdjustment(std::int16_t value) { smallAdjustment_ = value; }

    // Taken when not below Minimum. Either way Position moves to Minimum (cut to 16 bits),
    // so a layout has to apply Maximum, Minimum and then Position.
    int Maximum() const { return maximum_; }
    void SetMaximum(int value);
    // Taken when below Maximum. Either way Position moves to Minimum (cut to 16 bits).
    int Minimum() const { return minimum_; }
    void SetMinimum(int value);

    // A value outside Minimum..Maximum changes nothing; any other is stored, shown, sets
    // which arrows are enabled and fires OnAdjust.
    std::int16_t Position() const { return position_; }
    void SetPosition(std::int16_t value);

    TArrowBox *FineBox() const { return fineBox_; }
    TArrowBox *CoarseBox() const { return coarseBox_; }
    QLineEdit *ValueEdit() const { return valueEdit_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildChildren();
    void AlignChildren();
    void AdjustorResize();
    void UpdateArrows();
    std::optional<int> StepOf(std::uint8_t index) const;
    void ArrowPressed(std::uint8_t index);
    void ValueEditKeyUp();

    int maximum_ = 100;
    int minimum_ = 0;
    std::int16_t position_ = 0;
    std::int16_t smallAdjustment_ = 1;
    std::int16_t bigAdjustment_ = 10;
    TArrowBox *fineBox_ = nullptr;
    TArrowBox *coarseBox_ = nullptr;
    QLineEdit *valueEdit_ = nullptr;
    TTypingLimit *typingLimit_ = nullptr;
};

} // namespace controls
