#include "app/Lister.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/system/PrivateSettings.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/WriteSignals.h"

#include <QApplication>

using namespace controls;

int main(int, char *argv[])
{
    platform::IgnoreWriteFailureSignals();
    platform::KeepToolkitSettingsPrivate();
    // The program takes no arguments: the toolkit sees only the program's name, so that none
    // of its own options (-reverse, -style, -platform, ...) act.
    int toolkitArgumentCount = 1;
    QApplication application(toolkitArgumentCount, argv);
    platform::SetApplicationTitle(QStringLiteral("Tintora"));
    // A termination request or the end of the desktop session closes the window as the
    // close box does (an open dialog, even the start-up error box, is dismissed first), so
    // the lists are saved on the way out.
    platform::TQuitSignals quitSignals;
    bool quitRequested = false;
    quitSignals.OnQuit = [&quitRequested] {
        quitRequested = true;
        QApplication::closeAllWindows();
    };
    int result = 0;
    {
        TLister Lister;
        QObject::connect(&application, &QGuiApplication::commitDataRequest, &Lister, &QWidget::close);
        if (!quitRequested) {
            Lister.QWidget::show(); // the member "show" is the top panel
            result = application.exec();
        }
    }
    return result;
}
