/*
 * Parses a colour list once and then answers nearest-name queries by a linear scan. The OKLab
 * value of each entry is computed while loading, so a query converts just the colour it is asked
 * about.
 */
#include "platform/core/ColourNames.h"

#include "platform/core/Error.h"

#include <QList>

namespace platform {

TColourNames TColourNames::FromText(const QByteArray &text)
{
    TColourNames names;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        bool isHex = false;
        const uint rgb = line.left(6).toUInt(&isHex, 16);
        const QString name = QString::fromUtf8(line.mid(7)).trimmed();
        // The size test must come before line[6], which a short line does not have. Eight is the
        // least: six digits, a blank and one character of name.
        if (!isHex || line.size() < 8 || line[6] != ' ' || name.isEmpty())
            throw Error(QStringLiteral("Line %1 of the colour names is not a named colour").arg(i + 1));
        const TColor colour = RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
        names.entries_.push_back({name, colour, ToOklab(colour)});
    }
    return names;
}

std::optional<TColourNames::TNearest> TColourNames::Nearest(TColor colour) const
{
    const TOklab lab = ToOklab(colour);
    const TEntry *nearest = nullptr;
    double best = 0;
    for (const TEntry &entry : entries_) {
        const double distance = DeltaEOk(lab, entry.Lab);
        // The strict comparison keeps the earlier entry on a tie; the null test admits the first
        // entry whatever its distance.
        if (!nearest || distance < best) {
            nearest = &entry;
            best = distance;
        }
    }
    if (!nearest)
        return std::nullopt;
    return TNearest{nearest->Name, nearest->Colour, best};
}

} // namespace platform
