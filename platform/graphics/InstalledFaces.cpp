/*
 * Asks fontconfig which installed family stands in for a face name, and keeps the table of
 * replacements that fonts consult. The query leaves the table alone and can run on a worker
 * thread, but the table has no lock, so its entries must be in place before other threads read it.
 */
#include "platform/graphics/InstalledFaces.h"

#include <QHash>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

struct TPatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

// The language fontconfig's defaults give a pattern: the user's locale.
void AddDefaultLanguage(FcPattern &pattern)
{
    // The language string belongs to this temporary pattern; adding it to the other one copies it.
    const TPattern defaults(FcPatternCreate());
    FcDefaultSubstitute(defaults.get());
    FcChar8 *language = nullptr;
    if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(&pattern, FC_LANG, language);
}

QHash<QString, QString> &InstalledFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

QString FontconfigFamilyFor(const QString &name)
{
    const TPattern pattern(FcPatternCreate());
    const QByteArray family = name.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    AddDefaultLanguage(*pattern);
    // The configuration's rules and then the defaults must be applied before FcFontMatch, which
    // expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const TPattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch)
        return name;
    // The matched name lives inside the match pattern, so it is copied before that is freed.
    return QString::fromUtf8(reinterpret_cast<const char *>(matched));
}

void UseInstalledFamily(const QString &name, const QString &family)
{
    // A name that maps to itself needs no entry, and removing it also drops an earlier
    // replacement.
    if (family.compare(name, Qt::CaseInsensitive) == 0)
        InstalledFamilies().remove(name);
    else
        InstalledFamilies().insert(name, family);
}

// Names are looked up as written: another spelling of a name simply leaves the search to the
// toolkit, which finds the same face.
QString InstalledFamily(const QString &name) { return InstalledFamilies().value(name, name); }

} // namespace platform
