#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <utility>

class QWidget;

namespace platform {

// The application's title: the caption of the error box and of the task-bar entry.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

// The application's main window: the owner of the error box, so that the box stacks above
// it (the main window stays on top of ordinary windows).
void SetMainWindow(QWidget *window);
QWidget *MainWindow();

// Modal message box with a stop icon, one OK button and the application title, owned by
// `parent`, or else by the main window while that is shown.
void ShowErrorBox(const QString &message, QWidget *parent = nullptr);

// Runs a handler; a platform error ends it where it was raised and is reported in the
// error box. This is the only place that catches platform errors.
template <typename Handler, typename... Args>
void RunGuarded(Handler &&handler, Args &&...args)
{
    try {
        std::forward<Handler>(handler)(std::forward<Args>(args)...);
    } catch (const Error &error) {
        ShowErrorBox(ErrorBoxText(error.Message()));
    }
}

// Wraps a handler into a callable that runs it guarded, for binding to events.
template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...args) mutable {
        RunGuarded(handler, std::forward<decltype(args)>(args)...);
    };
}

} // namespace platform
