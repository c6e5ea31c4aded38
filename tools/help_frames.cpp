// Writes the main window as the screen shows it with the help running, after each of the
// given numbers of steps, to OUT/help-<step>.png: frames to compare between two builds when
// the help panel's drawing changes.
//
//   QT_QPA_PLATFORM=offscreen build/tools/help_frames OUT [STEP...]   (0 1 2 50 300 700 by default)
#include "app/Lister.h"
#include "bench/ScratchListFolder.h"
#include "platform/credits/ScrollingCredits.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: help_frames OUT [STEP...]\n");
        return 2;
    }
    QList<int> steps;
    for (const QString &step : arguments.mid(1))
        steps.append(step.toInt());
    if (steps.isEmpty())
        steps = {0, 1, 2, 50, 300, 700};
    // Made absolute first: the window makes its own folder the current one.
    const QDir out(QDir(arguments.first()).absolutePath());
    QDir().mkpath(out.path());

    const TScratchListFolder lists;
    if (!lists.Ready())
        return 1;

    TLister lister;
    lister.QWidget::show();
    while (!lister.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    lister.helper->SetAnimate(false); // stepped here, one step at a time
    lister.helper->SetVisible(true);
    QApplication::processEvents();
    int done = 0;
    for (const int step : steps) {
        for (; done < step; ++done) {
            lister.helper->Step();
            QApplication::processEvents();
        }
        const QImage frame = lister.screen()->grabWindow(lister.winId()).toImage();
        const QString name = out.filePath(QStringLiteral("help-%1.png").arg(step));
        if (!frame.save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
