#pragma once

#include "platform/core/Color.h"
#include "platform/core/ColorText.h"

class QMimeData;
class QObject;

namespace platform {

// A colour as the clipboard and drag and drop carry it between programs: the toolkits' own
// colour type ("application/x-color") and "#RRGGBB" as plain text.
QMimeData *ColorMimeData(TColor color);

// Drags the colour out of `source` (as ColorMimeData, under a swatch of it) until it is dropped.
void DragColor(TColor color, QObject *source);

// The colour that mime data carries: the colour type first, then the text. Data with
// neither, or text that is no colour, gives the reason instead.
TColorReading ReadColorMime(const QMimeData &mime);

} // namespace platform
