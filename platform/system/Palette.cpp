/*
 * Turns palettes into GIMP, CSS or JSON text and reads the GIMP and JSON forms back. PaletteText
 * picks the writer from a table indexed by the format, which also supplies the names, suffixes and
 * dialog filters. ReadPalette chooses a reader by the first bytes. Both readers raise Error at the
 * first entry they cannot read, so a caller gets a whole palette or none.
 */
#include "platform/system/Palette.h"

#include "platform/core/ColorModels.h"
#include "platform/core/ColorText.h"
#include "platform/core/Error.h"
#include "platform/core/TextExcerpt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

const QByteArray gimpMagic = QByteArrayLiteral("GIMP Palette");

// "DARK RED" -> "dark-red", "Crème" -> "creme"; a name with nothing usable becomes "colour-N".
QString CssName(const QString &name, int index)
{
    QString slug;
    // Decomposition splits "è" into "e" and a combining accent, so the letter survives when the
    // accent is dropped. A run of other ASCII characters gives one hyphen, and none at the front.
    for (const QChar c : name.normalized(QString::NormalizationForm_KD).toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        else if (c.unicode() < 0x80 && !slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
        // Accents left over from the decomposition and other letters are dropped.
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    // A slug that starts with a digit gets the prefix too: "2nd Blue" at index 3 becomes
    // "colour-3-2nd-blue".
    if (slug.isEmpty() || slug.front().isDigit())
        slug = QStringLiteral("colour-%1").arg(index) + (slug.isEmpty() ? QString() : u'-' + slug);
    return slug;
}

// The caller has already recognised the first line, so the loop starts at the second.
TPalette ReadGimp(const QByteArray &bytes)
{
    // With at most three digits a channel, toInt cannot overflow and only the limit of 255 is left
    // to check.
    static const QRegularExpression colourLine(QStringLiteral("^\\s*(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d{1,3})(?:\\s+(.*))?$"));
    static const QRegularExpression header(QStringLiteral("^(Name|Columns):"));
    TPalette palette;
    // CR LF comes first among the alternatives, so that it counts as one line end and the line
    // number in the error stays right.
    const QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || header.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = colourLine.match(line);
        const int r = match.captured(1).toInt(), g = match.captured(2).toInt(), b = match.captured(3).toInt();
        // Without a match the captures are empty and the channels 0, so the match itself must be
        // tested too. "256 0 0" matches but fails the limit.
        if (!match.hasMatch() || std::max({r, g, b}) > 255)
            throw Error(QStringLiteral("Line %1 of the palette is not a colour: %2").arg(i + 1).arg(TextExcerpt(line, 40)));
        QString name = match.captured(4).trimmed();
        // The name GIMP gives a colour that has none.
        if (name == u"Untitled")
            name.clear();
        palette.push_back({RGB(r, g, b), name});
    }
    return palette;
}

// "rgb": [r, g, b], three whole numbers from 0 to 255. (A number in JSON may be a fraction or
// far out of an int's range: neither is a channel.)
std::optional<TColor> RgbNumbers(const QJsonValue &value)
{
    const QJsonArray rgb = value.toArray();
    if (rgb.size() != 3)
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Anything but a number becomes -1 and is refused with the negatives; 127.5 differs from
        // its floor, 127.
        const double number = rgb[i].toDouble(-1);
        if (number < 0 || number > 255 || number != std::floor(number))
            return std::nullopt;
        channels[i] = int(number);
    }
    return RGB(channels[0], channels[1], channels[2]);
}

// Takes a bare string or an object. In an object "hex" hides "color", even when it cannot be read;
// "rgb" is tried only when the text gave no colour.
TColor JsonColour(const QJsonValue &value, qsizetype index)
{
    const QJsonObject object = value.toObject();
    const QString text = value.isString() ? value.toString()
                         : object.contains(u"hex") ? object.value(u"hex").toString()
                                                   : object.value(u"color").toString();
    std::optional<TColor> colour = ReadColorText(text).Color;
    if (!colour)
        colour = RgbNumbers(object.value(u"rgb"));
    if (!colour)
        throw Error(QStringLiteral("Colour %1 of the palette has no colour that can be read").arg(index + 1));
    return *colour;
}

// In an object "colors" is tried before "colours", and a value that is not an array is passed
// over. An empty array is accepted and gives an empty palette.
QJsonArray ColourList(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array();
    const QJsonObject root = document.object();
    for (const char *key : {"colors", "colours"})
        if (root.value(QLatin1String(key)).isArray())
            return root.value(QLatin1String(key)).toArray();
    throw Error(QStringLiteral("The file is JSON but holds no list of colours"));
}

