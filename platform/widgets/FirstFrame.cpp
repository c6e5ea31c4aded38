#include "platform/widgets/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Watches the application's events for the first paint of a window. The window's children
// paint in the same pass and the frame goes to the screen at its end, so the action waits for
// the next turn of the event loop.
class TFirstFrameWatch : public QObject {
public:
    explicit TFirstFrameWatch(std::function<void()> action) : action_(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void RunAfterFirstFrame(std::function<void()> action)
{
    auto *watch = new TFirstFrameWatch(std::move(action));
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

} // namespace platform
