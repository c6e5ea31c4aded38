// Renders the gradient label in its main modes to PNG files in the folder given as the first
// argument, for a look by eye. Run with QT_QPA_PLATFORM=offscreen.

#include "controls/Gradlabl.h"
#include "platform/graphics/Bitmap.h"
#include "tools/Gallery.h"

#include <QPainter>
#include <QWidget>
#include <functional>

using namespace controls;
using namespace platform;

namespace {

// Photographs the gradient label once per entry of a table of settings. SaveShots passes each
// entry to Save, which places a new label on a new striped face, gives it a common caption and
// font, applies the entry's setUp last and writes the enlarged grab of the whole face. An entry
// therefore names only what differs from the common look or from the label's own initial values.
constexpr int zoom = 3;

// The window's resting face with a few stripes, so that what the label leaves alone shows.
class TFace : public QWidget {
public:
    TFace() { resize(320, 70); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(clDefaultFace));
        painter.setPen(ToQColor(DarkerColor(clDefaultFace)));
        for (int d = 0; d < width() + height(); d += 9)
            painter.drawLine(d, 0, d - height(), height());
    }
};

// A texture of colourful diagonal stripes.
QImage StripedTexture()
{
    QImage image(24, 24, QImage::Format_RGB32);
    // The sum x + y is constant along a diagonal, and dividing by 4 makes each stripe four steps
    // wide: sums 0 to 3 give blue, 4 to 7 red. The pattern repeats every 8 pixels, and 24 is a
    // multiple of 8, so copies laid side by side join without a seam.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x + y) / 4) % 2 ? qRgb(220, 30, 30) : qRgb(30, 60, 220));
    return image;
}

struct TShot {
    const char *name;
    std::function<void(TGradLabel &)> setUp;
};

void Save(const TShot &shot, const QString &folder)
{
    TFace face;
    auto *label = new TGradLabel(&face);
    // Leaves 5 to 8 pixels of the 320 x 70 face free on every side, so that painting can be
    // compared with bare stripes.
    label->setGeometry(8, 5, 305, 60);
    label->SetCaption(QStringLiteral("Tintora 2.0"));
    label->Font().SetHeight(-27);
    label->Font().SetColor(clYellow);
    shot.setUp(*label);
    gallery::SavePng(face.grab().toImage(), folder, QLatin1String(shot.name), zoom);
}

void SaveShots(const QString &folder)
{
    const TShot shots[] = {
        {"title_outline",
         [](TGradLabel &l) {
             l.SetBorderColor(clBlack);
             l.SetTxType(TyOutline);
         }},
        {"outline_olive_on_black",
         [](TGradLabel &l) {
             // Overrides the yellow that Save has set.
             l.Font().SetColor(clBlack);
             l.SetBorderColor(clOlive);
             l.SetTxType(TyOutline);
         }},
        {"gradient", [](TGradLabel &) {}},
        {"gradient_one_colour",
         [](TGradLabel &l) {
             // With the same colour at both ends the gradient should look like one flat colour.
             l.SetStarTColor(clNavy);
             l.SetEndColor(clNavy);
         }},
        {"gradient_shadow_3",
         [](TGradLabel &l) {
             l.SetShadow(true);
             l.SetShadowDeep(3);
         }},
        {"bitmap_empty_texture", [](TGradLabel &l) { l.SetTxType(TyBitmap); }},
        {"bitmap_texture_border",
         [](TGradLabel &l) {
             TBitmap texture;
             texture.Assign(StripedTexture());
             l.SetTexture(texture);
             l.SetBorder(true);
             l.SetBorderColor(clWhite);
             l.SetTxType(TyBitmap);
         }},
        {"outline_shadow_5",
         [](TGradLabel &l) {
             l.SetBorderColor(clBlack);
             l.SetTxType(TyOutline);
             l.SetShadow(true);
             l.SetShadowColor(clGray);
         }},
        {"ampersand_and_clipping",
         [](TGradLabel &l) {
             // The longer caption and the larger font must share the same 305 pixels of width,
             // which forces the clipping.
             l.SetCaption(QStringLiteral("Red & Green & Blue & more"));
             l.Font().SetHeight(-35);
         }},
    };
    for (const TShot &shot : shots)
        Save(shot, folder);
}

} // namespace

int main(int argc, char **argv)
{
    return gallery::Run(argc, argv, SaveShots);
}
