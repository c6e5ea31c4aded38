#pragma once

#include "platform/core/Color.h"

#include <QByteArray>
#include <QString>
#include <array>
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

// The formats a palette file is written in, in the order they are offered to the user.
enum class TPaletteFormat { Gimp, Css, Json };
inline constexpr std::array<TPaletteFormat, 3> paletteFormats{TPaletteFormat::Gimp, TPaletteFormat::Css,
                                                              TPaletteFormat::Json};

// "GIMP palette", "CSS custom properties", "JSON palette".
QString PaletteFormatName(TPaletteFormat format);
// The file name's ending without the dot: "gpl", "css", "json".
QString PaletteSuffix(TPaletteFormat format);
// The file dialog's filter of one format: "GIMP palette (*.gpl)".
QString PaletteFilter(TPaletteFormat format);
// The file dialog's filter of the formats ReadPalette reads, then of all files.
QString ReadablePalettesFilter();
// The palette in the format; `title` names it where the format has room for a name.
QByteArray PaletteText(TPaletteFormat format, const TPalette &palette, const QString &title);

// Reads a GIMP or a JSON palette, told apart by their content. Anything else, or a palette
// with a damaged colour, raises platform::Error with the reason and the line or entry.
TPalette ReadPalette(const QByteArray &bytes);

} // namespace platform
