#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the program keeps its list files. A copy run from its build folder or from a folder
// of its own keeps them beside its executable. An installed copy cannot write the folder of
// its executable, so it keeps them in the user's data folder instead: a copy counts as
// installed when its executable lies in <prefix>/bin and <prefix>/share/tintora/installed
// exists (the install step puts that marker there). A list file found beside the executable
// is always used, installed or not.

// The marker of an installed copy, relative to the executable's folder.
inline constexpr char installedMarker[] = "../share/tintora/installed";

struct TListFolderFacts {
    QString executableFolder; // ends with the path separator
    QString dataHome;         // $XDG_DATA_HOME as set, possibly empty
    QString home;             // $HOME
};

// The rule on given facts, touching nothing: the folder, ending with the path separator.
QString ListFolderFor(const TListFolderFacts &facts, const QStringList &listFiles);

// The user's data folder of the program: $XDG_DATA_HOME/tintora, or ~/.local/share/tintora
// when that variable is unset or not an absolute path.
QString UserListFolder(const QString &dataHome, const QString &home);

// The folder for this running copy (ExecutableFolder and the environment).
QString ListFolder(const QStringList &listFiles);

// As ListFolder, and creates the folder when it does not exist yet.
QString PrepareListFolder(const QStringList &listFiles);

} // namespace platform
