/*
 * Keeps an error's message as a QString beside the std::string for what(), and punctuates error
 * box texts.
 */
#include "platform/core/Error.h"

namespace platform {

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace platform
