#include "platform/widgets/ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {
QString &TitleStorage()
{
    static QString title;
    return title;
}
QPointer<QWidget> &MainWindowStorage()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

void SetApplicationTitle(const QString &title)
{
    // Not the display name: the X11 back end would append it to every window title.
    TitleStorage() = title;
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() { return TitleStorage(); }

void SetMainWindow(QWidget *window) { MainWindowStorage() = window; }

QWidget *MainWindow() { return MainWindowStorage(); }

void ShowErrorBox(const QString &message, QWidget *parent)
{
    // Not the active window: there is none while a dialog that has just closed hands the
    // activation back, and a box without an owner opens behind the main window. A main
    // window not yet shown (start-up) or no longer shown (shut-down) owns nothing.
    if (!parent && MainWindow() && MainWindow()->isVisible())
        parent = MainWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace platform
