/*
 * Cuts a text to a length, one unit earlier where a surrogate pair would split.
 */
#include "platform/core/TextExcerpt.h"

namespace platform {

QString TextExcerpt(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return text.left(length > 0 && text[length - 1].isHighSurrogate() ? length - 1 : length);
}

} // namespace platform
