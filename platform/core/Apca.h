#pragma once

#include "platform/core/Color.h"

#include <QString>

namespace platform {

// The lightness contrast (Lc) of text on a background by the accessible perceptual contrast
// algorithm (APCA-W3 0.0.98G-4g): about 0 to 106 for dark text on a light background, 0 to
// -108 for light text on a dark one; 0 where the difference is too small to read.
double ApcaContrast(TColor text, TColor background);

// The use that the algorithm's own readability levels allow a text of that |Lc|, with the
// smallest font sizes the levels name.
QString ApcaGuidance(double lc);

} // namespace platform
