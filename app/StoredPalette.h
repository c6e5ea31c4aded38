#pragma once

#include "platform/system/Palette.h"

#include <QByteArray>
#include <QList>

// The stored colours as a palette and back. An entry's colour is its three 3-digit fields read
// as a recall reads them, each held to 0..255 as the bars hold it; its name is the label
// after the space. Entries whose fields are no numbers are no colours and stay out.
struct TStoredPalette {
    platform::TPalette Palette;
    int LeftOut = 0;
};
TStoredPalette PaletteOfStoredEntries(const QList<QByteArray> &entries);

// A channel as a stored entry and the channel boxes write it: three digits, "007".
QString ChannelText(int channel);

// "RRRGGGBBB label": the entry that "&Add to List" would store for the colour with the name as
// its label. A label holds no line end and no NUL in the list file, so those become blanks.
QByteArray StoredEntryOf(const platform::TPaletteEntry &entry);
