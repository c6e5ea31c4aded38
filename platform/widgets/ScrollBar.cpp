#include "platform/widgets/ScrollBar.h"

#include "platform/widgets/FocusChange.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

// A held arrow or trough repeats after this pause, then at this interval (milliseconds).
constexpr int repeatDelay = 500;
constexpr int repeatInterval = 50;

// The action of a press on an arrow or the trough.
std::optional<TScrollCode> CodeOf(QStyle::SubControl control)
{
    switch (control) {
    case QStyle::SC_ScrollBarSubLine: return scLineUp;
    case QStyle::SC_ScrollBarAddLine: return scLineDown;
    case QStyle::SC_ScrollBarSubPage: return scPageUp;
    case QStyle::SC_ScrollBarAddPage: return scPageDown;
    default: return std::nullopt;
    }
}

} // namespace

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { Fire(OnChange, this); });
}

void TScrollBar::SetPosition(int value) { setValue(value); }

// The report comes while the bar still stands where it was; only then does it move.
void TScrollBar::Scroll(TScrollCode code, int target)
{
    int position = std::clamp(target, minimum(), maximum());
    Fire(OnScroll, this, code, position);
    setValue(position);
}

int TScrollBar::TargetOf(TScrollCode code) const
{
    switch (code) {
    case scLineUp: return value() - singleStep();
    case scLineDown: return value() + singleStep();
    case scPageUp: return value() - pageStep();
    case scPageDown: return value() + pageStep();
    case scTop: return minimum();
    case scBottom: return maximum();
    default: return value();
    }
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: Step(scLineUp); break;
    case Qt::Key_Right:
    case Qt::Key_Down: Step(scLineDown); break;
    case Qt::Key_PageUp: Step(scPageUp); break;
    case Qt::Key_PageDown: Step(scPageDown); break;
    case Qt::Key_Home: Step(scTop); break;
    case Qt::Key_End: Step(scBottom); break;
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
    EndScroll();
}

QStyleOptionSlider TScrollBar::StyleOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return option;
}

QStyle::SubControl TScrollBar::ControlAt(QPoint point) const
{
    const QStyleOptionSlider option = StyleOption();
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this);
}

QRect TScrollBar::ControlRect(QStyle::SubControl control) const
{
    const QStyleOptionSlider option = StyleOption();
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
}

int TScrollBar::ThumbLength() const
{
    const QSize thumb = ControlRect(QStyle::SC_ScrollBarSlider).size();
    return orientation() == Qt::Horizontal ? thumb.width() : thumb.height();
}

int TScrollBar::PositionForThumbAt(int thumbStart) const
{
    const QRect groove = ControlRect(QStyle::SC_ScrollBarGroove);
    const int grooveLength = orientation() == Qt::Horizontal ? groove.width() : groove.height();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), thumbStart - Along(groove.topLeft()),
                                           grooveLength - ThumbLength());
}

// A held arrow or trough acts only while the pointer stays on it; the thumb goes along with
// the pointer wherever it is.
bool TScrollBar::PointerOnPressedControl() const
{
    return pressed_ == QStyle::SC_ScrollBarSlider || ControlAt(pointer_) == pressed_;
}

// The left button steps, pages or grabs the thumb where it is held. Where the style has it,
// the middle button on the groove puts the thumb's middle under the pointer and drags it.
void TScrollBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const QStyle::SubControl control = ControlAt(point);
    const bool jump = event->button() == Qt::MiddleButton &&
                      (control == QStyle::SC_ScrollBarSlider || control == QStyle::SC_ScrollBarAddPage ||
                       control == QStyle::SC_ScrollBarSubPage) &&
                      style()->styleHint(QStyle::SH_ScrollBar_MiddleClickAbsolutePosition, nullptr, this);
    if (pressed_ != QStyle::SC_None || (event->button() != Qt::LeftButton && !jump)) {
        event->ignore();
        return;
    }
    pointer_ = point;
    if (jump) {
        grabOffset_ = ThumbLength() / 2;
        pressed_ = QStyle::SC_ScrollBarSlider;
        Scroll(scTrack, PositionForThumbAt(Along(pointer_) - grabOffset_));
    } else if (control == QStyle::SC_ScrollBarSlider) {
        grabOffset_ = Along(pointer_) - Along(ControlRect(control).topLeft());
        pressed_ = control;
    } else if (const auto code = CodeOf(control)) {
        pressed_ = control;
        Step(*code);
        repeat_.start(repeatDelay, this);
    } else {
        event->ignore();
        return;
    }
    pressedButton_ = event->button();
    update();
}

void TScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed_ == QStyle::SC_None)
        return;
    pointer_ = event->position().toPoint();
    if (pressed_ == QStyle::SC_ScrollBarSlider) {
        const int target = PositionForThumbAt(Along(pointer_) - grabOffset_);
        if (target != value())
            Scroll(scTrack, target);
    }
    update();
}

void TScrollBar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != repeat_.timerId()) {
        QScrollBar::timerEvent(event);
        return;
    }
    repeat_.start(repeatInterval, this);
    if (PointerOnPressedControl())
        Step(*CodeOf(pressed_));
}

void TScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != pressedButton_ || pressed_ == QStyle::SC_None) {
        event->ignore();
        return;
    }
    repeat_.stop();
    pressed_ = QStyle::SC_None;
    update();
    EndScroll();
}

// Each notch of the wheel is a line step, a whole action of its own.
void TScrollBar::wheelEvent(QWheelEvent *event)
{
    const QPoint turn = event->angleDelta();
    wheelDelta_ += turn.y() != 0 ? turn.y() : turn.x();
    for (; wheelDelta_ >= QWheelEvent::DefaultDeltasPerStep; wheelDelta_ -= QWheelEvent::DefaultDeltasPerStep) {
        Step(scLineUp);
        EndScroll();
    }
    for (; wheelDelta_ <= -QWheelEvent::DefaultDeltasPerStep; wheelDelta_ += QWheelEvent::DefaultDeltasPerStep) {
        Step(scLineDown);
        EndScroll();
    }
    event->accept();
}

// The toolkit's own menu would move the bar without reporting first; this one offers the
// same items and runs each as a whole action.
void TScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const struct {
        TScrollCode code;
        QString caption;
    } items[] = {
        {scPosition, tr("Scroll Here")},
        {scTop, horizontal ? tr("Left Edge") : tr("Top")},
        {scBottom, horizontal ? tr("Right Edge") : tr("Bottom")},
        {scPageUp, horizontal ? tr("Page Left") : tr("Page Up")},
        {scPageDown, horizontal ? tr("Page Right") : tr("Page Down")},
        {scLineUp, horizontal ? tr("Scroll Left") : tr("Scroll Up")},
        {scLineDown, horizontal ? tr("Scroll Right") : tr("Scroll Down")},
    };
    QMenu menu(this);
    for (const auto &item : items) {
        if (item.code == scTop || item.code == scPageUp || item.code == scLineUp)
            menu.addSeparator();
        menu.addAction(item.caption)->setData(int(item.code));
    }
    const int here = PositionForThumbAt(Along(event->pos()) - ThumbLength() / 2);
    const QAction *chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    const auto code = TScrollCode(chosen->data().toInt());
    Scroll(code, code == scPosition ? here : TargetOf(code));
    EndScroll();
}

void TScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option = StyleOption();
    if (pressed_ != QStyle::SC_None) {
        option.activeSubControls = pressed_;
        if (PointerOnPressedControl())
            option.state |= QStyle::State_Sunken;
    } else if (underMouse()) {
        option.activeSubControls = ControlAt(mapFromGlobal(QCursor::pos()));
    }
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    // The toolkit's bar shows no focus; a dotted frame inside its thumb, as a focused button
    // has round its caption, tells the keyboard user which of the bars the arrow keys move.
    if (hasFocus()) {
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(thumb.adjusted(3, 3, -4, -4));
    }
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
