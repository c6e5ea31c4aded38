#pragma once

#include <QString>

namespace platform {

// Where a face the window names is not installed under that name ("Arial" on a system with
// only its metric twin), the toolkit sorts every installed font to find the family that stands
// in for it, once for each such name, on the window's first use of the face. Knowing that
// family beforehand lets a font name it directly and skip the sort: the same face is drawn.

// The family fontconfig puts first for the name, as the toolkit asks for a stand-in (upright,
// in the user's language); the name itself when fontconfig offers nothing. Safe on any thread.
QString FontconfigFamilyFor(const QString &name);

// From now on, fonts made from the face name ask for the family. Set at start, before any
// other thread makes fonts.
void UseInstalledFamily(const QString &name, const QString &family);

// The family to ask for the face name: the one set above, or the name itself.
QString InstalledFamily(const QString &name);

} // namespace platform
