#include "platform/system/SystemInfo.h"

#include <QDateTime>
#include <QTime>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace platform {

std::uint32_t ProcessId() { return static_cast<std::uint32_t>(getpid()); }

std::uint32_t TickCount()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint32_t>(std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u);
}

std::uint32_t MillisecondsOfDayUtc()
{
    const QTime t = QDateTime::currentDateTimeUtc().time();
    return static_cast<std::uint32_t>(((t.hour() * 60 + t.minute()) * 60 + t.second()) * 1000 + t.msec());
}

namespace {
QString &FolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ExecutableFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride().endsWith(u'/') ? FolderOverride() : FolderOverride() + u'/';
    // The real path of the running binary: a symbolic link to it or another current
    // directory changes nothing, and no application object is needed.
    char path[PATH_MAX];
    if (!realpath("/proc/self/exe", path))
        return QStringLiteral("./");
    const QString file = QString::fromLocal8Bit(path);
    return file.left(file.lastIndexOf(u'/') + 1);
}

void OverrideExecutableFolder(const QString &folder) { FolderOverride() = folder; }

} // namespace platform
