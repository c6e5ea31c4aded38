#pragma once

#include "platform/system/SystemInfo.h"

#include <QFile>
#include <QTemporaryDir>

// The window keeps its lists beside the executable; for a window run in-process by a benchmark
// or tool, a scratch folder stands in, with both lists present and empty (a missing one would
// stop the start at its error box). The folder goes, and the real one comes back, at the end.
class TScratchListFolder {
public:
    TScratchListFolder()
    {
        platform::OverrideExecutableFolder(folder_.path());
        for (const char *list : {"Huevane.mxj", "labels.pxj"}) {
            QFile file(folder_.filePath(QString::fromLatin1(list)));
            ready_ = ready_ && file.open(QIODevice::WriteOnly);
        }
    }
    ~TScratchListFolder() { platform::OverrideExecutableFolder(QString()); }
    TScratchListFolder(const TScratchListFolder &) = delete;
    TScratchListFolder &operator=(const TScratchListFolder &) = delete;

    // Whether the folder and both lists were made.
    bool Ready() const { return ready_; }

private:
    QTemporaryDir folder_;
    bool ready_ = folder_.isValid();
};
