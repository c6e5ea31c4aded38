#include "platform/sound/WaveList.h"

namespace platform {

namespace {

// Time past the end of a sound for the server to play out what it has buffered.
constexpr int tailMilliseconds = 1000;

int DurationMilliseconds(const TWaveData &wave)
{
    return int(qint64(wave.FrameCount()) * 1000 / wave.SampleRate);
}

} // namespace

TWaveList::TWaveList(QObject *parent) : QObject(parent)
{
    releaseTimer_.setSingleShot(true);
    connect(&releaseTimer_, &QTimer::timeout, this, &TWaveList::ReleaseWhenDone);
}

TWaveList::~TWaveList() { Release(); }

void TWaveList::Add(const QByteArray &wave) { items_.push_back(ParseWave(wave)); }

bool TWaveList::Play(int index)
{
    Release();
    if (index < 0 || index >= Count() || !items_[std::size_t(index)])
        return false;
    const TWaveData &wave = *items_[std::size_t(index)];
    TSoundOutput *output = Output();
    if (!output || !output->Start(wave))
        return false;
    playingIndex_ = index;
    releaseTimer_.start(DurationMilliseconds(wave) + tailMilliseconds);
    return true;
}

TSoundOutput *TWaveList::Output()
{
    if (!outputLoaded_) {
        outputLoaded_ = true;
        output_ = LoadSoundOutput();
    }
    return output_.get();
}

void TWaveList::Release()
{
    releaseTimer_.stop();
    if (output_)
        output_->Stop();
    playingIndex_ = -1;
}

void TWaveList::ReleaseWhenDone()
{
    // A sink still taking data started late: give it another tail.
    if (output_ && output_->Active())
        releaseTimer_.start(tailMilliseconds);
    else
        Release();
}

} // namespace platform
