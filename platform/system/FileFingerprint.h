#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

class TLineList;

// What a list file's bytes are, without the file system's facts: their number and digest.
// Empty (no digest) for a file that is not there or cannot be read.
struct TContentDigest {
    std::int64_t Size = 0;
    QByteArray Digest;

    bool IsEmpty() const { return Digest.isEmpty(); }
    bool operator==(const TContentDigest &) const = default;
};

// What a file was at one moment, to tell later whether anyone has written it since: its
// identity and times from the file system and a digest of its bytes. A save by another
// program changes at least one of them, even within one tick of the clock.
struct TFileFingerprint {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::int64_t ChangedNs = 0;
    QByteArray Digest;

    bool operator==(const TFileFingerprint &) const = default;
};

// Only a regular file is read for the digest, opened without waiting, so that a pipe or a
// device in the file's place neither blocks nor is consumed.
TFileFingerprint TakeFingerprint(const QString &fileName);

// Whether the file is still what the fingerprint says. The bytes are read only when the file
// system's facts have not already told that it changed.
bool IsUnchangedSince(const QString &fileName, const TFileFingerprint &before);

// The digest of the regular file's bytes, and that of the bytes a save of the lines writes:
// the same when the file holds exactly that save.
TContentDigest DigestOfFile(const QString &fileName);
TContentDigest DigestOfLines(const TLineList &lines);

} // namespace platform
