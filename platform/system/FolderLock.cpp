/*
 * Takes the lock with flock on the folder's own descriptor, polling until the wait runs out;
 * closing the descriptor gives it up.
 */
#include "platform/system/FolderLock.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr int retryMilliseconds = 10;
}

TFolderLock::TFolderLock(const QString &folder, int waitMilliseconds)
{
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    // A wait of 25 makes four tries, at 0, 10, 20 and 30.
    for (int waited = 0;; waited += retryMilliseconds) {
        held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        if (held_ || waited >= waitMilliseconds)
            return;
        QThread::msleep(retryMilliseconds);
    }
}

TFolderLock::~TFolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
