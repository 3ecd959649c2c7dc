#pragma once

#include <QString>

#include <chrono>

namespace core {

// The kept lock file of a shared file: hidden, beside it (".kuku.000.lock" for "kuku.000"). The
// file itself cannot carry the lock, since every save replaces it by a new one.
QString lockFilePath(const QString& path);

// An advisory write lock on a shared file, held from construction until destruction, for one
// read-change-write of the file. It is a byte-range lock on the lock file (an open-file lock
// where the system has them, a classic process lock where not), so a program that dies holding
// it loses it with its last descriptor and never blocks the next one. Several computers on one
// network folder see each other's locks where the file system passes them on (NFS, SMB).
class FileLock {
public:
    enum class State {
        Held,        // this program holds the lock
        TimedOut,    // another program held it for the whole wait
        Unavailable, // the file system offers no lock here: go on without
        NoLockFile,  // no lock file can be made here (no such folder, no right to write in it):
                     // the write that follows fails for the same reason, and says it
    };

    // Long enough for any other program's save, short enough not to look like a hang.
    static constexpr std::chrono::milliseconds kDefaultWait{4000};

    explicit FileLock(const QString& path, std::chrono::milliseconds wait = kDefaultWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace core
