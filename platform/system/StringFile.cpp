#include "platform/system/StringFile.h"

#include "platform/core/Error.h"
#include "platform/system/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor it holds when it goes.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now, so that a failure to close (a write the disk refused late) is seen.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool IsRegularFile(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The whole file from its current position; `sizeHint` is where the reading starts to look
// for its end. False on a read error.
bool ReadAll(int fd, qint64 sizeHint, QByteArray &text)
{
    constexpr qsizetype growth = 64 * 1024;
    text = QByteArray(qsizetype(sizeHint) + 1, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(used + std::max(growth, used / 2));
        const ssize_t n = ::read(fd, text.data() + used, size_t(text.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        used += n;
    }
    text.truncate(used);
    return true;
}

// Writes the vector whole, however the system splits it.
bool WriteVector(int fd, iovec *pieces, int count)
{
    while (count > 0) {
        const ssize_t n = ::writev(fd, pieces, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        auto left = size_t(n);
        while (count > 0 && left >= pieces->iov_len) {
            left -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<char *>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
    return true;
}

// Writes the file form of the lines at the descriptor's position, gathering the pieces
// straight from the list; `written` counts the bytes.
bool WriteLines(int fd, const TLineList &lines, qint64 &written)
{
    constexpr int batchSize = 1024; // IOV_MAX on Linux
    std::array<iovec, batchSize> batch{};
    int count = 0;
    written = 0;
    const auto flush = [&] {
        const bool ok = WriteVector(fd, batch.data(), count);
        count = 0;
        return ok;
    };
    const bool all = lines.ForEachPiece([&](QByteArrayView piece) {
        batch[size_t(count++)] = iovec{const_cast<char *>(piece.data()), size_t(piece.size())};
        written += piece.size();
        return count < batchSize || flush();
    });
    return all && flush();
}

// A new file beside `path` that no one else has, writable only by us until it takes the
// old file's place; -1 with errno set when the folder refuses it. It is named after the
// process ("<file>.save-<process id>"), so that each run's temporary is known by its name.
int CreateTemporaryBeside(const QByteArray &path, QByteArray &temporaryPath)
{
    const QByteArray stem = path + ".save-" + QByteArray::number(ProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = attempt == 0 ? stem : stem + '-' + QByteArray::number(attempt);
        const int fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Locked while it is written, so that no start-up takes it for one a crash left.
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The replacement keeps the permissions of the file it replaces.
bool KeepMode(int fd, const QByteArray &path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT;
    return fchmod(fd, status.st_mode & 07777) == 0;
}

// Makes the rename itself survive a power loss; file systems that cannot say so are no error.
void SyncFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const TDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        fsync(fd.Get());
}

bool SaveThroughTemporary(const TLineList &lines, const QByteArray &path, int fd, const QByteArray &temporaryPath)
{
    TDescriptor file(fd);
    qint64 written = 0;
    if (WriteLines(file.Get(), lines, written) && KeepMode(file.Get(), path) && fsync(file.Get()) == 0
        && file.Close() && ::rename(temporaryPath.constData(), path.constData()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    ::unlink(temporaryPath.constData());
    return false;
}

bool SaveInPlace(const TLineList &lines, const QByteArray &path)
{
    TDescriptor file(::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    qint64 written = 0;
    return file.IsOpen() && IsRegularFile(file.Get()) && WriteLines(file.Get(), lines, written)
           && ftruncate(file.Get(), written) == 0 && fsync(file.Get()) == 0 && file.Close();
}

// Where a link stands for the file, the file it points to is replaced, not the link.
QByteArray TargetPath(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return QFile::encodeName(target.isEmpty() ? fileName : target);
}

} // namespace

TLineList SplitLines(QByteArray text) { return TLineList::FromText(std::move(text)); }

QByteArray JoinLines(const TLineList &lines)
{
    qsizetype size = 0;
    lines.ForEachPiece([&size](QByteArrayView piece) {
        size += piece.size();
        return true;
    });
    QByteArray text;
    text.reserve(size);
    lines.ForEachPiece([&text](QByteArrayView piece) {
        text.append(piece);
        return true;
    });
    return text;
}

TLineList LoadLinesFromFile(const QString &fileName)
{
    const Error cannotOpen(QStringLiteral("Cannot open file %1").arg(fileName));
    const TDescriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpen;
    // A file larger than the memory can hold is one that cannot be read, not a crash.
    try {
        QByteArray text;
        if (!ReadAll(file.Get(), status.st_size, text))
            throw cannotOpen;
        return SplitLines(std::move(text));
    } catch (const std::bad_alloc &) {
        throw cannotOpen;
    }
}

void SaveLinesToFile(const TLineList &lines, const QString &fileName)
{
    const QByteArray path = TargetPath(fileName);
    // A file we may not write is not replaced behind its back.
    const bool mayWrite = ::access(path.constData(), W_OK) == 0 || errno == ENOENT;
    QByteArray temporaryPath;
    const int temporary = mayWrite ? CreateTemporaryBeside(path, temporaryPath) : -1;
    const bool folderRefused = mayWrite && temporary < 0 && (errno == EACCES || errno == EPERM);
    const bool saved = temporary >= 0 ? SaveThroughTemporary(lines, path, temporary, temporaryPath)
                                      : folderRefused && SaveInPlace(lines, path);
    if (!saved)
        throw Error(QStringLiteral("Cannot create file %1").arg(fileName));
}

void RemoveLeftTemporaries(const QString &fileName)
{
    const QFileInfo file(QFile::decodeName(TargetPath(fileName)));
    const QDir folder = file.dir();
    const QRegularExpression ours(QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName())
                                                                      + QStringLiteral("\\.save-[0-9]+(-[0-9]+)?")));
    for (const QString &name : folder.entryList({file.fileName() + QStringLiteral(".save-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const TDescriptor temporary(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (temporary.IsOpen() && IsRegularFile(temporary.Get()) && ::flock(temporary.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

} // namespace platform
