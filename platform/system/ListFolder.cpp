/*
 * Picks the folder for the list files from the executable's folder, the user's folders and what
 * lies on the disk. ListFolder gathers the facts, ListFolderFor decides on them, and
 * PrepareListFolder also creates the folder chosen. Folders travel with a closing slash because
 * file names are appended to them directly.
 */
#include "platform/system/ListFolder.h"

#include "platform/system/SystemInfo.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
QString WithSeparator(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

bool AnyListBeside(const QString &folder, const QStringList &listFiles)
{
    for (const QString &name : listFiles)
        if (QFileInfo::exists(folder + name))
            return true;
    return false;
}

bool IsInstalledCopy(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    return folder.dirName() == QStringLiteral("bin")
        && QFileInfo(folder.filePath(QString::fromLatin1(installedMarker))).isFile();
}
} // namespace

QString UserListFolder(const QString &dataHome, const QString &home)
{
    // An empty dataHome is not absolute either, so it takes the fallback under home. A dataHome of
    // /d gives /d/tintora/; cleanPath drops a closing slash, hence the outer WithSeparator.
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome : WithSeparator(home) + QStringLiteral(".local/share");
    return WithSeparator(QDir::cleanPath(WithSeparator(base) + QStringLiteral("tintora")));
}

QString ListFolderFor(const TListFolderFacts &facts, const QStringList &listFiles)
{
    const QString beside = WithSeparator(facts.executableFolder);
    if (AnyListBeside(beside, listFiles) || !IsInstalledCopy(beside))
        return beside;
    return UserListFolder(facts.dataHome, facts.home);
}

QString ListFolder(const QStringList &listFiles)
{
    return ListFolderFor({ExecutableFolder(), qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()}, listFiles);
}

QString PrepareListFolder(const QStringList &listFiles)
{
    const QString folder = ListFolder(listFiles);
    QDir().mkpath(folder);
    return folder;
}

} // namespace platform
