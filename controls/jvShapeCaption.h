#pragma once

#include "controls/jvShapeGeometry.h"
#include "platform/graphics/GraphicsObjects.h"
#include "platform/core/Rect.h"

#include <QString>

namespace platform {
class TBitmap;
class TCanvas;
}

namespace controls {

// The font a caption is written in when it turns: what is kept of the control's font.
struct TRotatedFontDescription {
    int Height = 0; // a positive cell height
    int Escapement = 0; // tenths of a degree, counter-clockwise
    int Orientation = 0;
    int Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString FaceName;
    bool operator==(const TRotatedFontDescription &) const = default;
};

constexpr int rotatedFaceNameLength = 31;

TRotatedFontDescription RotatedFontDescription(const platform::TFont &font, int angle);

// The font that writes by the description, in the given colour.
platform::TFont RotatedFont(const TRotatedFontDescription &description, platform::TColor colour);

// Where a centred caption of textWidth × textHeight starts on a control of width × height:
// 5 pixels in when the text is wider than right (taller than bottom), else centred.
platform::TPoint CentredCaptionPlace(int textWidth, int textHeight, int width, int height, int right,
                                     int bottom);

// Writes text on the picture at (x, y), its top-left corner before it turns by angle degrees
// about that point, in the font's colour, leaving the space between the letters untouched.
void TextOutRotated(platform::TBitmap &picture, int x, int y, int angle, const QString &text,
                    const platform::TFont &font);

// What the control writes over its figure.
struct TShapeCaption {
    QString Text;
    int X = 5;
    int Y = 5;
    bool Centered = true;
    int Angle = 0;
};

// Writes the caption on a white picture of the control's size and copies the picture onto
// the canvas at (0, 0) with white left out, so that only the letters land on the figure.
void DrawShapeCaption(platform::TCanvas &canvas, const TShapeCaption &caption, const platform::TFont &font,
                      int width, int height, const TShapeGeometry &g);

} // namespace controls
