#pragma once

#include "platform/core/Events.h"

#include <QScrollBar>
#include <functional>

namespace platform {

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(QObject *sender, TScrollCode code, int &position)>;

// A scroll bar that reports each user action before the bar moves (OnScroll), every change of
// its position (OnChange), and once more when the action ends (OnScroll with scEndScroll, on
// release of the mouse button or the key). It takes the focus and handles its keys itself:
// Left/Up one step down, Right/Down one step up, Page Up/Down a page, Home/End the ends.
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
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Scroll(TScrollCode code, int target);
    void ActionTriggered(int action);
    bool keyScrolling_ = false;
};

} // namespace platform
