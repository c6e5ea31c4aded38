#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QShortcut;
class QWidget;

namespace platform {

// The window-wide Alt+letter key of a control whose caption marks a letter with "&". Either
// case of the letter works (with Shift held the same key arrives); a caption without a
// marked letter binds nothing, and a hidden or disabled control lets the key pass on.
class TAccelerator : public QObject {
    Q_OBJECT
public:
    TAccelerator(QWidget *control, std::function<void()> activated);

    void SetCaption(const QString &caption);

private:
    QShortcut *shortcut_;
};

} // namespace platform
