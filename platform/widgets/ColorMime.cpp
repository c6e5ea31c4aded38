#include "platform/widgets/ColorMime.h"

#include "platform/core/ColorModels.h"

#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>

#include <array>
#include <cstring>

namespace platform {

namespace {

const QString colorType = QStringLiteral("application/x-color");

// The colour type's bytes as the toolkits write them: four 16-bit words, red, green, blue and
// alpha, in the machine's order.
using TColorWords = std::array<quint16, 4>;

QColor FromColorWords(const QByteArray &bytes)
{
    if (bytes.size() != sizeof(TColorWords))
        return QColor();
    TColorWords words{};
    std::memcpy(words.data(), bytes.constData(), sizeof words);
    return QColor(QRgba64::fromRgba64(words[0], words[1], words[2], words[3]));
}

} // namespace

QMimeData *ColorMimeData(TColor color)
{
    auto *mime = new QMimeData;
    mime->setColorData(ToQColor(ColorToRGB(color)));
    mime->setText(HexText(color));
    return mime;
}

void DragColor(TColor color, QObject *source)
{
    QPixmap swatch(32, 32);
    swatch.fill(ToQColor(ColorToRGB(color)));
    auto *drag = new QDrag(source);
    drag->setMimeData(ColorMimeData(color));
    drag->setPixmap(swatch);
    drag->exec(Qt::CopyAction);
}

TColorReading ReadColorMime(const QMimeData &mime)
{
    if (mime.hasColor()) {
        // From the Wayland platform the colour type comes as its words, unconverted.
        QColor color = qvariant_cast<QColor>(mime.colorData());
        if (!color.isValid())
            color = FromColorWords(mime.data(colorType));
        if (color.isValid())
            return {FromQColor(color), {}};
    }
    if (mime.hasText())
        return ReadColorText(mime.text());
    return {std::nullopt, QStringLiteral("What was handed over holds no colour and no text")};
}

} // namespace platform
