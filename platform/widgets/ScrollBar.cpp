#include "platform/widgets/ScrollBar.h"

#include "platform/widgets/FocusChange.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace platform {

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { Fire(OnChange, this); });
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::ActionTriggered);
}

void TScrollBar::SetPosition(int value) { setValue(value); }

// Mouse actions arrive here before the slider takes its new value.
void TScrollBar::ActionTriggered(int action)
{
    int position = sliderPosition();
    switch (action) {
    case SliderSingleStepAdd: Fire(OnScroll, this, scLineDown, position); break;
    case SliderSingleStepSub: Fire(OnScroll, this, scLineUp, position); break;
    case SliderPageStepAdd: Fire(OnScroll, this, scPageDown, position); break;
    case SliderPageStepSub: Fire(OnScroll, this, scPageUp, position); break;
    case SliderToMinimum: Fire(OnScroll, this, scTop, position); break;
    case SliderToMaximum: Fire(OnScroll, this, scBottom, position); break;
    case SliderMove: Fire(OnScroll, this, scTrack, position); break;
    default: break;
    }
}

void TScrollBar::Scroll(TScrollCode code, int target)
{
    int position = target;
    Fire(OnScroll, this, code, position);
    setValue(target);
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: Scroll(scLineUp, value() - singleStep()); break;
    case Qt::Key_Right:
    case Qt::Key_Down: Scroll(scLineDown, value() + singleStep()); break;
    case Qt::Key_PageUp: Scroll(scPageUp, value() - pageStep()); break;
    case Qt::Key_PageDown: Scroll(scPageDown, value() + pageStep()); break;
    case Qt::Key_Home: Scroll(scTop, minimum()); break;
    case Qt::Key_End: Scroll(scBottom, maximum()); break;
    default: event->ignore(); return;
    }
    keyScrolling_ = true;
    event->accept();
}

void TScrollBar::keyReleaseEvent(QKeyEvent *event)
{
    if (!keyScrolling_ || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    keyScrolling_ = false;
    int position = value();
    Fire(OnScroll, this, scEndScroll, position);
}

void TScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    QScrollBar::mouseReleaseEvent(event);
    int position = value();
    Fire(OnScroll, this, scEndScroll, position);
}

// The toolkit's bar shows no focus; a dotted frame inside its thumb, as a focused button has
// round its caption, tells the keyboard user which of the bars the arrow keys move.
void TScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(thumb.adjusted(3, 3, -4, -4));
}

void TScrollBar::focusInEvent(QFocusEvent *event)
{
    QScrollBar::focusInEvent(event);
    FireFocusChange(OnEnter, this, event);
}

void TScrollBar::focusOutEvent(QFocusEvent *event)
{
    QScrollBar::focusOutEvent(event);
    FireFocusChange(OnExit, this, event);
}

} // namespace platform
