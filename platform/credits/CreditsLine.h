#pragma once

#include "platform/core/Color.h"
#include "platform/graphics/GraphicsObjects.h"

#include <QString>
#include <optional>

namespace platform {

// One line of the scrolling credits with its tags read: the text to draw and what the
// tags change of the panel's font. Tags apply to the whole line wherever they stand.
struct TCreditsLine {
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<TColor> Color;
    std::optional<int> PointSize;

    bool operator==(const TCreditsLine &) const = default;
};

// The largest point size a line may ask for; larger sizes are cut to it so that a stray
// number cannot ask the font engine for a glyph of thousands of pixels.
constexpr int MaxCreditsPointSize = 144;

// Reads the tags of one line: "&&" is a literal "&"; "&b", "&i", "&u" set bold, italic,
// underline; "&cR,G,B;" sets the colour (each part cut to 255); "&sN;" sets the point size
// (cut to 1..MaxCreditsPointSize). Letters count in either case. An "&" followed by any other
// character, or a lone "&" at the end, is dropped with that character. A "&c" or "&s"
// whose numbers are malformed (not digits, missing parts, no closing ";") is dropped
// like an unknown tag: the line keeps its colour or size and what follows stays text.
TCreditsLine ParseCreditsLine(const QString &line);

// The font a line is drawn with: the panel's font with the line's tags applied. "&b"
// replaces the base style by bold; italic and underline add to whatever style results.
// A point size becomes a character height at 96 dots per inch.
TFont CreditsLineFont(const TFont &base, const TCreditsLine &line);

} // namespace platform
