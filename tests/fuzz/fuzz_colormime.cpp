// The reader of what paste and drop hand over: the fuzzer's bytes are the raw data of the
// toolkits' colour type and of plain text, as another program may offer them, each present or
// not. Reading gives a plain colour or a reason, never both; a colour type of four words is
// always a colour; without a readable colour type it reads the text exactly as typed colour
// text is read.
#include "platform/core/ColorText.h"
#include "platform/widgets/ColorMime.h"

#include "FuzzCheck.h"

#include <QColor>
#include <QMimeData>

namespace {
const QString colourType = QStringLiteral("application/x-color");
const QString textType = QStringLiteral("text/plain");
} // namespace

// Input: one byte whose low bits say which formats are offered (1: the colour type, 2: plain
// text) and one with the colour data's length; the colour data, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t offered = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));
    const QByteArray colourBytes = rest.left(data[1]);
    const QByteArray textBytes = rest.mid(colourBytes.size());
    QMimeData mime;
    if (offered & 1)
        mime.setData(colourType, colourBytes);
    if (offered & 2)
        mime.setData(textType, textBytes);

    const platform::TColorReading reading = platform::ReadColorMime(mime);
    Check(reading.Color.has_value() == reading.Problem.isEmpty());
    if (reading.Color)
        Check(*reading.Color >= 0 && *reading.Color <= 0xFFFFFF);
    if ((offered & 1) && colourBytes.size() == 8)
        Check(reading.Color.has_value());
    // The colour type counts as the toolkit converts it, or as its four 16-bit words unconverted
    // (eight bytes), the form in which another program's data may arrive.
    const bool colourReadable =
        mime.hasColor() && (qvariant_cast<QColor>(mime.colorData()).isValid() || colourBytes.size() == 8);
    if (!colourReadable && (offered & 2)) {
        const platform::TColorReading asText = platform::ReadColorText(mime.text());
        Check(reading.Color == asText.Color && reading.Problem == asText.Problem);
    }
    if (!colourReadable && !(offered & 2))
        Check(!reading.Color);
    return 0;
}
