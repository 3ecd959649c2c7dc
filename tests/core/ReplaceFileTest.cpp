// The checked writer under failing system calls, and what it may replace: the calls it makes are
// put in place by the test, so a write can stop part way, a sync or the rename can fail, or any
// call can be interrupted, where a real disk would need a fault to be staged.
#include "core/FileFixtures.h"
#include "support/QStringPrinter.h"

#include "core/FileAccess.h"
#include "core/RecordFile.h"
#include "core/WriterCalls.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_files;

namespace {

enum class Fault {
    ShortWriteThenError,
    FileSyncFails,
    CloseFails,
    RenameFails,
    DirectorySyncFails,
    EveryCallInterrupted
};

// The real calls, but for the one fault of the test.
class FaultyCalls : public core::WriterCalls {
public:
    explicit FaultyCalls(Fault fault) : m_fault(fault) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (interrupted())
            return -1;
        const int fd = WriterCalls::open(path, flags, mode);
        if (flags & O_DIRECTORY)
            m_directory = fd;
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        if (interrupted())
            return -1;
        if (m_fault == Fault::ShortWriteThenError) {
            if (m_wroteShort)
                return failWith(ENOSPC);
            m_wroteShort = true;
            return WriterCalls::write(fd, data, size / 2);
        }
        return WriterCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        if (interrupted())
            return -1;
        const Fault failing = fd == m_directory ? Fault::DirectorySyncFails : Fault::FileSyncFails;
        return m_fault == failing ? failWith(EIO) : WriterCalls::fsync(fd);
    }
    int close(int fd) override {
        const int closed = WriterCalls::close(fd);
        if (fd == m_directory) {
            m_directory = -1;
            return closed;
        }
        return m_fault == Fault::CloseFails ? failWith(EIO) : closed;
    }
    int rename(const char* from, const char* to) override {
        if (interrupted())
            return -1;
        return m_fault == Fault::RenameFails ? failWith(EACCES) : WriterCalls::rename(from, to);
    }

    int interruptions = 0;

private:
    static int failWith(int error) {
        errno = error;
        return -1;
    }
    // Every second call is interrupted before it acts, when that is the fault.
    bool interrupted() {
        if (m_fault != Fault::EveryCallInterrupted || (m_calls++ % 2) != 0)
            return false;
        ++interruptions;
        errno = EINTR;
        return true;
    }

    Fault m_fault;
    bool m_wroteShort = false;
    int m_directory = -1;
    int m_calls = 0;
};

QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A record kotoba.001 holding the old bytes, alone in its directory, saved over with the fault.
struct OldRecord {
    OldRecord(Fault fault, const QByteArray& old) : calls(fault) { writeBytes(path, old); }
    QTemporaryDir dir;
    const QString path = dir.filePath("kotoba.001");
    FaultyCalls calls;
    const core::ScopedWriterCalls inUse{calls};
    bool aloneInItsDirectory() const { return filesIn(dir) == QStringList{"kotoba.001"}; }
};

TEST(ReplaceFile, EveryFailingCallIsSaidAndLeavesTheOldFile) {
    const struct {
        Fault fault;
        const char* name;
    } cases[] = {
        {Fault::ShortWriteThenError, "a short write, then no space"},
        {Fault::FileSyncFails, "fsync of the file"},
        {Fault::CloseFails, "close reporting a late write error"},
        {Fault::RenameFails, "rename"},
    };
    for (const auto& c : cases) {
        OldRecord record(c.fault, "old record\r\n");
        const core::WriteResult result = core::writeBytes(record.path, QByteArray(4096, 'n'));
        ASSERT_TRUE(result.isFailed()) << c.name;
        EXPECT_TRUE(result.error()->message().contains(u"元のファイルはそのまま残っています")) << c.name;
        EXPECT_EQ(readBytes(record.path), "old record\r\n") << c.name;
        EXPECT_TRUE(record.aloneInItsDirectory()) << c.name;
    }
}

// After the rename the new content is in place: a directory that cannot be synced is said as
// such, never as an old file kept.
TEST(ReplaceFile, AFailedDirectorySyncIsSaidAsSuch) {
    OldRecord record(Fault::DirectorySyncFails, "old");
    bool failedAfterRename = false;
    EXPECT_FALSE(core::replaceFile(record.path, "new", &failedAfterRename).isEmpty());
    EXPECT_TRUE(failedAfterRename);
    const core::WriteResult result = core::writeBytes(record.path, "newer");
    ASSERT_TRUE(result.isFailed());
    EXPECT_EQ(result.error()->message(),
              "ファイル " + record.path +
                  " は書き込みましたが、ディスクに記録されたことを確かめられませんでした "
                  "(置き換えたファイルのディレクトリをディスクに記録できません: " +
                  QStringLiteral("装置の読み書きに失敗しました") + ")。"); // EIO, as the windows say it
    EXPECT_EQ(readBytes(record.path), "newer");
    EXPECT_TRUE(record.aloneInItsDirectory());
}

TEST(ReplaceFile, InterruptedCallsAreMadeAgain) {
    OldRecord record(Fault::EveryCallInterrupted, "old");
    EXPECT_EQ(core::replaceFile(record.path, QByteArray(100000, 'n')), QString());
    EXPECT_GE(record.calls.interruptions, 4); // open, write, fsync, rename, the directory's open and sync
    EXPECT_EQ(readBytes(record.path), QByteArray(100000, 'n'));
    EXPECT_TRUE(record.aloneInItsDirectory());
}

// A file shared by a group stays as writable for the group after one member's save, and keeps
// the group where the saving user may give it (the file's owner or root here; a user's own
// groups on a shared folder).
TEST(ReplaceFile, KeepsTheFilesModeAndGroup) {
    const gid_t shared = ::geteuid() == 0 ? gid_t(65534) : ::getegid();
    for (const mode_t mode : {mode_t(0640), mode_t(0660), mode_t(0600), mode_t(0664)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("kotoba.mon");
        const QByteArray name = QFile::encodeName(path);
        writeBytes(path, "old");
        ASSERT_EQ(::chown(name.constData(), uid_t(-1), shared), 0);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        ASSERT_EQ(core::replaceFile(path, "new"), QString());
        struct stat info {};
        ASSERT_EQ(::stat(name.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(info.st_gid, shared);
        EXPECT_EQ(readBytes(path), "new");
    }
}

// Only a regular file of the directory is replaced: a link (one planted on a shared folder,
// pointing at another member's file) or a FIFO is refused and left as it is.
TEST(ReplaceFile, RefusesLinksAndWhatIsNoRegularFile) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("notes.txt");
    writeBytes(outside, "someone else's file");
    const QString link = dir.filePath("kotoba.001");
    ASSERT_TRUE(QFile::link(outside, link));
    const QString fifo = dir.filePath("kotoba.002");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir.filePath("kotoba.003");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("none"), dangling));

    EXPECT_EQ(core::replaceFile(link, "record"), u"シンボリックリンクなので置き換えません");
    EXPECT_EQ(core::replaceFile(dangling, "record"), u"シンボリックリンクなので置き換えません");
    EXPECT_EQ(core::replaceFile(fifo, "record"), u"通常のファイルではないので置き換えません");
    EXPECT_EQ(readBytes(outside), "someone else's file");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("none")));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
}

} // namespace
