#pragma once

#include <QString>

namespace platform {

// An exclusive lock on a folder, held by the program's instances while they read, merge and
// write the lists in it, so that two instances closing at the same moment (the end of the
// desktop session closes them all) do not interleave. A peer holds it only for a save; one
// that stays longer than the wait is not waited for any further: the work goes on unlocked.
class TFolderLock {
public:
    TFolderLock(const QString &folder, int waitMilliseconds);
    TFolderLock(const TFolderLock &) = delete;
    TFolderLock &operator=(const TFolderLock &) = delete;
    ~TFolderLock();

    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace platform
