#include "platform/widgets/ColorMime.h"

#include "platform/core/ColorModels.h"

#include <QColor>
#include <QMimeData>

namespace platform {

QMimeData *ColorMimeData(TColor color)
{
    auto *mime = new QMimeData;
    mime->setColorData(ToQColor(ColorToRGB(color)));
    mime->setText(HexText(color));
    return mime;
}

TColorReading ReadColorMime(const QMimeData &mime)
{
    if (mime.hasColor()) {
        const QColor color = qvariant_cast<QColor>(mime.colorData());
        if (color.isValid())
            return {FromQColor(color), {}};
    }
    if (mime.hasText())
        return ReadColorText(mime.text());
    return {std::nullopt, QStringLiteral("What was handed over holds no colour and no text")};
}

} // namespace platform
