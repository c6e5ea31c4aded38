// The sound output over the toolkit's audio sink, built as a loadable module (see
// SoundOutput.h): only this module links the toolkit's multimedia libraries.
#include "platform/sound/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace {

class TQtSoundOutput final : public platform::TSoundOutput {
public:
    ~TQtSoundOutput() override { Stop(); }

    bool Start(const platform::TWaveData &wave) override
    {
        Stop();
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
        return true;
    }

    bool Active() const override { return sink_ && sink_->state() == QAudio::ActiveState; }

    // Stopped first: the audio layer's destructor runs the calls still queued to feed the
    // stream, and only a stopped sink ignores them once its stream is closed (a sink destroyed
    // while playing aborted the program inside the sound library).
    void Stop() override
    {
        if (sink_)
            sink_->stop();
        sink_.reset();
    }

private:
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::TSoundOutput *TintoraMakeSoundOutput() { return new TQtSoundOutput; }
