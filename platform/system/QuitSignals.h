#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP into a call of OnQuit on the event loop, so that the
// program can close its window normally instead of dying where it stands.
class TQuitSignals : public QObject {
    Q_OBJECT
public:
    TQuitSignals();
    ~TQuitSignals() override;

    std::function<void()> OnQuit;

private:
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace platform
