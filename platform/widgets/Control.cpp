/*
 * Forwards Qt's paint, mouse, key and focus events to the public event handlers and to the virtual
 * methods of derived controls. For keys the handler runs first and may zero the key; what is left
 * goes to the virtual method, and the outcome decides whether Qt offers the key to the parent.
 * Stacking is put right again when a graphic control is made or brought to the front.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/FocusChange.h"

#include "platform/graphics/Canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

namespace platform {

namespace {

bool IsGraphic(const QObject *object) { return qobject_cast<const TGraphicControl *>(object) != nullptr; }

template <typename Event>
void FireMouse(const Event &handler, QObject *sender, QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Fire(handler, sender, event->button(), event->modifiers(), p.x(), p.y());
}

void FireMouseMove(const TMouseMoveEvent &handler, QObject *sender, QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Fire(handler, sender, event->modifiers(), p.x(), p.y());
}

} // namespace

void KeepWindowedControlsOnTop(QWidget *parent)
{
    if (!parent)
        return;
    // Collected before any is raised, because raise() reorders the parent's list of children,
    // which the loop is walking.
    QList<QWidget *> windowed;
    for (QObject *child : parent->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow() && !IsGraphic(widget))
            windowed.append(widget);
    // Raising from the lowest up keeps their order: A below B becomes A on top, then B above A.
    for (QWidget *widget : windowed)
        widget->raise();
}

// ---- graphic control

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    // A new child starts on top of its siblings, so the windowed ones have to be raised over it
    // again.
    KeepWindowedControlsOnTop(parent);
}

void TGraphicControl::BringToFront()
{
    raise();
    KeepWindowedControlsOnTop(parentWidget());
}

void TGraphicControl::SendToBack() { lower(); }

void TGraphicControl::paintEvent(QPaintEvent *)
{
    TCanvas canvas(this);
    canvas.SetDeviceOrigin(pos());
    Paint(canvas);
}

void TGraphicControl::mousePressEvent(QMouseEvent *event) { FireMouse(OnMouseDown, this, event); }
void TGraphicControl::mouseReleaseEvent(QMouseEvent *event) { FireMouse(OnMouseUp, this, event); }
void TGraphicControl::mouseMoveEvent(QMouseEvent *event) { FireMouseMove(OnMouseMove, this, event); }

// ---- windowed control

TCustomControl::TCustomControl(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void TCustomControl::Paint(TCanvas &) {}
bool TCustomControl::KeyDown(int, TShiftState) { return false; }
bool TCustomControl::KeyUp(int, TShiftState) { return false; }
void TCustomControl::KeyPress(QChar) {}

void TCustomControl::paintEvent(QPaintEvent *)
{
    TCanvas canvas(this);
    Paint(canvas);
}

void TCustomControl::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    Fire(OnKeyDown, this, key, event->modifiers());
    // A key zeroed by the handler counts as used, and KeyDown is then not called.
    bool used = key == 0 || KeyDown(key, event->modifiers());
    const QString text = event->text();
    if (key != 0 && text.size() == 1 && text[0].isPrint()) {
        QChar c = text[0];
        Fire(OnKeyPress, this, c);
        if (!c.isNull())
            KeyPress(c);
        // A printable character counts as used even if the handler zeroed it or KeyPress does
        // nothing, so it does not go on to the parent.
        used = true;
    }
    event->setAccepted(used);
}

void TCustomControl::keyReleaseEvent(QKeyEvent *event)
{
    // A held key can send repeated releases; skipping them leaves one OnKeyUp, for the real
    // release.
    if (event->isAutoRepeat())
        return;
    int key = event->key();
    Fire(OnKeyUp, this, key, event->modifiers());
    event->setAccepted(key == 0 || KeyUp(key, event->modifiers()));
}

void TCustomControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    FireFocusChange(OnEnter, this, event);
}

void TCustomControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    FireFocusChange(OnExit, this, event);
}

void TCustomControl::mousePressEvent(QMouseEvent *event) { FireMouse(OnMouseDown, this, event); }
void TCustomControl::mouseReleaseEvent(QMouseEvent *event) { FireMouse(OnMouseUp, this, event); }
void TCustomControl::mouseMoveEvent(QMouseEvent *event) { FireMouseMove(OnMouseMove, this, event); }

} // namespace platform
