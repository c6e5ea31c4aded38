#include "platform/system/SystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>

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
    const QString folder = FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void OverrideExecutableFolder(const QString &folder) { FolderOverride() = folder; }

} // namespace platform
