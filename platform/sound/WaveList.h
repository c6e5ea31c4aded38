#pragma once

#include "platform/sound/SoundOutput.h"
#include "platform/sound/WaveData.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// A list of sounds held in memory as RIFF WAVE items, played by index. Playing is
// asynchronous: Play starts the sound and returns at once; a new Play cuts off the
// sound still playing. Without an output device, or for an item that is not a
// playable PCM wave, Play plays nothing, shows nothing and reports false.
class TWaveList : public QObject {
    Q_OBJECT
public:
    explicit TWaveList(QObject *parent = nullptr);
    ~TWaveList() override;

    int Count() const { return int(items_.size()); }
    void Add(const QByteArray &wave);
    bool Play(int index);

    // The item whose sound is playing (or still leaving the server's buffer), -1 when none.
    int PlayingIndex() const { return playingIndex_; }

private:
    // The machine's output, loaded at the first play; nothing when it cannot be loaded.
    TSoundOutput *Output();
    void Release();
    void ReleaseWhenDone();

    // Items are read when added; an unreadable item stays in the list as nothing.
    std::vector<std::optional<TWaveData>> items_;
    std::unique_ptr<TSoundOutput> output_;
    bool outputLoaded_ = false;
    int playingIndex_ = -1;
    // The sink runs dry before the server has played its buffer, so the stream is
    // closed only once the sound has had time to end.
    QTimer releaseTimer_;
};

} // namespace platform
