#pragma once

#include "platform/sound/WaveData.h"

#include <QStringList>

#include <memory>

namespace platform {

// The machine's sound output, playing one wave at a time. It lives in a module of its own,
// loaded when the first sound plays: the audio libraries behind it cost every start of the
// program otherwise, and most runs play nothing.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // Starts the wave and returns at once, cutting off the one before. False without an
    // output device that takes the wave's format, or when the stream does not open.
    virtual bool Start(const TWaveData &wave) = 0;
    // Whether the stream is still taking data.
    virtual bool Active() const = 0;
    // Closes the stream, sounding or not.
    virtual void Stop() = 0;
};

// Loads the output module, found beside the executable, in the library folder of an
// installation or where the build put it. Nothing when it is not there: sounds are then
// silent, as on a machine without a sound device.
std::unique_ptr<TSoundOutput> LoadSoundOutput();

// The files LoadSoundOutput tries, in order, for a program in the given folder. The module
// where the build put it is tried only by a program with no module of its own beside it or in
// its installation: an installed copy never loads code from the folder it was built in.
QStringList SoundOutputCandidates(const QString &programFolder);

} // namespace platform
