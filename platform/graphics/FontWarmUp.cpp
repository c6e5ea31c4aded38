#include "platform/graphics/FontWarmUp.h"

#include "platform/graphics/InstalledFaces.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {
// The toolkit's default family where the desktop names none; not a font of its own.
const QString genericDefaultFamily = QStringLiteral("Sans Serif");

QStringList WithGenericDefault(QStringList faceNames)
{
    faceNames.append(genericDefaultFamily);
    return faceNames;
}
} // namespace

// The toolkit's own font database starts with FcInit too; a configuration already loaded is
// the one it then takes.
TFontWarmUp::TFontWarmUp(QStringList faceNames)
    : faceNames_(WithGenericDefault(std::move(faceNames))), thread_([this] {
          FcInit();
          for (const QString &name : faceNames_)
              families_.push_back(FontconfigFamilyFor(name));
      })
{
}

TFontWarmUp::~TFontWarmUp() { Join(); }

void TFontWarmUp::Join()
{
    if (thread_.joinable())
        thread_.join();
}

void TFontWarmUp::UseFaces()
{
    Join();
    const QStringList known = QFontDatabase::families();
    // One family for each name, in order, once the thread is done.
    for (std::size_t i = 0; i < families_.size(); ++i)
        if (known.contains(families_[i], Qt::CaseInsensitive))
            UseInstalledFamily(faceNames_[qsizetype(i)], families_[i]);
    families_.clear();
    UseInstalledDefaultFamily();
}

// Only a default font of a generic family changes, to the same face under its own name: the
// desktops that give one have no font setting whose later changes the toolkit would then miss.
void TFontWarmUp::UseInstalledDefaultFamily()
{
    QFont font = QGuiApplication::font();
    const QString family = font.family();
    const QString installed = InstalledFamily(family);
    if (family != genericDefaultFamily || installed == family)
        return;
    font.setFamilies(QStringList{installed});
    QGuiApplication::setFont(font);
}

} // namespace platform
