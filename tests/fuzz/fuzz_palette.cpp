// The palette import: the fuzzer's bytes are a palette file that another program wrote, or a
// damaged one. Reading either fails with the platform's error or gives plain colours; a
// colour given as numbers is taken only when they are whole channel values; and what was read
// goes out again as JSON and as a GIMP palette and reads back the same (the GIMP format keeps
// a name on one line, without blanks around it).
#include "platform/core/ColorText.h"
#include "platform/core/Error.h"
#include "platform/system/Palette.h"

#include "FuzzCheck.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

// A JSON colour whose text is unreadable is read from its "rgb" numbers: three whole numbers
// from 0 to 255, the channels in order. (An entry with readable text is checked by its text.)
void CheckNumberColours(const QByteArray &bytes, const platform::TPalette &palette)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        return; // a GIMP palette
    const QJsonArray colours = document.isArray() ? document.array()
                               : document.object().value(u"colors").isArray()
                                   ? document.object().value(u"colors").toArray()
                                   : document.object().value(u"colours").toArray();
    Check(std::size_t(colours.size()) == palette.size());
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const QJsonObject object = colours[i].toObject();
        const QJsonValue text = colours[i].isString() ? colours[i]
                                : object.contains(u"hex")   ? object.value(u"hex")
                                                            : object.value(u"color");
        if (platform::ReadColorText(text.toString()).Color)
            continue;
        const QJsonArray rgb = object.value(u"rgb").toArray();
        Check(rgb.size() == 3);
        const platform::TColor colour = palette[std::size_t(i)].Color;
        const int channels[3] = {platform::GetRValue(colour), platform::GetGValue(colour), platform::GetBValue(colour)};
        for (int c = 0; c < 3; ++c)
            Check(rgb[c].isDouble() && rgb[c].toDouble() == channels[c]);
    }
}

// The toolkit's JSON reader drops a U+FEFF (an invisible mark) that begins a text as written,
// in some texts and not in others; the names are compared without it.
bool SameAfterJson(platform::TPalette read, platform::TPalette written)
{
    for (platform::TPalette *palette : {&read, &written})
        for (platform::TPaletteEntry &entry : *palette)
            if (entry.Name.startsWith(QChar(0xFEFF)))
                entry.Name.remove(0, 1);
    return read == written;
}

platform::TPalette AsGimpKeepsIt(platform::TPalette palette)
{
    for (platform::TPaletteEntry &entry : palette) {
        entry.Name = entry.Name.simplified();
        if (entry.Name == u"Untitled")
            entry.Name.clear();
    }
    return palette;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::TPalette palette;
    try {
        palette = platform::ReadPalette(bytes);
    } catch (const platform::Error &error) {
        // The reason quotes the start of a damaged line, never half a character.
        Check(!error.Message().isEmpty() && QStringView(error.Message()).isValidUtf16());
        return 0;
    }
    for (const platform::TPaletteEntry &entry : palette)
        Check(entry.Color >= 0 && entry.Color <= 0xFFFFFF);
    CheckNumberColours(bytes, palette);

    const QString title = QStringLiteral("Fuzzed");
    Check(SameAfterJson(platform::ReadPalette(platform::JsonPaletteText(palette, title)), palette));
    Check(platform::ReadPalette(platform::GimpPaletteText(palette, title)) == AsGimpKeepsIt(palette));
    return 0;
}
