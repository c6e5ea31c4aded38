#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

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

} // namespace platform