TPalette ReadJson(const QJsonDocument &document)
{
    const QJsonArray colours = ColourList(document);
    TPalette palette;
    // A bare string converts to an empty object, so its entry has no name.
    for (qsizetype i = 0; i < colours.size(); ++i)
        palette.push_back({JsonColour(colours[i], i), colours[i].toObject().value(u"name").toString()});
    return palette;
}

} // namespace

QByteArray GimpPaletteText(const TPalette &palette, const QString &title)
{
    QByteArray text = gimpMagic + "\nName: " + title.toUtf8() + "\nColumns: 0\n#\n";
    for (const TPaletteEntry &entry : palette) {
        const TColor c = ColorToRGB(entry.Color);
        // A name cannot hold a line end: it would start a line of its own.
        const QString name = entry.Name.simplified();
        text += QStringLiteral("%1 %2 %3").arg(GetRValue(c), 3).arg(GetGValue(c), 3).arg(GetBValue(c), 3).toUtf8();
        // A colour without a name ends after the blue channel, which ReadGimp reads back as an
        // empty name.
        text += name.isEmpty() ? QByteArray("\n") : '\t' + name.toUtf8() + '\n';
    }
    return text;
}

QByteArray CssPaletteText(const TPalette &palette)
{
    QByteArray text = ":root {\n";
    QSet<QString> taken;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const QString base = CssName(palette[i].Name, int(i + 1));
        QString name = base;
        // Of two properties with one name only the later would hold, so repeats are numbered from
        // 2: "Red", "Red", "Red 2" give red, red-2 and red-2-2.
        for (int n = 2; taken.contains(name); ++n)
            name = base + u'-' + QString::number(n);
        taken.insert(name);
        text += "  --" + name.toUtf8() + ": " + HexText(palette[i].Color).toLower().toUtf8() + ";\n";
    }
    return text + "}\n";
}

QByteArray JsonPaletteText(const TPalette &palette, const QString &title)
{
    QJsonArray colours;
    for (const TPaletteEntry &entry : palette) {
        const TColor c = ColorToRGB(entry.Color);
        // JsonColour reads "hex" before "rgb". The name keeps its line ends, which JSON escapes.
        colours.append(QJsonObject{{QStringLiteral("name"), entry.Name},
                                   {QStringLiteral("hex"), HexText(c)},
                                   {QStringLiteral("rgb"), QJsonArray{GetRValue(c), GetGValue(c), GetBValue(c)}}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("name"), title}, {QStringLiteral("colors"), colours}}).toJson(QJsonDocument::Indented);
}

namespace {

// Each format's name, file suffix and writer, one row a format in the order of its enumerators.
struct TPaletteFormatRow {
    const char *Name;
    const char *Suffix;
    QByteArray (*Write)(const TPalette &palette, const QString &title);
};

// RowOf indexes this by the enumerator's value, so a new format needs its row at the same
// position; a row left out would hold null pointers.
const std::array<TPaletteFormatRow, paletteFormats.size()> paletteFormatRows{{
    {"GIMP palette", "gpl", GimpPaletteText},
    {"CSS custom properties", "css", [](const TPalette &palette, const QString &) { return CssPaletteText(palette); }},
    {"JSON palette", "json", JsonPaletteText},
}};

const TPaletteFormatRow &RowOf(TPaletteFormat format) { return paletteFormatRows[std::size_t(format)]; }

} // namespace

QString PaletteFormatName(TPaletteFormat format) { return QLatin1String(RowOf(format).Name); }

QString PaletteSuffix(TPaletteFormat format) { return QLatin1String(RowOf(format).Suffix); }

QString PaletteFilter(TPaletteFormat format)
{
    return QStringLiteral("%1 (*.%2)").arg(PaletteFormatName(format), PaletteSuffix(format));
}

// CSS is left out because ReadPalette has no reader for it.
QString ReadablePalettesFilter()
{
    return QStringLiteral("Palettes (*.%1 *.%2);;All files (*)")
        .arg(PaletteSuffix(TPaletteFormat::Gimp), PaletteSuffix(TPaletteFormat::Json));
}

QByteArray PaletteText(TPaletteFormat format, const TPalette &palette, const QString &title)
{
    return RowOf(format).Write(palette, title);
}

TPalette ReadPalette(const QByteArray &bytes)
{
    // A UTF-8 byte order mark may precede the magic; its three bytes are cut off.
    if (bytes.startsWith(gimpMagic) || bytes.startsWith("\xEF\xBB\xBF" + gimpMagic))
        return ReadGimp(bytes.startsWith(gimpMagic) ? bytes : bytes.mid(3));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        throw Error(QStringLiteral("The file is not a palette: neither a GIMP palette nor a JSON list of colours"));
    return ReadJson(document);
}

} // namespace platform
