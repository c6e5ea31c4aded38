/*
 * Paints, reads and compares pixels for tests. The comparing functions fetch every pixel through
 * PixelAt and match colours exactly, without tolerance, so a blended edge pixel counts as a
 * different colour. CompareAsciiMap and CountColour pass the colours they are given through
 * ColorToRGB first; InkBounds and CountEnclosed compare them as they come.
 */
#include "support/Pixels.h"

#include <QDir>
#include <QPainter>
#include <QWidget>
#include <vector>

namespace testsupport {

using platform::TColor;

QImage BlankImage(int width, int height, TColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(platform::ToQColor(fill));
    return image;
}

QImage RenderWidget(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TColor PixelAt(const QImage &image, int x, int y)
{
    return platform::FromQColor(QColor(image.pixel(x, y)));
}

QString CompareAsciiMap(const QImage &image, QPoint origin, const QStringList &rows,
                        const QMap<QChar, TColor> &legend)
{
    QStringList problems;
    QStringList actualRows;
    for (int row = 0; row < rows.size(); ++row) {
        QString actualRow;
        for (int col = 0; col < rows[row].size(); ++col) {
            const QPoint p = origin + QPoint(col, row);
            // A position outside the image is a problem even where the map would accept any
            // colour, and it shows as '!' in the actual map.
            if (!image.rect().contains(p)) {
                actualRow += u'!';
                problems << QStringLiteral("(%1,%2) lies outside the image").arg(p.x()).arg(p.y());
                continue;
            }
            const TColor actual = PixelAt(image, p.x(), p.y());
            const QChar wanted = rows[row][col];
            QChar shown = u'.';
            // The map shows the first legend key, in key order, whose colour matches; '.' stands
            // for a colour that the legend does not have.
            for (auto it = legend.cbegin(); it != legend.cend(); ++it)
                if (platform::ColorToRGB(it.value()) == actual) {
                    shown = it.key();
                    break;
                }
            actualRow += shown;
            if (!legend.contains(wanted))
                continue;
            // Colour differences are listed only while there are fewer than eight problems, but
            // the loop goes on so that the actual map is complete.
            if (platform::ColorToRGB(legend.value(wanted)) != actual && problems.size() < 8)
                problems << QStringLiteral("(%1,%2): wanted '%3' #%4, got #%5")
                                .arg(p.x()).arg(p.y()).arg(wanted)
                                .arg(platform::ColorToRGB(legend.value(wanted)), 6, 16, QChar(u'0'))
                                .arg(actual, 6, 16, QChar(u'0'));
        }
        actualRows << actualRow;
    }
    if (problems.isEmpty())
        return {};
    return problems.join(u'\n') + QStringLiteral("\nactual map:\n") + actualRows.join(u'\n');
}

int CountColour(const QImage &image, TColor colour, QRect area)
{
    // A rectangle of zero width and zero height is null wherever it lies, so it too selects the
    // whole image.
    if (area.isNull())
        area = image.rect();
    // Clipping keeps the reads inside the image; an area wholly outside becomes empty and counts
    // 0.
    area &= image.rect();
    const TColor wanted = platform::ColorToRGB(colour);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += PixelAt(image, x, y) == wanted;
    return count;
}

QRect InkBounds(const QImage &image, TColor background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Floods inwards from the border through pixels of the colour, then counts those the flood missed.
// In a white 5 by 5 image with a black ring of eight pixels around the centre, the 16 border
// pixels are reached and the centre is not, so the result is 1.
int CountEnclosed(const QImage &image, TColor colour)
{
    const int w = image.width();
    const int h = image.height();
    // Held as char because visit binds a char reference to an element, which a vector of bool
    // would not allow.
    std::vector<char> reached(std::size_t(w) * std::size_t(h), 0);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        char &seen = reached[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (seen || PixelAt(image, x, y) != colour)
            return;
        // Marked when queued, not when taken out, so a pixel enters the list at most once.
        seen = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    // An explicit list replaces recursion, so a large area cannot exhaust the call stack.
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!reached[std::size_t(y) * std::size_t(w) + std::size_t(x)] && PixelAt(image, x, y) == colour)
                ++enclosed;
    return enclosed;
}

QString SaveForInspection(const QImage &image, const QString &name)
{
    // The variable chooses the folder; without it the system's temporary folder is used.
    const QString folder = qEnvironmentVariable("TINTORA_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

} // namespace testsupport
