#pragma once

#include "platform/core/Events.h"

class QFocusEvent;

namespace platform {

// Fires an enter or exit event when the focus moves from one control to another. The window
// losing or regaining the activation (to a dialog, a menu or another program) moves no focus
// between its controls, so it raises nothing.
void FireFocusChange(const TNotifyEvent &event, QObject *sender, const QFocusEvent *focus);

} // namespace platform
