// Renders the multi-level bevel in its main states to PNG files in the folder given as the
// first argument, for a look by eye. Run with QT_QPA_PLATFORM=offscreen.

#include "controls/ktMBevel.h"
#include "tools/Gallery.h"

#include <QPainter>
#include <QWidget>
#include <functional>

using namespace controls;
using namespace platform;

namespace {

// A parent with a striped face, so that what the bevel leaves alone is easy to see.
class TStripedFace : public QWidget {
public:
    explicit TStripedFace(QSize size, TColor face) : face_(face) { resize(size); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(face_));
        painter.setPen(ToQColor(DarkerColor(face_)));
        // Each line falls to the left at 45 degrees, so d has to run past the width by the height
        // to reach the bottom right corner. On an 80 x 60 face the last line, d = 138, goes from
        // (138, 0) to (78, 60).
        for (int d = 0; d < width() + height(); d += 6)
            painter.drawLine(d, 0, d - height(), height());
    }

private:
    TColor face_;
};

// One picture: parentSize is the size of the whole image before zoom, geometry the bevel's place
// inside it, and name the file name without its extension.
struct TShot {
    const char *name;
    QSize parentSize;
    QRect geometry;
    int zoom;
    std::function<void(TktMultiBevel &)> setUp;
};

void Save(const TShot &shot, const QString &folder)
{
    TStripedFace face(shot.parentSize, clDefaultFace);
    // The face owns the bevel and deletes it when it goes out of scope. Every shot gets a new
    // pair, so no setting carries over from one shot to the next.
    auto *bevel = new TktMultiBevel(&face);
    bevel->setGeometry(shot.geometry);
    shot.setUp(*bevel);
    gallery::SavePng(face.grab().toImage(), folder, QLatin1String(shot.name), shot.zoom);
}

// Shared settings of the one-sided shapes. The inner bevel is not touched and keeps the value the
// control starts with.
void Bar(TktMultiBevel &bevel, TBevelShape shape, TBevelStyle style)
{
    bevel.SetShape(shape);
    bevel.SetBevelOuter(style);
    bevel.SetBevelWidth(3);
    bevel.SetBorderWidth(4);
    bevel.SetColor(clMaroon);
}

void SaveShots(const QString &folder)
{
    const TShot shots[] = {
        {"window_frame", {723, 585}, {20, 12, 683, 561}, 1,
         [](TktMultiBevel &b) {
             // The outer bevel is not set here, so the control's own initial style applies. The
             // geometry leaves the stripes visible for 20 pixels at the sides and 12 above and
             // below.
             b.SetBevelInner(bstRaised);
             b.SetBevelWidth(7);
             b.SetBorderWidth(3);
             b.SetColor(clDefaultFace);
         }},
        {"window_frame_silver", {723, 585}, {20, 12, 683, 561}, 1,
         [](TktMultiBevel &b) {
             b.SetBevelInner(bstRaised);
             b.SetBevelWidth(7);
             b.SetBorderWidth(3);
             b.SetColor(clSilver);
         }},
        {"picture_frame_defaults", {571, 281}, {20, 20, 531, 241}, 1,
         [](TktMultiBevel &b) {
             b.SetBevelInner(bstLowered);
             b.SetBevelOuter(bstRaised);
             b.SetBevelWidth(3);
             b.SetBorderWidth(2);
         }},
        {"rect_transparent_band", {80, 60}, {10, 10, 60, 40}, 4,
         [](TktMultiBevel &b) {
             b.SetBevelInner(bstRaised);
             b.SetBevelWidth(3);
             b.SetBorderWidth(5);
             // Navy stands out from the striped face, so the picture shows at once whether the
             // band was filled.
             b.SetColor(clNavy);
             b.SetTransparent(true);
         }},
        {"rect_no_outer_bevel", {80, 60}, {10, 10, 60, 40}, 4,
         [](TktMultiBevel &b) {
             b.SetBevelOuter(bstNone);
             b.SetBevelInner(bstRaised);
             b.SetBevelWidth(3);
             b.SetBorderWidth(4);
             b.SetColor(clGreen);
         }},
        {"rect_smaller_than_bevels", {30, 30}, {10, 10, 5, 12}, 8,
         [](TktMultiBevel &b) {
             b.SetBevelInner(bstRaised);
             // A bevel 3 wide on both sides takes 6 pixels, more than the 5 this control is wide,
             // so opposite edges have to meet.
             b.SetBevelWidth(3);
             b.SetBorderWidth(1);
             b.SetColor(clNavy);
         }},
        {"bar_top_raised", {80, 60}, {10, 10, 60, 40}, 4, [](TktMultiBevel &b) { Bar(b, bspTopLine, bstRaised); }},
        {"bar_left_lowered", {80, 60}, {10, 10, 60, 40}, 4, [](TktMultiBevel &b) { Bar(b, bspLeftLine, bstLowered); }},
        {"bar_bottom_raised", {80, 60}, {10, 10, 60, 40}, 4,
         [](TktMultiBevel &b) { Bar(b, bspBottomLine, bstRaised); }},
        {"bar_right_lowered", {80, 60}, {10, 10, 60, 40}, 4,
         [](TktMultiBevel &b) { Bar(b, bspRightLine, bstLowered); }},
        {"bar_top_line_only", {80, 60}, {10, 10, 60, 40}, 4,
         [](TktMultiBevel &b) {
             Bar(b, bspTopLine, bstNone);
             // Must follow Bar, which sets the border width to 4.
             b.SetBorderWidth(0);
         }},
    };
    for (const TShot &shot : shots)
        Save(shot, folder);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a folder argument Run returns 2 before SaveShots is called, so no widget is made.
    return gallery::Run(argc, argv, SaveShots);
}
