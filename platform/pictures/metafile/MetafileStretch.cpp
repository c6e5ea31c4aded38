/*
 * Shrinks a bitmap by cutting the source into a grid of blocks, one for each output pixel, and
 * folding each block into one colour. ShrinkBitmap walks the output, Block finds the source range
 * of a row or column, and Combine merges the pixels by the mode.
 */
#include "platform/pictures/metafile/MetafileStretch.h"

#include <array>

namespace platform {

namespace {

// The source pixels [first, last) that output pixel `index` of `count` covers.
std::pair<int, int> Block(int index, int count, int sourceCount)
{
    // The blocks meet without gaps: 10 source pixels on 4 give [0, 2), [2, 5), [5, 7) and [7, 10).
    // The 64-bit product cannot overflow.
    const int first = int(qint64(index) * sourceCount / count);
    const int last = int(qint64(index + 1) * sourceCount / count);
    return {first, std::max(last, first + 1)};
}

QRgb Combine(const QImage &image, std::pair<int, int> columns, std::pair<int, int> rows, TStretchMode mode)
{
    // The start value leaves the first pixel unchanged: all ones for and, zero for or.
    QRgb bits = mode == smBlackOnWhite ? 0xFFFFFFFFu : 0u;
    std::array<quint64, 4> sums{};
    for (int y = rows.first; y < rows.second; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = columns.first; x < columns.second; ++x) {
            const QRgb p = line[x];
            bits = mode == smBlackOnWhite ? bits & p : bits | p;
            sums[0] += quint64(qRed(p));
            sums[1] += quint64(qGreen(p));
            sums[2] += quint64(qBlue(p));
            sums[3] += quint64(qAlpha(p));
        }
    }
    switch (mode) {
    case smBlackOnWhite:
    case smWhiteOnBlack:
        return bits;
    case smHalftone: {
        const quint64 n = quint64(rows.second - rows.first) * quint64(columns.second - columns.first);
        // Adding half of n rounds to nearest: a sum of 7 over 4 pixels gives 9 / 4 = 2.
        const auto mean = [n](quint64 sum) { return int((sum + n / 2) / n); };
        return qRgba(mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3]));
    }
    case smColorOnColor:
        break;
    }
    return image.pixel(columns.first, rows.first);
}

} // namespace

QImage ShrinkBitmap(const QImage &image, QSize size, TStretchMode mode)
{
    // Combine reads the scan lines as QRgb, which needs 32-bit pixels.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    size = size.boundedTo(source.size()).expandedTo(QSize(1, 1));
    QImage result(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto rows = Block(y, size.height(), source.height());
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = Combine(source, Block(x, size.width(), source.width()), rows, mode);
    }
    return result;
}

} // namespace platform
