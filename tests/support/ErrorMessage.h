#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace testsupport {

// The message of the platform error that `action` raises, or an empty text when it raises none.
template <typename Action>
QString ErrorMessageOf(Action &&action)
{
    try {
        action();
    } catch (const platform::Error &e) {
        return e.Message();
    }
    return QString();
}

} // namespace testsupport
