#pragma once

#include <QChar>
#include <Qt>
#include <functional>

class QObject;

namespace platform {

// Events are callbacks bound to their receiver; an unassigned one is not called.
using TShiftState = Qt::KeyboardModifiers;
using TNotifyEvent = std::function<void(QObject *sender)>;
using TKeyEvent = std::function<void(QObject *sender, int &key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
using TMouseEvent = std::function<void(QObject *sender, Qt::MouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject *sender, TShiftState shift, int x, int y)>;

// Calls an event when it is assigned.
template <typename Event, typename... Args>
void Fire(const Event &event, Args &&...args)
{
    if (event)
        event(std::forward<Args>(args)...);
}

} // namespace platform
