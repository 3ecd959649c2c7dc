#include "FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace core {
namespace {

// Whole-file write lock, by the open-file or the classic command.
bool tryLock(int fd, int command) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0; // must be 0 for an open-file lock
    int result = 0;
    do
        result = ::fcntl(fd, command, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool heldByAnother(int error) {
    return error == EAGAIN || error == EACCES;
}

} // namespace

QString lockFilePath(const QString& path) {
    const QFileInfo file(path);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QLatin1String(".lock"));
}

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait) {
    fd_ = ::open(QFile::encodeName(lockFilePath(path)).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                 0666);
    if (fd_ < 0) {
        state_ = State::NoLockFile;
        return;
    }
    int command = F_OFD_SETLK;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The wait is polled, so it is bounded whatever the file system does with a blocking request;
    // the pause grows to a few milliseconds, which is short beside a save.
    std::chrono::microseconds pause{200};
    for (;;) {
        if (tryLock(fd_, command)) {
            state_ = State::Held;
            return;
        }
        const int error = errno;
        if (error == EINVAL && command == F_OFD_SETLK) {
            command = F_SETLK; // a system without open-file locks
            continue;
        }
        if (!heldByAnother(error))
            break; // ENOLCK, EOPNOTSUPP, ...: the file system keeps no locks
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::TimedOut;
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    // Closing the only descriptor of the lock file lets the lock go.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace core
