#pragma once

#include "platform/core/Events.h"

#include <QObject>
#include <QTimer>

namespace platform {

// A window timer: ticks from the event loop every Interval milliseconds while enabled.
// A new Interval while enabled restarts the wait; disabling cancels a pending tick.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject *parent = nullptr);

    bool Enabled() const { return enabled_; }
    int Interval() const { return interval_; }
    void SetEnabled(bool value);
    void SetInterval(int value);

    // Milliseconds until the next tick, -1 when none is pending.
    int RemainingTime() const;

    TNotifyEvent OnTimer;

private:
    void Restart();
    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

} // namespace platform
