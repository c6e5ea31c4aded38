#include "platform/graphics/FontWarmUp.h"

#include "platform/graphics/InstalledFaces.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {
// The toolkit's default family where the desktop names none; not a font of its own.
const QString genericDefaultFamily = QStringLiteral("Sans Serif");
} // namespace

// The toolkit's own font database starts with FcInit too; a configuration already loaded is
// the one it then takes.
TFontWarmUp::TFontWarmUp(QStringList faceNames)
    : faceNames_(std::move(faceNames) << genericDefaultFamily), thread_([this] {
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
    for (qsizetype i = 0; i < faceNames_.size() && i < qsizetype(families_.size()); ++i)
        if (known.contains(families_[std::size_t(i)], Qt::CaseInsensitive))
            UseInstalledFamily(faceNames_[i], families_[std::size_t(i)]);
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
