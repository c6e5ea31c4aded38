#pragma once

#include "platform/core/Color.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// The desktop portal's colour picker, for sessions where a program may not read the screen
// itself (Wayland): the desktop shows its own picker and answers with the colour.
class TScreenPortal : public QObject {
    Q_OBJECT
public:
    explicit TScreenPortal(QObject *parent);

    // Whether the session bus has a portal with the screenshot interface.
    static bool Available();

    // Asks for a colour; exactly one of the two runs later, on the window's thread.
    // `cancelled` says that the user closed the desktop's picker; `problem` says it in words.
    void PickColor(std::function<void(platform::TColor)> picked,
                   std::function<void(const QString &problem, bool cancelled)> failed);

private slots:
    void Response(uint response, const QVariantMap &results);

private:
    void Fail(const QString &problem, bool cancelled = false);

    QString requestPath_;
    std::function<void(platform::TColor)> picked_;
    std::function<void(const QString &, bool)> failed_;
};
