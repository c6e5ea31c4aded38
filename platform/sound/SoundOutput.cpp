#include "platform/sound/SoundOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {
using TMakeSoundOutput = TSoundOutput *(*)();
} // namespace

QStringList SoundOutputCandidates(const QString &programFolder)
{
    const QString name = QStringLiteral(TINTORA_SOUND_OUTPUT_NAME);
    QStringList candidates{programFolder + u'/' + name, programFolder + QStringLiteral("/../lib/tintora/") + name};
    // A program copied out of its build (the end-to-end tests run such copies) finds the
    // build's module.
    if (std::none_of(candidates.cbegin(), candidates.cend(), [](const QString &file) { return QFileInfo::exists(file); }))
        candidates.append(QStringLiteral(TINTORA_SOUND_OUTPUT_BUILT));
    return candidates;
}

std::unique_ptr<TSoundOutput> LoadSoundOutput()
{
    for (const QString &candidate : SoundOutputCandidates(QCoreApplication::applicationDirPath())) {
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
