#include "FileAccess.h"

#include "DirectoryEntries.h"
#include "DirectoryNames.h"
#include "FileNames.h"
#include "WriterCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace core {
namespace {

// The system's reason for a failed file operation, as the windows say it.
QString systemError(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ディスクに空きがありません");
    case EDQUOT:
        return QStringLiteral("使える容量の上限を超えました");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込む権限がありません");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("そのフォルダがありません");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長すぎます");
    case EIO:
        return QStringLiteral("装置の読み書きに失敗しました");
    default:
        return QStringLiteral("システムのエラー番号 %1").arg(error);
    }
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    // The writer closes through its calls (writerCalls), a reader straight.
    explicit Descriptor(int fd, WriterCalls* calls = nullptr) : m_fd(fd), m_calls(calls) {}
    ~Descriptor() {
        if (m_fd >= 0)
            closeNow(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now and says whether the close went well (on some file systems a close reports a
    // write that failed late).
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return closeNow(fd) == 0;
    }

private:
    int closeNow(int fd) const { return m_calls ? m_calls->close(fd) : ::close(fd); }

    int m_fd;
    WriterCalls* m_calls;
};

ErrorNumber openError(const QString& path, int error) {
    if (error == ENOENT)
        return QFileInfo(path).dir().exists() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound;
    if (error == ENOTDIR)
        return ErrorNumber::PathNotFound;
    return ErrorNumber::PathFileAccessError;
}

// The temporary of a save made by process pid: hidden, beside the target, named after both.
QString temporaryPrefix(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + QLatin1String(".saving-");
}

// Temporaries of this file whose process is gone were left by a save that was killed. The
// directory is read by the bytes of its names, with nothing made for each entry, since it may
// hold thousands of sets.
void removeAbandonedTemporaries(const QFileInfo& target) {
    const QByteArray prefix = QFile::encodeName(temporaryPrefix(target));
    const QByteArray directory = QFile::encodeName(target.absolutePath());
    std::vector<QByteArray> abandoned;
    forEachDirectoryEntry(directory, [&](int, const dirent& entry) {
        const QByteArrayView name(entry.d_name);
        if (!name.startsWith(prefix))
            return;
        bool isNumber = false;
        const qint64 pid = name.sliced(prefix.size()).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == ::getpid())
            return;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            abandoned.push_back(directory + '/' + name.toByteArray());
    });
    for (const QByteArray& path : abandoned) {
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}

// Whether this is the first save of the file by this process, the one that looks for the
// temporaries of killed saves: a save of this process removes its own temporary unless the
// process is killed, and listing a directory of ten thousand sets at every save after a game
// would cost as much as the save. A forked child is a process of its own.
bool firstSaveByThisProcess(const QString& target) {
    static std::mutex mutex;
    static pid_t process = 0;
    static QSet<QString> saved;
    const std::lock_guard lock(mutex);
    if (process != ::getpid()) {
        process = ::getpid();
        saved.clear();
    }
    if (saved.contains(target))
        return false;
    saved.insert(target);
    return true;
}

// The call again while the system says it was interrupted before it could act.
template <typename Call> auto retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

bool writeAll(WriterCalls& calls, int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = retried([&] { return calls.write(fd, data, size_t(left)); });
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The rename is on disk only once the directory is: false, with errno, when that cannot be made sure.
bool syncDirectory(WriterCalls& calls, const QString& dir) {
    const QByteArray name = QFile::encodeName(dir);
    const int fd =
        retried([&] { return calls.open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0)
        return false;
    const bool synced = retried([&] { return calls.fsync(fd); }) == 0;
    const int error = errno;
    calls.close(fd);
    errno = error;
    return synced;
}

} // namespace

namespace {

// The bytes of the file's name on disk. A file of a listed directory is found in the listing, and
// one it did not hold is missing, without asking the disk again.
std::optional<QByteArray> nameOnDisk(const QString& path, const DirectoryNames* listed) {
    if (listed && listed->holds(path))
        return listed->existingPath(path);
    return nativeFilePath(path);
}

// The file's bytes up to limit; a larger file is refused when refuseLarger, else cut there.
FileBytes readUpTo(const QString& path, const DirectoryNames* listed, qint64 limit, bool refuseLarger) {
    const std::optional<QByteArray> name = nameOnDisk(path, listed);
    if (!name)
        return {{}, ErrorNumber::FileNotFound};
    // Opened without blocking, then looked at: a FIFO put in place of a file never stalls the read.
    Descriptor fd(::open(name->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {{}, openError(path, errno)};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {{}, ErrorNumber::PathFileAccessError};
    if (refuseLarger && info.st_size > limit)
        return {{}, ErrorNumber::OutOfMemory};
    // One byte past the limit tells a file that grew while it was read.
    const qsizetype capacity = qsizetype(std::min<qint64>(limit, info.st_size) + 1);
    QByteArray bytes(capacity, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < capacity) {
        const ssize_t n = ::read(fd.get(), bytes.data() + filled, size_t(capacity - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, ErrorNumber::PathFileAccessError};
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > limit) {
        if (refuseLarger)
            return {{}, ErrorNumber::OutOfMemory};
        filled = qsizetype(limit);
    }
    bytes.truncate(filled);
    return {bytes, ErrorNumber::None};
}

} // namespace

FileBytes readRegularFile(const QString& path, const DirectoryNames* listed) {
    return readUpTo(path, listed, kMaxReadableFileBytes, true);
}

bool isSymbolicLink(const QString& path, const DirectoryNames* listed) {
    const std::optional<QByteArray> name = nameOnDisk(path, listed);
    struct stat info {};
    return name && ::lstat(name->constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

FileBytes readRegularFileStart(const QString& path, qint64 bytes, const DirectoryNames* listed) {
    return readUpTo(path, listed, bytes, false);
}

QString replaceFile(const QString& path, const QByteArray& bytes, bool* failedAfterRename) {
    if (failedAfterRename)
        *failedAfterRename = false;
    const QFileInfo target(path);
    // The target by the bytes of its name on disk, which may be Shift-JIS.
    const QByteArray targetName = nativeFilePath(target.filePath());
    struct stat old {};
    const bool exists = ::lstat(targetName.constData(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode))
        return QStringLiteral("シンボリックリンクなので置き換えません");
    if (exists && !S_ISREG(old.st_mode))
        return QStringLiteral("通常のファイルではないので置き換えません");
    if (firstSaveByThisProcess(target.absoluteFilePath()))
        removeAbandonedTemporaries(target);

    WriterCalls& calls = writerCalls();
    const QString temporary = target.dir().filePath(temporaryPrefix(target) + QString::number(::getpid()));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    ::unlink(temporaryName.constData());
    const int opened = retried(
        [&] { return calls.open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    if (opened < 0)
        return systemError(errno);
    Descriptor fd(opened, &calls);

    int failure = 0;
    if (exists) {
        // The group is given only by a user who belongs to it; the file keeps the user's own
        // group otherwise. The mode follows, as a change of group may clear some of its bits.
        [[maybe_unused]] const int grouped = ::fchown(fd.get(), uid_t(-1), old.st_gid);
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
            failure = errno;
    }
    if (failure == 0 && !writeAll(calls, fd.get(), bytes))
        failure = errno;
    if (failure == 0 && retried([&] { return calls.fsync(fd.get()); }) != 0)
        failure = errno;
    if (failure == 0 && !fd.close())
        failure = errno;
    if (failure == 0 &&
        retried([&] { return calls.rename(temporaryName.constData(), targetName.constData()); }) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporaryName.constData());
        return systemError(failure);
    }
    if (!syncDirectory(calls, target.absolutePath())) {
        if (failedAfterRename)
            *failedAfterRename = true;
        return QStringLiteral("置き換えたファイルのディレクトリをディスクに記録できません: ") +
               systemError(errno);
    }
    return {};
}

} // namespace core
