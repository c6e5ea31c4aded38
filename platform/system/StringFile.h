#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace platform {

// Lines of a text: a line ends at CR LF, a lone CR or a lone LF; a final line without an end
// is kept; a NUL byte ends the text.
QByteArrayList SplitLines(const QByteArray &text);

// Every line followed by CR LF; no lines give no bytes.
QByteArray JoinLines(const QByteArrayList &lines);

// Reads the lines of a file; raises "Cannot open file %s" naming the file as given.
QByteArrayList LoadLinesFromFile(const QString &fileName);

// Replaces the file with the lines, atomically: a failed save leaves the old file as it was.
// Raises "Cannot create file %s" naming the file as given.
void SaveLinesToFile(const QByteArrayList &lines, const QString &fileName);

} // namespace platform
