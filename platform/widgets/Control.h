#pragma once

#include "platform/core/Events.h"

#include <QWidget>

namespace platform {

class TCanvas;

// A non-windowed control: never takes the focus, is painted over its parent and is
// transparent wherever it draws nothing. Among siblings, graphic controls stack in the order
// they were made; windowed siblings always lie above all of them.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget *parent);

    // Moves the control to the top (bottom) of the graphic controls of its parent.
    void BringToFront();
    void SendToBack();

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // The canvas paints in the control's own pixels; its DeviceOrigin is the control's place
    // within its parent, so clip regions are given in the parent's coordinates (offset by
    // the control's left and top), as on the parent's surface.
    virtual void Paint(TCanvas &canvas) = 0;

    void paintEvent(QPaintEvent *event) final;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A windowed control: takes the focus and receives keys. A key-down handler that sets the key
// to 0, or a key-press handler that sets the character to 0, consumes it.
class TCustomControl : public QWidget {
    Q_OBJECT
public:
    explicit TCustomControl(QWidget *parent);

    bool HasFocus() const { return hasFocus(); }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // The control's own painting; the default draws nothing.
    virtual void Paint(TCanvas &canvas);
    // The control's own key handling after its events had their say; true when the control
    // used the key, false to pass it on to the parent window.
    virtual bool KeyDown(int key, TShiftState shift);
    virtual bool KeyUp(int key, TShiftState shift);
    virtual void KeyPress(QChar key);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// Restores the rule that windowed children lie above every graphic child, keeping the
// order within each group.
void KeepWindowedControlsOnTop(QWidget *parent);

} // namespace platform
