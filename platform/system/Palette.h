#pragma once

#include "platform/core/Color.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// One colour of a palette with its name (any text; empty when the colour has none).
struct TPaletteEntry {
    TColor Color;
    QString Name;
    bool operator==(const TPaletteEntry &) const = default;
};
using TPalette = std::vector<TPaletteEntry>;

// The palette files other programs read: a GIMP palette (UTF-8 text, a colour a line with its
// name), CSS custom properties (one `--name: #RRGGBB;` a colour, names made from the colour
// names) and JSON ({"name": …, "colors": [{"name": …, "hex": "#RRGGBB"}, …]}).
QByteArray GimpPaletteText(const TPalette &palette, const QString &title);
QByteArray CssPaletteText(const TPalette &palette);
QByteArray JsonPaletteText(const TPalette &palette, const QString &title);

// Reads a GIMP or a JSON palette, told apart by their content. Anything else, or a palette
// with a damaged colour, raises platform::Error with the reason and the line or entry.
TPalette ReadPalette(const QByteArray &bytes);

} // namespace platform
