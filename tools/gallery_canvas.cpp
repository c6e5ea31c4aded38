// Renders the canvas's figures cut from an ellipse and its styled pens to PNG files in the
// folder given as the first argument, for a look by eye: pie, chord and arc at several
// turns and pen widths, and every dashed style on every figure (a whole pie last) at widths
// 1 and 2.
// Run with QT_QPA_PLATFORM=offscreen.

#include "platform/graphics/Canvas.h"

#include "tools/Gallery.h"

#include <QImage>
#include <array>

using namespace platform;

namespace {

constexpr int cell = 72;
constexpr TColor face = RGB(236, 236, 236);
constexpr TColor fill = RGB(255, 214, 102);

// Radial points on a 64 x 48 box from 3 o'clock to 12, 9, 6 o'clock, to just short of 3 and,
// further out on the start's own ray, the whole turn.
constexpr std::array<TPoint, 5> turnEnds{TPoint(36, 0), TPoint(0, 28), TPoint(36, 60), TPoint(70, 32),
                                         TPoint(100, 30)};

void CutFigures(const QString &folder)
{
    QImage image(cell * 3 * int(turnEnds.size()) + 8, cell * 3 + 8, QImage::Format_RGB32);
    image.fill(ToQColor(face));
    TCanvas canvas(&image);
    canvas.Brush().SetColor(fill);
    const std::array<int, 3> pens{1, 2, 4};
    for (std::size_t turn = 0; turn < turnEnds.size(); ++turn)
        for (int figure = 0; figure < 3; ++figure)
            for (std::size_t pen = 0; pen < pens.size(); ++pen) {
                const int x = 8 + (int(turn) * 3 + figure) * cell;
                const int y = 8 + int(pen) * cell;
                canvas.Pen().SetWidth(pens[pen]);
                const TPoint end = turnEnds[turn] + TPoint(x, y);
                const TRect box = Rect(x + 2, y + 6, x + 66, y + 54);
                const TPoint start(x + 80, y + 30);
                if (figure == 0)
                    canvas.Pie(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
                else if (figure == 1)
                    canvas.Chord(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
                else
                    canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
            }
    gallery::SavePng(image, folder, QStringLiteral("canvas_pie_chord_arc"), 2);
}

void StyledPens(const QString &folder)
{
    const std::array styles{psDash, psDot, psDashDot, psDashDotDot};
    constexpr int figures = 7;
    QImage image(cell * figures + 8, cell * int(styles.size()) * 2 + 8, QImage::Format_RGB32);
    image.fill(ToQColor(face));
    TCanvas canvas(&image);
    canvas.Brush().SetColor(fill);
    for (std::size_t style = 0; style < styles.size(); ++style)
        for (int width = 1; width <= 2; ++width)
            for (int figure = 0; figure < figures; ++figure) {
                const int x = 8 + figure * cell;
                const int y = 8 + (int(style) * 2 + width - 1) * cell;
                canvas.Pen().SetStyle(styles[style]);
                canvas.Pen().SetWidth(width);
                const TRect box = Rect(x + 2, y + 6, x + 66, y + 54);
                switch (figure) {
                case 0:
                    canvas.Rectangle(box);
                    break;
                case 1:
                    canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, 24, 20);
                    break;
                case 2:
                    canvas.Ellipse(box);
                    break;
                case 3:
                    canvas.Pie(box.Left, box.Top, box.Right, box.Bottom, x + 80, y + 30, x + 2, y + 6);
                    break;
                case 4:
                    canvas.Chord(box.Left, box.Top, box.Right, box.Bottom, x + 80, y + 30, x + 2, y + 6);
                    break;
                case 5:
                    canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, x + 80, y + 30, x + 2, y + 6);
                    break;
                default: // the whole turn, with its one radial
                    canvas.Pie(box.Left, box.Top, box.Right, box.Bottom, x + 80, y + 30, x + 90, y + 30);
                    break;
                }
            }
    gallery::SavePng(image, folder, QStringLiteral("canvas_styled_pens"), 2);
}

} // namespace

int main(int argc, char **argv)
{
    return gallery::Run(argc, argv, [](const QString &folder) {
        CutFigures(folder);
        StyledPens(folder);
    });
}
