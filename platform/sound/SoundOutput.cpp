#include "platform/sound/SoundOutput.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace platform {

namespace {

using TMakeSoundOutput = TSoundOutput *(*)();

QStringList ModuleCandidates()
{
    const QString name = QStringLiteral(TINTORA_SOUND_OUTPUT_NAME);
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + u'/' + name, programFolder + QStringLiteral("/../lib/tintora/") + name,
            QStringLiteral(TINTORA_SOUND_OUTPUT_BUILT)};
}

} // namespace

std::unique_ptr<TSoundOutput> LoadSoundOutput()
{
    for (const QString &candidate : ModuleCandidates()) {
        // The module stays loaded for the rest of the run: the toolkit's audio layer keeps
        // threads and callbacks that must not lose their code.
        QLibrary module(candidate);
        if (!module.load())
            continue;
        if (const auto make = reinterpret_cast<TMakeSoundOutput>(module.resolve("TintoraMakeSoundOutput")))
            return std::unique_ptr<TSoundOutput>(make());
    }
    return nullptr;
}

} // namespace platform
