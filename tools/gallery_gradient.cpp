// Renders the 26 gradient patterns of the shape control, red to blue, to PNG grids in the
// folder given as the first argument, for a look by eye. Run with QT_QPA_PLATFORM=offscreen.

#include "controls/jvGradient.h"
#include "platform/graphics/Canvas.h"
#include "tools/Gallery.h"

#include <QImage>
#include <QPainter>
#include <array>

using namespace controls;
using namespace platform;

namespace {

constexpr std::array<const char *, jvFillDirectionCount> patternNames{
    "jgdUp",      "jgdDown",   "jgdLeft",     "jgdRight",   "jgdRectOut", "jgdRectIn",      "jgdHorizCenter",
    "jgdVertCenter", "jgdCircOut", "jgdCircIn", "jgdNWSE",    "jgdNESW",    "jgdSENW",        "jgdSWNE",
    "jgdUright",  "jgdULeft",  "jgdUUp",      "jgdUDown",   "jgdRCMix",   "jgdRCModulo",    "jgdQuatro",
    "jgdDuo",     "jgdLNE",    "jgdLNW",      "jgdUpDown",  "jgdLeftRight",
};

constexpr int gap = 6;
constexpr int captionHeight = 16;
// A grey that no red-to-blue band has, so that what a pattern leaves alone shows.
constexpr TColor untouched = RGB(200, 200, 200);

QImage Pattern(TjvFillDirection direction, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(untouched));
    TCanvas canvas(&image);
    PaintGradient(canvas, RGB(255, 0, 0), RGB(0, 0, 255), direction, size.width(), size.height());
    return image;
}

void SaveGrid(const QString &folder, const QString &name, QSize cell, int columns)
{
    const int rows = (jvFillDirectionCount + columns - 1) / columns;
    QImage grid(columns * (cell.width() + gap) + gap, rows * (cell.height() + captionHeight + gap) + gap,
                QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    for (int d = 0; d < jvFillDirectionCount; ++d) {
        const int x = gap + (d % columns) * (cell.width() + gap);
        const int y = gap + (d / columns) * (cell.height() + captionHeight + gap);
        painter.drawText(QRect(x, y, cell.width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(patternNames[std::size_t(d)]));
        painter.drawImage(x, y + captionHeight, Pattern(TjvFillDirection(d), cell));
    }
    painter.end();
    gallery::SavePng(grid, folder, name);
}

void SaveGrids(const QString &folder)
{
    SaveGrid(folder, QStringLiteral("gradients_160x100"), QSize(160, 100), 6);
    // The size of the window's shape control.
    SaveGrid(folder, QStringLiteral("gradients_285x33"), QSize(285, 33), 3);
}

} // namespace

int main(int argc, char **argv)
{
    return gallery::Run(argc, argv, SaveGrids);
}
