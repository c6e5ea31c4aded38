#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/core/Color.h"

class QWidget;

namespace testsupport {

// A blank RGB32 image filled with one colour, the usual canvas for pixel tests.
QImage BlankImage(int width, int height, platform::TColor fill = platform::clWhite);

// The widget painted off-screen at its own size, as RGB32.
QImage RenderWidget(QWidget &widget);

platform::TColor PixelAt(const QImage &image, int x, int y);

// Compares a region of the image with an ASCII map: each character of `rows` is looked up
// in `legend` ('?' or a character not in the legend matches anything). Returns an empty
// string on a match, else a description of the first differences and the actual map.
QString CompareAsciiMap(const QImage &image, QPoint origin, const QStringList &rows,
                        const QMap<QChar, platform::TColor> &legend);

// Pixels of `image` with exactly `colour`, counted inside `area` (whole image when null).
int CountColour(const QImage &image, platform::TColor colour, QRect area = QRect());

// The smallest rectangle around every pixel that differs from `background`; null when there
// is none.
QRect InkBounds(const QImage &image, platform::TColor background = platform::clWhite);

// Pixels of exactly `colour` that cannot reach the image's border through pixels of that
// colour (four-neighbour steps): the pinholes of an outline drawn over that colour.
int CountEnclosed(const QImage &image, platform::TColor colour);

// Writes the image under the test output folder, for a look after a failure.
QString SaveForInspection(const QImage &image, const QString &name);

} // namespace testsupport

#define TINTORA_COMPARE_MAP(image, origin, rows, legend)                                    \
    do {                                                                                   \
        const QString tintoraMapDiff = testsupport::CompareAsciiMap(image, origin, rows, legend); \
        QVERIFY2(tintoraMapDiff.isEmpty(), qPrintable(tintoraMapDiff));                     \
    } while (false)
