#pragma once

#include "platform/core/Color.h"

#include <QString>
#include <optional>

namespace platform {

// A colour read from text that another program handed over (the clipboard, a drop):
// "#RGB", "#RRGGBB", "rgb(r, g, b)" or "r,g,b", with blanks allowed around the parts and
// letters in either case. Text that is none of these gives no colour and the reason.
struct TColorReading {
    std::optional<TColor> Color;
    QString Problem;
};

TColorReading ReadColorText(const QString &text);

} // namespace platform
