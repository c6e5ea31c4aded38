#include "controls/Adjustor.h"

#include "controls/ArrowBox.h"
#include "controls/TypingLimit.h"
#include "platform/core/IntConv.h"
#include "platform/widgets/WidgetColors.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

using namespace platform;

namespace controls {

namespace {

constexpr int typedCharacters = 3;

// The reasons for which a line edit selects all its text when it receives the focus.
bool SelectsOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

TAdjustor::TAdjustor(QWidget *owner) : TPanelEx(owner)
{
    SetCaption(QString());
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderWidth(1);
    SetBorderStyle(pbsSingle);
    BuildChildren();
    // The range 0..100 and the steps 1 and 10 are the fields' first values, stored without
    // the setters; Position goes through its setter so that text and arrows follow.
    SetPosition(0);
    AdjustorResize();
}

void TAdjustor::BuildChildren()
{
    fineBox_ = TArrowBox::CreateArrows(this, 0, [this](std::uint8_t index) { ArrowPressed(index); });
    fineBox_->setToolTip(QStringLiteral("Fine Adjustment"));
    coarseBox_ = TArrowBox::CreateArrows(this, 2, [this](std::uint8_t index) { ArrowPressed(index); });
    coarseBox_->setToolTip(QStringLiteral("Coarse Adjustment"));

    valueEdit_ = new QLineEdit(this);
    valueEdit_->setFrame(false);
    SetBackgroundColor(*valueEdit_, clBtnFace);
    valueEdit_->setFont(Font().ToQFont());
    typingLimit_ = new TTypingLimit(*valueEdit_, typedCharacters);
    valueEdit_->installEventFilter(this);
    valueEdit_->resize(valueEdit_->sizeHint());

    SetClientHeight(valueEdit_->height());
    valueEdit_->resize(InitialTextExtent(QStringLiteral("WWW")).width(), valueEdit_->height());
    SetClientWidth(2 * fineBox_->width() + valueEdit_->width());
    AlignChildren();
}

// The boxes keep their widths at the left and right edges of the aligned area, at its full
// height; the edit box fills what lies between them.
void TAdjustor::AlignChildren()
{
    TRect area = AlignRect();
    const int height = std::max(area.Height(), 0);
    fineBox_->setGeometry(area.Left, area.Top, fineBox_->width(), height);
    area.Left += fineBox_->width();
    coarseBox_->setGeometry(area.Right - coarseBox_->width(), area.Top, coarseBox_->width(), height);
    area.Right -= coarseBox_->width();
    valueEdit_->setGeometry(area.Left, area.Top, std::max(area.Width(), 0), height);
}

void TAdjustor::AdjustorResize()
{
    fineBox_->LayoutArrows();
    coarseBox_->LayoutArrows();
}

void TAdjustor::resizeEvent(QResizeEvent *event)
{
    TPanelEx::resizeEvent(event);
    AlignChildren();
    AdjustorResize();
}

void TAdjustor::SetMaximum(int value)
{
    if (value >= minimum_)
        maximum_ = value;
    SetPosition(std::int16_t(minimum_));
}

void TAdjustor::SetMinimum(int value)
{
    if (value < maximum_)
        minimum_ = value;
    SetPosition(std::int16_t(minimum_));
}

void TAdjustor::SetPosition(std::int16_t value)
{
    if (value < minimum_ || value > maximum_)
        return;
    position_ = value;
    typingLimit_->SetText(QString::number(position_));
    UpdateArrows();
    Fire(OnAdjust, this, int(position_));
}

// Each arrow is enabled exactly when its step, in 32 bits, stays within the range.
void TAdjustor::UpdateArrows()
{
    fineBox_->ArrowButton(0)->setEnabled(position_ + smallAdjustment_ <= maximum_);
    fineBox_->ArrowButton(1)->setEnabled(position_ - smallAdjustment_ >= minimum_);
    coarseBox_->ArrowButton(0)->setEnabled(position_ + bigAdjustment_ <= maximum_);
    coarseBox_->ArrowButton(1)->setEnabled(position_ - bigAdjustment_ >= minimum_);
}

std::optional<int> TAdjustor::StepOf(std::uint8_t index) const
{
    switch (index) {
    case 0: return smallAdjustment_;
    case 1: return -smallAdjustment_;
    case 2: return bigAdjustment_;
    case 3: return -bigAdjustment_;
    default: return std::nullopt;
    }
}

void TAdjustor::ArrowPressed(std::uint8_t index)
{
    if (const std::optional<int> step = StepOf(index))
        SetPosition(std::int16_t(position_ + *step)); // wraps past 32767 and -32768
    valueEdit_->setFocus();
}

// Empty text: nothing; no number: Minimum; above Maximum: Maximum; below Minimum the
// setter's range test drops it and the typed text stays.
void TAdjustor::ValueEditKeyUp()
{
    const QString text = valueEdit_->text();
    if (text.isEmpty())
        return;
    const int value = std::min(TryStrToInt(text).value_or(minimum_), maximum_);
    SetPosition(std::int16_t(value));
}

bool TAdjustor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != valueEdit_)
        return TPanelEx::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        ValueEditKeyUp();
    if (event->type() == QEvent::FocusIn && SelectsOnFocus(static_cast<QFocusEvent *>(event)->reason())) {
        // The box does not select its text when it receives the focus.
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(valueEdit_, &plain);
        return true;
    }
    return false;
}

} // namespace controls
