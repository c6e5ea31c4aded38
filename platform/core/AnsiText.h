#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Text in files and lists stays in single bytes of the Windows-1252 code page; these convert
// for display and back. Every byte value survives the round trip (the five bytes that the code
// page leaves undefined map to the C1 control characters of the same number).
QString AnsiToString(const QByteArray &bytes);
QByteArray StringToAnsi(const QString &text);

} // namespace platform
