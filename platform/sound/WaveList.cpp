#include "platform/sound/WaveList.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QMediaDevices>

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
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave.Format()))
        return false;

    auto sink = std::make_unique<QAudioSink>(device, wave.Format());
    // The buffer is the sink's child, so it outlives the stream that reads it.
    auto *buffer = new QBuffer(sink.get());
    buffer->setData(wave.Samples);
    buffer->open(QIODevice::ReadOnly);
    sink->start(buffer);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState)
        return false;
    sink_ = std::move(sink);
    playingIndex_ = index;
    releaseTimer_.start(DurationMilliseconds(wave) + tailMilliseconds);
    return true;
}

void TWaveList::Release()
{
    releaseTimer_.stop();
    // Stopped first: the audio layer's destructor runs the calls still queued to feed the
    // stream, and only a stopped sink ignores them once its stream is closed (a sink destroyed
    // while playing aborted the program inside the sound library).
    if (sink_)
        sink_->stop();
    sink_.reset();
    playingIndex_ = -1;
}

void TWaveList::ReleaseWhenDone()
{
    // A sink still taking data started late: give it another tail.
    if (sink_ && sink_->state() == QAudio::ActiveState)
        releaseTimer_.start(tailMilliseconds);
    else
        Release();
}

} // namespace platform
