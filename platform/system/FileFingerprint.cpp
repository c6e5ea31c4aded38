#include "platform/system/FileFingerprint.h"

#include <QHashFunctions>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::int64_t Nanoseconds(const timespec &time) { return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

// A 64-bit hash chained over the blocks: the fingerprint is compared only within one run and
// guards against an accidental rewrite, not an attack, so the fastest hash of the toolkit
// serves (a cryptographic one doubled the time a long list takes to start and close).
QByteArray DigestOf(int fd)
{
    size_t hash = 0x7469'6e74'6f72'6121;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
            return QByteArray();
        if (got == 0)
            return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
        hash = qHashBits(buffer, size_t(got), hash);
    }
}

// With `before`, the digest is taken only when everything else matches it.
TFileFingerprint Fingerprint(const QString &fileName, const TFileFingerprint *before)
{
    TFileFingerprint print;
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0) {
        // A file that is there but cannot be opened still has an identity.
        if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
            return print;
    } else if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return print;
    }
    print.Exists = true;
    print.Device = status.st_dev;
    print.Inode = status.st_ino;
    print.Size = status.st_size;
    print.ModifiedNs = Nanoseconds(status.st_mtim);
    print.ChangedNs = Nanoseconds(status.st_ctim);
    if (fd >= 0) {
        TFileFingerprint factsBefore = before ? *before : print;
        factsBefore.Digest.clear();
        if (S_ISREG(status.st_mode) && factsBefore == print)
            print.Digest = DigestOf(fd);
        ::close(fd);
    }
    return print;
}

} // namespace

TFileFingerprint TakeFingerprint(const QString &fileName) { return Fingerprint(fileName, nullptr); }

bool IsUnchangedSince(const QString &fileName, const TFileFingerprint &before)
{
    return Fingerprint(fileName, &before) == before;
}

} // namespace platform
