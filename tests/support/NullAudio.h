#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace testsupport {

// A private sound server with one null sink, for tests that need an audio output device
// on a machine without sound. It lives in a temporary folder and ends with the object.
class TNullAudioServer {
public:
    TNullAudioServer() = default;
    ~TNullAudioServer();
    TNullAudioServer(const TNullAudioServer &) = delete;
    TNullAudioServer &operator=(const TNullAudioServer &) = delete;

    // Starts the server and waits until it answers. On failure `reason` says why (for a
    // skip message): no server program, or the server did not come up.
    bool Start(QString &reason);
    void Stop();

    // The value of PULSE_SERVER that reaches this server.
    QByteArray Address() const;

    // The sample format of every playback stream now connected, as the server names it,
    // for example "s16le 2ch 22050Hz".
    QStringList StreamFormats() const;

private:
    // Runs a client command against the server; its output, or nothing when it failed.
    std::optional<QString> Client(const QStringList &arguments) const;

    QTemporaryDir dir_;
    QProcess server_;
};

} // namespace testsupport
