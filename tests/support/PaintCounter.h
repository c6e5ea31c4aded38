#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport {

// Counts the paint events of the widgets it is installed on, to tell a setter that repaints
// at once from one that only marks the control for painting.
class TPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace testsupport
