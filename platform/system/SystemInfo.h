#pragma once

#include <QString>
#include <cstdint>

namespace platform {

std::uint32_t ProcessId();

// Milliseconds since the system started, wrapping at 2^32.
std::uint32_t TickCount();

// Milliseconds since midnight, in coordinated universal time.
std::uint32_t MillisecondsOfDayUtc();

// The folder of the running executable (the real path of the binary, symbolic links
// resolved), ending with the path separator.
QString ExecutableFolder();

// Makes ExecutableFolder answer another folder, for tests that run the window in-process;
// an empty folder restores the real one.
void OverrideExecutableFolder(const QString &folder);

} // namespace platform
