/*
 * Builds the regions and pixel rectangles used for clipping, in whole target pixels and with no
 * state kept between calls.
 */
#include "platform/pictures/metafile/MetafileRegion.h"

#include <cmath>

namespace platform {

namespace {

constexpr int kUnclippedExtent = 1 << 22;

} // namespace

QRegion UnclippedRegion()
{
    return QRegion(-kUnclippedExtent, -kUnclippedExtent, 2 * kUnclippedExtent, 2 * kUnclippedExtent);
}

QRect PixelRect(const QRectF &r)
{
    // QRect's second corner is the last pixel inside, hence the minus one: edges 2.4 and 5.6 round
    // to 2 and 6 and give pixels 2 to 5.
    return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                 QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
}

QRegion UniteAll(std::vector<QRegion> parts)
{
    if (parts.empty())
        return {};
    while (parts.size() > 1) {
        std::vector<QRegion> next;
        next.reserve(parts.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            next.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2)
            next.push_back(parts.back());
        parts.swap(next);
    }
    return parts.front();
}

} // namespace platform
