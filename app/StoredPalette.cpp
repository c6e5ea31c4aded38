/*
 * Converts stored list lines to palette entries and back by fixed character positions: nine
 * digits, a blank, then the label, which is why the writer pads each channel to three digits.
 */
#include "app/StoredPalette.h"

#include "platform/core/AnsiText.h"
#include "platform/core/IntConv.h"

#include <algorithm>
#include <optional>

using namespace platform;

namespace {

std::optional<int> Channel(const QString &field)
{
    const std::optional<int> value = TryStrToInt(field);
    // A number out of range still counts: 999 becomes 255.
    return value ? std::optional<int>(std::clamp(*value, 0, 255)) : std::nullopt;
}

} // namespace

TStoredPalette PaletteOfStoredEntries(const QList<QByteArray> &entries)
{
    TStoredPalette result;
    for (const QByteArray &bytes : entries) {
        const QString entry = AnsiToString(bytes);
        const std::optional<int> r = Channel(entry.mid(0, 3)), g = Channel(entry.mid(3, 3)), b = Channel(entry.mid(6, 3));
        if (!r || !g || !b) {
            ++result.LeftOut;
            continue;
        }
        // The name starts past the nine digits and the blank: "255128000 AMBER" gives RGB(255,
        // 128, 0) and "AMBER", and a bare nine-digit entry gets an empty name.
        result.Palette.push_back({RGB(*r, *g, *b), entry.mid(10)});
    }
    return result;
}

QString ChannelText(int channel) { return QStringLiteral("%1").arg(channel, 3, 10, QChar(u'0')); }

QByteArray StoredEntryOf(const TPaletteEntry &entry)
{
    const TColor c = ColorToRGB(entry.Color);
    QString label = entry.Name;
    for (QChar &character : label)
        if (character == u'\r' || character == u'\n' || character == QChar(0))
            character = u' ';
    return StringToAnsi(ChannelText(GetRValue(c)) + ChannelText(GetGValue(c)) + ChannelText(GetBValue(c)) + u' '
                        + label);
}
