/*
 * Runs a pulseaudio process out of a temporary folder and questions it through pactl. Start
 * launches the server, then repeats a client command until one succeeds, because a process that
 * has started may not listen on its socket yet. Client copies the environment that Start stored in
 * the server process and adds the address, so queries make sense only after Start. The destructor
 * calls Stop, which ends the server before its folder is removed.
 */
#include "support/NullAudio.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace testsupport {

namespace {

// Tested only between attempts: a client begun just before 15000 ms may still use its own 5000 ms,
// so the waiting loop can last about 20 seconds.
constexpr int startDeadlineMs = 15000;
constexpr int clientDeadlineMs = 5000;
constexpr int retryPauseMs = 50;

} // namespace

TNullAudioServer::~TNullAudioServer() { Stop(); }

bool TNullAudioServer::Start(QString &reason)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        reason = QStringLiteral("no pulseaudio program to run a private sound server");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        reason = QStringLiteral("no pactl program to look at the private sound server");
        return false;
    }
    if (!dir_.isValid()) {
        reason = QStringLiteral("no temporary folder for the sound server");
        return false;
    }
    // The server keeps its runtime, configuration and cookie inside the temporary folder.
    QDir(dir_.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only access is what the XDG rules require of a runtime folder.
    QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                       | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    // An inherited value would name some other server; Client puts in this server's address for
    // its own calls.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    // Error output is merged in so that the readAll calls below can quote it in the failure
    // reason.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -n the default start-up script is skipped, so the modules asked for are the two named
    // here. Staying in the foreground keeps the server a child that QProcess can watch and end,
    // and the idle time of -1 stops it from quitting while no client is connected.
    server_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                            QStringLiteral("--load=module-null-sink sink_name=testsink"),
                            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                                + dir_.filePath(QStringLiteral("pa.sock"))});
    if (!server_.waitForStarted(clientDeadlineMs)) {
        reason = QStringLiteral("pulseaudio did not start: ") + server_.errorString();
        return false;
    }
    const QDeadlineTimer deadline(startDeadlineMs);
    while (!deadline.hasExpired()) {
        if (server_.state() != QProcess::Running) {
            reason = QStringLiteral("pulseaudio ended at once: ") + QString::fromLocal8Bit(server_.readAll());
            return false;
        }
        if (Client({QStringLiteral("info")}))
            return true;
        QThread::msleep(retryPauseMs);
    }
    reason = QStringLiteral("pulseaudio did not answer: ") + QString::fromLocal8Bit(server_.readAll());
    Stop();
    return false;
}

void TNullAudioServer::Stop()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    // A polite request first, so the server can shut down in order; it is killed only if it is
    // still there after 5 seconds.
    server_.terminate();
    if (!server_.waitForFinished(clientDeadlineMs)) {
        server_.kill();
        server_.waitForFinished(clientDeadlineMs);
    }
}

QByteArray TNullAudioServer::Address() const
{
    return "unix:" + QFile::encodeName(dir_.filePath(QStringLiteral("pa.sock")));
}

QStringList TNullAudioServer::StreamFormats() const
{
    // "id sink client driver format…" a line; the format takes the last three fields.
    QStringList formats;
    const std::optional<QString> listing = Client({QStringLiteral("list"), QStringLiteral("short"),
                                                   QStringLiteral("sink-inputs")});
    // A failed query is treated like an empty listing, so callers cannot tell it from a server
    // without streams.
    for (const QString &line : listing.value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Counted from the end, so the fields before the format do not matter: "7 0 12
        // protocol-native.c s16le 2ch 22050Hz" has seven fields, and mid(4) gives "s16le 2ch
        // 22050Hz".
        if (fields.size() >= 3)
            formats << fields.mid(fields.size() - 3).join(u' ');
    }
    return formats;
}

std::optional<QString> TNullAudioServer::Client(const QStringList &arguments) const
{
    QProcess client;
    QProcessEnvironment environment = server_.processEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(Address()));
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral("pactl"), arguments);
    // A client that cannot start, runs past the deadline, crashes or returns a non-zero code gives
    // nothing, which Start takes as "not ready yet".
    if (!client.waitForFinished(clientDeadlineMs) || client.exitStatus() != QProcess::NormalExit
        || client.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}

} // namespace testsupport
