#pragma once

#include <QString>

namespace platform {

// The start of a text that a message quotes: at most `length` UTF-16 units, and never half of
// a character that takes two of them.
QString TextExcerpt(const QString &text, qsizetype length);

} // namespace platform
