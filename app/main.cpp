#include "app/ColourExchange.h"
#include "app/CommandLine.h"
#include "app/Lister.h"
#include "app/ScriptCommands.h"
#include "platform/graphics/FontWarmUp.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/widgets/FirstFrame.h"
#include "platform/system/PrivateSettings.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/WriteSignals.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

namespace {
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace

int main(int argc, char *argv[])
{
    const TCommandLine commandLine = ReadCommandLine(argc, argv, std::cout);
    if (commandLine.ExitStatus)
        return *commandLine.ExitStatus;
    if (commandLine.Command == TCommandLine::TCommand::List)
        return ListStoredColours(commandLine.Format, std::cout, std::cerr);
    if (commandLine.Command == TCommandLine::TCommand::Pick)
        if (const std::optional<int> refused = RefusedPick(commandLine.Format, std::cerr))
            return *refused;
    platform::IgnoreWriteFailureSignals();
    platform::KeepToolkitSettingsPrivate();
    // The toolkit sees only the program's name: its own options (-reverse, -style,
    // -platform, ...) are arguments like any other, and none of them acts.
    int toolkitArgumentCount = 1;
    // The faces of the window's text that the system may know only by a stand-in.
    platform::TFontWarmUp fontWarmUp({QStringLiteral("Arial"), QStringLiteral("Verdana")});
    QApplication application(toolkitArgumentCount, argv);
    platform::SetApplicationTitle(QStringLiteral("Tintora"));
    // Decoding the icon's seven sizes and handing them to the window system costs more than a
    // tenth of the start; the window shows first and takes its icon a moment later.
    platform::RunAfterFirstFrame([] { QApplication::setWindowIcon(ProgramIcon()); });
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    if (commandLine.Command == TCommandLine::TCommand::Pick)
        return PickAndPrint(commandLine.Format, std::cout, std::cerr);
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
    fontWarmUp.UseFaces();
    {
        TLister Lister;
        QObject::connect(&application, &QGuiApplication::commitDataRequest, &Lister, &QWidget::close);
        if (!quitRequested) {
            Lister.QWidget::show(); // the member "show" is the top panel
            if (commandLine.OpenTools)
                Lister.Exchange().OpenTools();
            result = application.exec();
        }
    }
    return result;
}
