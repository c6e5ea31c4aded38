#include "platform/system/PrivateSettings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace platform {

void KeepToolkitSettingsPrivate()
{
    // A function-local static: made before any dialog's own static state, so it is removed
    // only after that state has written its settings at exit.
    static QTemporaryDir folder;
    if (!folder.isValid())
        return;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

} // namespace platform
