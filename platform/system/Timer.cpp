/*
 * Wraps a QTimer that runs only while enabled with a positive interval; both setters apply their
 * change through Restart.
 */
#include "platform/system/Timer.h"

namespace platform {

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
    Restart();
}

void TTimer::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    Restart();
}

void TTimer::SetInterval(int value)
{
    // Setting the same interval again must not put off the pending tick.
    if (value == interval_)
        return;
    interval_ = value;
    Restart();
}

int TTimer::RemainingTime() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

void TTimer::Restart()
{
    timer_.stop();
    // At 0 a QTimer would fire on every pass of the event loop.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

} // namespace platform
