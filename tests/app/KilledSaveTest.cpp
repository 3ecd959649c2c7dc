// A save killed at any moment leaves the old or the new file, never a torn or empty one, and the
// temporaries of killed saves do not pile up: the first save of the file by a process removes them.
#include "core/FileFixtures.h"

#include "core/RecordFile.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_files;

namespace {

// A record file large enough that a kill often lands inside the write.
core::RecordWriter records(const QString& word) {
    core::RecordWriter w;
    for (int i = 0; i < 4000; ++i)
        w.number(i).text(word).text(QStringLiteral("問題文 %1").arg(i)).endLine();
    return w;
}

QStringList temporariesIn(const QTemporaryDir& dir) {
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("kotoba.001"));
    return names;
}

void pause(long microseconds) {
    const timespec t{0, microseconds * 1000};
    ::nanosleep(&t, nullptr);
}

} // namespace

TEST(KilledSave, FiveHundredKillsLeaveTheOldOrTheNewFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kotoba.001"));
    const core::RecordWriter first = records(QStringLiteral("古い")),
                             second = records(QStringLiteral("新しい"));
    const QByteArray firstBytes = core::encodeRecords(path, first).bytes;
    const QByteArray secondBytes = core::encodeRecords(path, second).bytes;
    ASSERT_TRUE(core::writeRecords(path, first).isWritten());

    QRandomGenerator random(14);
    int kills = 0, leftOverMost = 0;
    for (int round = 0; round < 500; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n)
                core::writeRecords(path, n % 2 == 0 ? second : first);
        }
        // The moment of the kill: anywhere in the first few saves of the child.
        pause(long(random.bounded(10000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const QByteArray now = readBytes(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes)
            << "round " << round << ": " << now.size() << " bytes";
        leftOverMost = std::max<int>(leftOverMost, int(temporariesIn(dir).size()));
    }
    EXPECT_EQ(kills, 500);
    // The first save of each process removes what killed saves before it left, so at most the
    // last one's is there.
    EXPECT_LE(leftOverMost, 1);
    // The next process to save the file, the program's next run, removes the last one.
    const pid_t nextRun = ::fork();
    ASSERT_GE(nextRun, 0);
    if (nextRun == 0)
        ::_exit(core::writeRecords(path, first).isWritten() ? 0 : 1);
    int status = 0;
    ::waitpid(nextRun, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(temporariesIn(dir).isEmpty()) << oneLine(temporariesIn(dir));
    EXPECT_EQ(readBytes(path), firstBytes);
}
