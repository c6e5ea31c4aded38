#include "platform/widgets/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
QString &TitleStorage()
{
    static QString title;
    return title;
}
} // namespace

void SetApplicationTitle(const QString &title)
{
    // Not the display name: the X11 back end would append it to every window title.
    TitleStorage() = title;
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() { return TitleStorage(); }

void ShowErrorBox(const QString &message, QWidget *parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace platform
