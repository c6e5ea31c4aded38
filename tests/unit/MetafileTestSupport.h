#pragma once

// Record bytes and playback shared by the tests of both metafile formats.

#include "platform/graphics/Canvas.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/pictures/metafile/Metafile.h"
#include "support/Pixels.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace metafiletest {

// Little-endian 16-bit words.
inline QByteArray Words(std::initializer_list<int> words)
{
    QByteArray bytes;
    for (int word : words)
        bytes.append(char(word & 0xFF)).append(char((word >> 8) & 0xFF));
    return bytes;
}

// Little-endian 32-bit integers.
inline QByteArray Ints(std::initializer_list<qint64> values)
{
    QByteArray bytes;
    for (qint64 v : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((quint64(v) >> shift) & 0xFF));
    return bytes;
}

// A colour reference: red, green, blue and a zero byte.
inline QByteArray Colour(platform::TColor c)
{
    return Ints({c & 0xFFFFFF});
}

// A 24-bit bottom-up bitmap: its header, and its rows.
struct TDib {
    QByteArray Header;
    QByteArray Rows;

    // Header and rows one after the other, as the 16-bit format keeps them.
    QByteArray Packed() const { return Header + Rows; }
};

// Rows are given top row first.
inline TDib Dib(const QList<QList<platform::TColor>> &rows)
{
    TDib dib;
    dib.Header = Ints({40, rows.first().size(), rows.size()}) + Words({1, 24}) + Ints({0, 0, 0, 0, 0, 0});
    for (qsizetype y = rows.size() - 1; y >= 0; --y) {
        QByteArray row;
        for (platform::TColor c : rows[y]) {
            row.append(char(platform::GetBValue(c)));
            row.append(char(platform::GetGValue(c)));
            row.append(char(platform::GetRValue(c)));
        }
        while (row.size() % 4)
            row.append('\0');
        dib.Rows += row;
    }
    return dib;
}

// A 1-bit bottom-up bitmap, rows given top row first ('#' a set bit), whose colour table
// is given as it stands in the file: four bytes a colour, or two a palette index.
inline TDib MonoDib(const QStringList &rows, const QByteArray &table)
{
    TDib dib;
    const qsizetype entries = 2;
    dib.Header = Ints({40, rows.first().size(), rows.size()}) + Words({1, 1}) + Ints({0, 0, 0, 0, entries, 0}) + table;
    for (qsizetype y = rows.size() - 1; y >= 0; --y) {
        QByteArray row((rows[y].size() + 31) / 32 * 4, '\0');
        for (qsizetype x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == u'#')
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        dib.Rows += row;
    }
    return dib;
}

// A colour table of black and white, so that set bits are white.
inline QByteArray BlackAndWhite()
{
    return Ints({0, 0xFFFFFF});
}

// A 32-bit bottom-up bitmap of premultiplied pixels, rows given top row first.
inline TDib AlphaDib(const QList<QList<QRgb>> &rows)
{
    TDib dib;
    dib.Header = Ints({40, rows.first().size(), rows.size()}) + Words({1, 32}) + Ints({0, 0, 0, 0, 0, 0});
    for (qsizetype y = rows.size() - 1; y >= 0; --y)
        for (QRgb p : rows[y])
            dib.Rows.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p))).append(char(qAlpha(p)));
    return dib;
}

constexpr platform::TColor clRed = platform::RGB(255, 0, 0);
constexpr platform::TColor clBlue = platform::RGB(0, 0, 255);
constexpr platform::TColor clLime = platform::RGB(0, 255, 0);
constexpr platform::TColor clCyan = platform::RGB(0, 255, 255);

// The letters of the pixel maps.
inline const QMap<QChar, platform::TColor> legend = {
    {u'.', platform::clWhite}, {u'r', clRed},  {u'b', clBlue},          {u'g', clLime},
    {u'y', platform::clYellow}, {u'c', clCyan}, {u'k', platform::clBlack}};

// The picture stretched over a white image of width x height.
inline QImage Render(const QByteArray &data, int width, int height)
{
    const platform::TMetafile metafile = platform::TMetafile::FromData(data);
    QImage image = testsupport::BlankImage(width, height);
    platform::TCanvas canvas(&image);
    metafile.StretchDraw(canvas, platform::Rect(0, 0, width, height));
    return image;
}

// The message that refuses the data, or an empty string when it loads.
inline QString LoadError(const QByteArray &data)
{
    try {
        platform::TMetafile::FromData(data);
    } catch (const platform::Error &error) {
        return error.Message();
    }
    return QString();
}

} // namespace metafiletest
