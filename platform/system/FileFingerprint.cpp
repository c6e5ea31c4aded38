#include "platform/system/FileFingerprint.h"

#include "platform/system/LineList.h"
#include "platform/system/SideBySide.h"

#include <QFile>
#include <QHashFunctions>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::int64_t Nanoseconds(const timespec &time) { return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

constexpr std::uint64_t prime1 = 11400714785074694791ull;
constexpr std::uint64_t prime2 = 14029467366897019727ull;
constexpr std::uint64_t prime3 = 1609587929392839161ull;
constexpr std::uint64_t prime4 = 9650029242287828579ull;
constexpr std::uint64_t prime5 = 2870177450012600261ull;

std::uint64_t Rotate(std::uint64_t value, int bits) { return value << bits | value >> (64 - bits); }
std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) { return Rotate(lane + word * prime2, 31) * prime1; }

std::uint64_t Word(const char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return qFromLittleEndian(word);
}

// A 64-bit multiply-rotate hash over four lanes, a few bytes a cycle, for the digests that the
// journal keeps from one run to the next: they must not depend on the process, as the
// toolkit's own hash does (it takes a seed of each process).
std::uint64_t HashBlock(const char *p, qsizetype size, std::uint64_t seed)
{
    const char *end = p + size;
    std::uint64_t hash;
    if (size >= 32) {
        std::uint64_t lanes[4] = {seed + prime1 + prime2, seed + prime2, seed, seed - prime1};
        for (; end - p >= 32; p += 32)
            for (int lane = 0; lane < 4; ++lane)
                lanes[lane] = Mix(lanes[lane], Word(p + 8 * lane));
        hash = Rotate(lanes[0], 1) + Rotate(lanes[1], 7) + Rotate(lanes[2], 12) + Rotate(lanes[3], 18);
        for (const std::uint64_t lane : lanes)
            hash = (hash ^ Mix(0, lane)) * prime1 + prime4;
    } else {
        hash = seed + prime5;
    }
    hash += std::uint64_t(size);
    for (; end - p >= 8; p += 8)
        hash = Rotate(hash ^ Mix(0, Word(p)), 27) * prime1 + prime4;
    for (; p < end; ++p)
        hash = Rotate(hash ^ std::uint8_t(*p) * prime5, 11) * prime1;
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    return hash ^ hash >> 32;
}

// The hash chained over blocks of a fixed size, so that the bytes give the same digest however
// they are read or held. It guards against an accidental rewrite, not an attack: a
// cryptographic hash doubled the time a long list takes to be saved.
class TDigester {
public:
    void Add(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            if (pending_.isEmpty() && bytes.size() >= blockSize) {
                hash_ = HashBlock(bytes.data(), blockSize, hash_);
                bytes = bytes.sliced(blockSize);
                continue;
            }
            const qsizetype take = std::min(blockSize - pending_.size(), bytes.size());
            pending_.append(bytes.first(take));
            bytes = bytes.sliced(take);
            if (pending_.size() == blockSize) {
                hash_ = HashBlock(pending_.constData(), blockSize, hash_);
                pending_.clear();
            }
        }
    }
    QByteArray Finish()
    {
        if (!pending_.isEmpty())
            hash_ = HashBlock(pending_.constData(), pending_.size(), hash_);
        char bytes[8];
        qToLittleEndian(hash_, bytes);
        return QByteArray(bytes, 8);
    }

private:
    static constexpr qsizetype blockSize = 65536;
    std::uint64_t hash_ = 0x7469'6e74'6f72'6121;
    QByteArray pending_;
};

constexpr size_t fingerprintSeed = 0x7469'6e74'6f72'6121;

// The hash of one slice of a file, from `From` up to `To` or, for the last slice (`To`
// negative), to wherever the file ends.
struct TSliceHash {
    std::int64_t From = 0;
    std::int64_t To = -1;
    size_t Hash = fingerprintSeed;
    std::int64_t Count = 0;
    bool Read = false;

    void Take(int fd)
    {
        char buffer[65536];
        for (std::int64_t at = From;;) {
            const std::int64_t wanted = To < 0 ? std::int64_t(sizeof buffer) : std::min<std::int64_t>(sizeof buffer, To - at);
            const ssize_t got = wanted == 0 ? 0 : ::pread(fd, buffer, size_t(wanted), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                Read = got == 0;
                return;
            }
            Hash = qHashBits(buffer, size_t(got), Hash);
            at += got;
            Count += got;
        }
    }
};

// The fingerprint's digest, compared only within one run: the toolkit's own hash, the fastest
// at hand, over slices of the file read side by side. Copying a long list's file out of the
// page cache, more than the hash, is what costs: one core takes about 10 ms for 100 MB, and a
// start and a close of a long list each read the whole file. The last slice reads on to
// wherever the file ends, so that bytes appended since `size` was taken count as well.
QByteArray FingerprintDigestOf(int fd, std::int64_t size)
{
    const std::int64_t count = SlicesWorthFor(size);
    std::vector<TSliceHash> slices(static_cast<size_t>(count));
    for (std::int64_t index = 0; index < count; ++index) {
        slices[size_t(index)].From = index * (size / count);
        slices[size_t(index)].To = index + 1 == count ? -1 : (index + 1) * (size / count);
    }
    SideBySide(count, [&slices, fd](std::int64_t index) { slices[size_t(index)].Take(fd); });
    size_t hash = fingerprintSeed;
    for (const TSliceHash &slice : slices) {
        if (!slice.Read)
            return QByteArray();
        hash = qHashMulti(hash, slice.Hash, slice.Count);
    }
    return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
}

QByteArray ContentDigestOf(int fd, std::int64_t &size)
{
    TDigester digester;
    std::int64_t total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        total += got;
        digester.Add(QByteArrayView(buffer, got));
    }
    size = total;
    return digester.Finish();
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
            print.Digest = FingerprintDigestOf(fd, print.Size);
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

TContentDigest DigestOfFile(const QString &fileName)
{
    TContentDigest content;
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return content;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        content.Digest = ContentDigestOf(fd, content.Size);
    ::close(fd);
    return content;
}

TContentDigest DigestOfLines(const TLineList &lines)
{
    TDigester digester;
    TContentDigest content;
    lines.ForEachPiece([&](QByteArrayView piece) {
        digester.Add(piece);
        content.Size += piece.size();
        return true;
    });
    content.Digest = digester.Finish();
    return content;
}

} // namespace platform
