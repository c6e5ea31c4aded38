#pragma once

#include "platform/core/Color.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>
#include <ostream>

// The command line's answers for scripts and desktop shortcuts, given without the main window.
// `format` is the value of "--format" as typed; a format that the command does not know ends it
// with status 2 and the formats it knows on `err`.

// "--pick", before the application starts: the status it ends with when the format is unknown
// or there is no display to pick from (the reason on `err`); nothing when it may go on.
std::optional<int> RefusedPick(const QString &format, std::ostream &err);
// "--pick": the desktop's way of picking from the screen (the loupe, or the portal's picker),
// the colour on `out` and status 0; cancelled: nothing and 1; no way to pick: the reason and 2.
// Runs the application's event loop until then.
int PickAndPrint(const QString &format, std::ostream &out, std::ostream &err);

// "--list": the stored colours with their labels in their order, read from the colours file as
// last saved; it writes nothing, neither a list nor the journal.
int ListStoredColours(const QString &format, std::ostream &out, std::ostream &err);

// The text of one picked colour: "#5078FF", "rgb(80, 120, 255)", "hsl(…)", "oklch(…)" or
// {"hex": "#5078FF", "rgb": [80, 120, 255]}; nothing for a format it does not know.
std::optional<QString> PickedColourText(platform::TColor colour, const QString &format);

// The stored entries as "#7F44D4 DARK RED" lines, a GIMP palette or a JSON palette; nothing for
// a format it does not know. Entries that are no colours are left out.
std::optional<QByteArray> StoredColoursText(const QByteArrayList &entries, const QString &format);
