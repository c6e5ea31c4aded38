/*
 * Sorts focus events by their reason: window activation and popups are dropped, other reasons fire
 * the event.
 */
#include "platform/widgets/FocusChange.h"

#include <QFocusEvent>

namespace platform {

void FireFocusChange(const TNotifyEvent &event, QObject *sender, const QFocusEvent *focus)
{
    if (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason)
        return;
    Fire(event, sender);
}

} // namespace platform
