#pragma once

#include "platform/system/LineList.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Lines of a text: a line ends at CR LF, a lone CR or a lone LF; a final line without an end
// is kept; a NUL byte ends the text.
TLineList SplitLines(QByteArray text);

// Every line followed by CR LF; no lines give no bytes.
QByteArray JoinLines(const TLineList &lines);

// Reads the lines of a file; raises "Cannot open file %s" naming the file as given. Only a
// regular file is read, and it is opened without waiting, so that a FIFO, a device or a
// folder in its place can neither hang nor flood the program: they cannot be opened.
TLineList LoadLinesFromFile(const QString &fileName);

// Replaces the file with the lines. Returns only once every byte is written and flushed to
// the disk; anything less raises "Cannot create file %s" naming the file as given. The lines
// go to a temporary file beside it, which then takes its place, so that a failed save leaves
// the old file as it was. Where the folder refuses a temporary file but the file itself may
// be written, the file is rewritten in place, from the lines already in memory, and cut to
// its new length at the end: a failure then may leave it damaged, so whoever keeps a copy of
// the lines must keep it until this returns.
void SaveLinesToFile(const TLineList &lines, const QString &fileName);

// Removes the temporaries that saves of the file left beside it when they were cut short
// ("<file>.save-<process id>"), but none that a save is writing now: a save holds a lock on
// its temporary until it has taken the file's place.
void RemoveLeftTemporaries(const QString &fileName);

} // namespace platform
