/*
 * Writes a control's caption, turned by an angle, by way of a temporary picture. DrawShapeCaption
 * measures the text upright, picks its place, has TextOutRotated write it on the picture and
 * copies that to the canvas with white left out. The turned font is built in two steps:
 * RotatedFontDescription reduces the control's font to plain values, and RotatedFont makes a new
 * font from them, so the control's font is not changed.
 */
#include "controls/jvShapeCaption.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasStateGuard.h"

#include <QPainter>
#include <cstdlib>

using namespace platform;

namespace controls {

namespace {

constexpr int boldWeight = 700;
constexpr int regularWeight = 400;
constexpr int outOfBoxInset = 5;

} // namespace

TRotatedFontDescription RotatedFontDescription(const TFont &font, int angle)
{
    TRotatedFontDescription description;
    // The control's font usually carries a character height; given as a cell height, the
    // turned text comes out slightly smaller.
    description.Height = std::abs(font.Height());
    // The angle is in whole degrees and the escapement in tenths: 45 becomes 450.
    description.Escapement = angle * 10;
    description.Orientation = angle * 10;
    description.Weight = font.Style().testFlag(fsBold) ? boldWeight : regularWeight;
    description.Italic = font.Style().testFlag(fsItalic);
    description.Underline = font.Style().testFlag(fsUnderline);
    description.StrikeOut = false;
    description.FaceName = font.Name().left(rotatedFaceNameLength);
    return description;
}

TFont RotatedFont(const TRotatedFontDescription &description, TColor colour)
{
    TFontStyles style;
    // The description holds a weight, the font a style flag: 700 and above becomes bold, so the
    // 400 of a regular font does not.
    style.setFlag(fsBold, description.Weight >= boldWeight);
    style.setFlag(fsItalic, description.Italic);
    style.setFlag(fsUnderline, description.Underline);
    style.setFlag(fsStrikeOut, description.StrikeOut);
    TFont font;
    font.SetName(description.FaceName);
    font.SetHeight(description.Height);
    font.SetStyle(style);
    font.SetEscapement(description.Escapement);
    font.SetColor(colour);
    return font;
}

TPoint CentredCaptionPlace(int textWidth, int textHeight, int width, int height, int right, int bottom)
{
    // Each axis is decided by itself. With width 65 and right 64, a text 40 wide starts at (65 -
    // 40) / 2 = 12, while one 70 wide starts at 5 and runs off the far side, keeping its beginning
    // in view.
    const int x = textWidth > right ? outOfBoxInset : (width - textWidth) / 2;
    const int y = textHeight > bottom ? outOfBoxInset : (height - textHeight) / 2;
    return {x, y};
}

void TextOutRotated(TBitmap &picture, int x, int y, int angle, const QString &text, const TFont &font)
{
    TCanvas &canvas = picture.Canvas();
    // The picture's own font comes back afterwards.
    const TCanvasStateGuard guard(canvas);
    canvas.SetBkMode(bkTransparent);
    canvas.Font().Assign(RotatedFont(RotatedFontDescription(font, angle), ColorToRGB(font.Color())));
    canvas.TextOut(x, y, text);
}

void DrawShapeCaption(TCanvas &canvas, const TShapeCaption &caption, const TFont &font, int width, int height,
                      const TShapeGeometry &g)
{
    TBitmap picture(width, height, false, canvas.DevicePixelRatio());
    TCanvas &pictureCanvas = picture.Canvas();
    pictureCanvas.Font().Assign(font);
    // The sizes are those of the unturned text, so the angle has no influence on the centred
    // place.
    const int textWidth = pictureCanvas.TextWidth(caption.Text);
    const int textHeight = pictureCanvas.TextHeight(caption.Text);

    const TPoint centred = CentredCaptionPlace(textWidth, textHeight, width, height, g.R, g.B);
    const TPoint place = caption.Centered ? centred : TPoint(caption.X, caption.Y);
    TextOutRotated(picture, place.x(), place.y(), caption.Angle, caption.Text, font);

    picture.SetTransparentColor(clWhite);
    picture.SetTransparent(true);
    canvas.Draw(0, 0, picture);
}

} // namespace controls
