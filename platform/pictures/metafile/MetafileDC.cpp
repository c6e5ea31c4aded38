/*
 * Keeps the drawing state that metafile records change. The setters turn numbers from the file
 * into fields, and PageTransform combines the mapping mode with the origins and extents. SetExtent
 * and ScaleExtent refuse zero terms because PageTransform divides by the window extent.
 */
#include "platform/pictures/metafile/MetafileDC.h"

#include "platform/graphics/Region.h"

#include <cmath>

namespace platform {

namespace {

// Millimetres per logical unit of the fixed modes, indexed from mmLoMetric.
constexpr double kFixedUnitMillimetres[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};

constexpr quint32 DIB_PAL_COLORS = 1;

} // namespace

// The pointer leads into this state's own palette: it must not outlive the state, and a later
// Select changes the colours it shows.
const QList<QColor> *TMetafileDC::IndexColours(quint32 usage) const
{
    return usage == DIB_PAL_COLORS ? &Palette.Colors : nullptr;
}

QTransform TMetafileDC::PageTransform(QSizeF devicePerMillimetre) const
{
    double scaleX = 1;
    double scaleY = 1;
    if (MapMode >= mmLoMetric && MapMode <= mmTwips) {
        // The table follows the order of the enumeration, so mmLoMetric reads entry 0 and mmTwips
        // entry 4.
        const double unit = kFixedUnitMillimetres[MapMode - mmLoMetric];
        scaleX = unit * devicePerMillimetre.width();
        scaleY = -unit * devicePerMillimetre.height();  // these modes count y upwards
    } else if (MapMode == mmIsotropic || MapMode == mmAnisotropic) {
        scaleX = ViewportExt.width() / WindowExt.width();
        scaleY = ViewportExt.height() / WindowExt.height();
        if (MapMode == mmIsotropic) {
            // The larger scale shrinks to the smaller one so that units stay square.
            const double common = std::min(std::abs(scaleX), std::abs(scaleY));
            // The sign is put back after the sizes are made equal, so a mirrored axis stays
            // mirrored: scales of 2 and -3 become 2 and -2.
            scaleX = std::copysign(common, scaleX);
            scaleY = std::copysign(common, scaleY);
        }
    }
    // The window origin lands on the viewport origin. With origins 100 and 10 and a scale of 2 the
    // offset is 10 - 200 = -190, and 100 maps to 200 - 190 = 10.
    return QTransform(scaleX, 0, 0, scaleY, ViewportOrg.x() - WindowOrg.x() * scaleX,
                      ViewportOrg.y() - WindowOrg.y() * scaleY);
}

void TMetafileDC::Select(const TMetafileObject &object)
{
    if (const auto *pen = std::get_if<TMetafilePen>(&object))
        Pen = *pen;
    else if (const auto *brush = std::get_if<TMetafileBrush>(&object))
        Brush = *brush;
    else if (const auto *font = std::get_if<TMetafileFont>(&object))
        Font = *font;
    else if (const auto *palette = std::get_if<TMetafilePalette>(&object))
        Palette = *palette;
}

void TMetafileDC::SetBkMode(quint32 mode)
{
    OpaqueBackground = mode == bkOpaque;
}

void TMetafileDC::SetPolyFillMode(quint32 mode)
{
    WindingFill = mode == pfWinding;
}

void TMetafileDC::SetStretchBltMode(quint32 mode)
{
    if (mode >= smBlackOnWhite && mode <= smHalftone)
        StretchMode = TStretchMode(mode);
}

void SetExtent(QSizeF &extent, QPointF value)
{
    if (value.x() != 0 && value.y() != 0)
        extent = QSizeF(value.x(), value.y());
}

void ScaleExtent(QSizeF &extent, double xNum, double xDenom, double yNum, double yDenom)
{
    if (xNum != 0 && yNum != 0 && xDenom != 0 && yDenom != 0)
        extent = QSizeF(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
}

} // namespace platform
