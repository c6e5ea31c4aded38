#pragma once

#include "platform/core/Events.h"

#include <QBasicTimer>
#include <QScrollBar>
#include <QStyle>
#include <functional>

class QStyleOptionSlider;

namespace platform {

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
// `position` is where the action takes the bar; a handler may change it to send the bar elsewhere.
using TScrollEvent = std::function<void(QObject *sender, TScrollCode code, int &position)>;

// A scroll bar that reports each user action before the bar moves (OnScroll, with the old
// position still in place), every change of its position (OnChange), and once more when the
// action ends (OnScroll with scEndScroll). The bar decides the actions itself, so that the
// report always comes first: a thumb drag reports each move, a held arrow or trough each
// repeat (the trough stops when the thumb reaches the pointer), a middle click puts the thumb
// under the pointer and drags it, and the release ends the action; each wheel notch and each
// item of its context menu is an action of its own. It takes the focus and handles its keys:
// Left/Up one step down, Right/Down one step up, Page Up/Down a page, Home/End the ends; the
// key's release ends the action.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    int Position() const { return value(); }
    // Forced into the range; OnChange runs only when the position really changes.
    void SetPosition(int value);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Scroll(TScrollCode code, int target);
    void Step(TScrollCode code) { Scroll(code, TargetOf(code)); }
    void EndScroll() { Scroll(scEndScroll, value()); }
    int TargetOf(TScrollCode code) const;

    QStyleOptionSlider StyleOption() const;
    QStyle::SubControl ControlAt(QPoint point) const;
    QRect ControlRect(QStyle::SubControl control) const;
    int Along(QPoint point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }
    int ThumbLength() const;
    // The position at which the thumb starts at this pixel along the bar.
    int PositionForThumbAt(int thumbStart) const;
    bool PointerOnPressedControl() const;

    bool keyScrolling_ = false;
    QStyle::SubControl pressed_ = QStyle::SC_None;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    QPoint pointer_;
    int grabOffset_ = 0; // from the thumb's start to the pointer, while dragging
    QBasicTimer repeat_;
    int wheelDelta_ = 0; // a wheel's turn not yet worth a whole notch
};

} // namespace platform
