// Several computers on one folder, played by real processes on a real directory: each process is
// the helper program, which reads, plays, registers or records with the program's own functions.
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/BestData.h"
#include "core/FileLock.h"
#include "core/FrequencyModel.h"
#include "core/PassCode.h"
#include "core/PassCodeRegistration.h"
#include "core/PersonalFile.h"
#include "screens/home/MemberListFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <signal.h>
#include <vector>

namespace {

using testing_support::ScriptedDialogs;

std::unique_ptr<QProcess> start(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(NORREL_SHARED_FOLDER_HELPER), arguments);
    EXPECT_TRUE(process->waitForStarted()) << arguments.join(' ').toStdString();
    return process;
}

// Waits for the process; its exit code, with what it said on stderr.
int finish(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(60000));
    const QByteArray said = process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    return process.exitCode();
}

// A process holding the lock of the file until it is killed.
std::unique_ptr<QProcess> holdLockOf(const QString& file) {
    auto holder = start({QStringLiteral("hold"), file});
    EXPECT_TRUE(holder->waitForReadyRead(10000));
    EXPECT_EQ(holder->readAllStandardOutput(), "held\n");
    return holder;
}

// The rounds of the stress run: a few here, NORREL_SHARED_FOLDER_ROUNDS=100 for the long run.
int rounds() {
    const int asked = qEnvironmentVariableIntValue("NORREL_SHARED_FOLDER_ROUNDS");
    return asked > 0 ? asked : 3;
}

const testing_support::TextQuestions kMultiplication = {
    {"２×３", "6"},  {"３×４", "12"}, {"４×６", "24"}, {"５×７", "35"}, {"６×８", "48"}, {"７×９", "63"},
    {"８×８", "64"}, {"９×６", "54"}, {"３×７", "21"}, {"４×８", "32"}, {"６×６", "36"}, {"９×９", "81"},
};

QStringList leftOverTemporaries(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.saving-*")}, QDir::Files | QDir::Hidden);
}

// The code typed is the one men_id holds for the member, as the member window checks it.
bool passCodeMatches(core::SharedData& d, const QString& code, const QString& typed) {
    ScriptedDialogs dialogs;
    d.member.MemberCode = code;
    core::ReadPassCode(d, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    const QString hashed = core::passCodeHashLike(d.pass.PassStored, code, typed);
    return !hashed.isEmpty() && core::sameStoredForm(d.pass.PassStored, hashed);
}

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        kuku = dir.filePath(QStringLiteral("kuku.mon"));
        testing_support::writeTextSet(kuku, QStringLiteral("九九"), QStringLiteral("算数"), kMultiplication);
    }

    // The record of member 000 as the next load reads it; no load may say a word.
    core::SharedData loaded() {
        core::SharedData d;
        ScriptedDialogs dialogs;
        testing_support::loadAsHomeScreen(d, dialogs, kuku);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_TRUE(dialogs.questions.isEmpty());
        return d;
    }

    QTemporaryDir dir;
    QString kuku;
};

TEST_F(SharedFolder, EightGamesOfOneMemberAtOnceAllCount) {
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE(round);
        QFile::remove(dir.filePath(QStringLiteral("kuku.000")));
        {
            core::SharedData d;
            ScriptedDialogs dialogs;
            testing_support::loadCreatingPersonalFile(d, dialogs, kuku);
        }
        // Each reads the record as it starts, then ends its game after a wait of its own.
        std::vector<std::unique_ptr<QProcess>> games;
        for (int k = 0; k < 8; ++k)
            games.push_back(start({QStringLiteral("play"), kuku, QStringLiteral("000"),
                                   QString::number(40 + 9 * k), QString::number(round * 8 + k)}));
        std::map<int, int> asked;
        std::set<QString> dates;
        for (int k = 0; k < 8; ++k) {
            ASSERT_EQ(finish(*games[std::size_t(k)]), 0) << k;
            for (const QByteArray& q : games[std::size_t(k)]->readAllStandardOutput().trimmed().split(' '))
                ++asked[q.toInt()];
            dates.insert(QStringLiteral("27/01/03.%1").arg((round * 8 + k) % 100, 5, 10, QLatin1Char('0')));
        }

        const core::SharedData d = loaded();
        EXPECT_EQ(d.record.Kaisu, 8);
        std::set<QString> recorded;
        for (int i = 1; i <= 8; ++i)
            recorded.insert(d.record.RirekiBi[i]);
        EXPECT_EQ(recorded, dates);
        EXPECT_EQ(d.record.RirekiBi[9], core::kEmptyHistoryDate);
        for (int q = 1; q <= d.set.Nmax; ++q) {
            EXPECT_EQ(d.record.Hkaisu[q], asked[q]) << q;
            // Five digits for each answer, up to the last ten.
            EXPECT_EQ(d.record.Hrireki[q].size(), 5 * std::min(asked[q], 10)) << q;
        }
        EXPECT_EQ(leftOverTemporaries(dir.path()), QStringList());
    }
}

TEST_F(SharedFolder, EightMembersRegisteringAtOnceAreAllKept) {
    // The class's folder holds both files, empty, from its first start.
    for (const char* name : {"member", "men_id"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::vector<std::unique_ptr<QProcess>> members;
    for (int k = 1; k <= 8; ++k)
        members.push_back(start({QStringLiteral("register"), dir.path(), QStringLiteral("10%1").arg(k),
                                 QStringLiteral("生徒%1").arg(k), QStringLiteral("pw%1").arg(k)}));
    for (auto& member : members)
        EXPECT_EQ(finish(*member), 0);

    core::SharedData d;
    d.settings.AppDir = dir.path() + QLatin1Char('/');
    ScriptedDialogs dialogs;
    const QStringList entries = screens::ReadMemberList(d.settings.AppDir, dialogs);
    EXPECT_EQ(entries.size(), 8);
    for (int k = 1; k <= 8; ++k) {
        const QString code = QStringLiteral("10%1").arg(k);
        EXPECT_TRUE(entries.contains(screens::memberEntry(code, QStringLiteral("生徒%1").arg(k)))) << k;
        EXPECT_TRUE(passCodeMatches(d, code, QStringLiteral("pw%1").arg(k))) << k;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The teacher adds a question while a pupil plays; another pupil answers it and saves first. The
// first pupil's save, made for the set as it was read, keeps that answer.
TEST_F(SharedFolder, AQuestionAddedDuringAGameKeepsTheAnswersItGotElsewhere) {
    core::SharedData first;
    ScriptedDialogs dialogs;
    testing_support::loadCreatingPersonalFile(first, dialogs, kuku);
    testing_support::TextQuestions added = kMultiplication;
    added.emplace_back(QStringLiteral("１１×１１"), QStringLiteral("121"));
    testing_support::writeTextSet(kuku, QStringLiteral("九九"), QStringLiteral("算数"), added);

    core::SharedData second = loaded();
    ASSERT_EQ(second.set.Nmax, 13);
    core::Commit(second.record, 13, 150, 30);
    core::GameEnd(second.record, second.set.Nmax, 30, 1, QStringLiteral("標準"),
                  QStringLiteral("27/01/03.10:00"));
    ASSERT_TRUE(core::SavePersonalFile(second, dialogs).isWritten());

    core::Commit(first.record, 1, 120, 40);
    core::GameEnd(first.record, first.set.Nmax, 40, 1, QStringLiteral("標準"),
                  QStringLiteral("27/01/03.10:01"));
    ASSERT_TRUE(core::SavePersonalFile(first, dialogs).isWritten());
    EXPECT_EQ(first.set.Nmax, 12) << "the game goes on with the set it has";

    const core::SharedData after = loaded();
    EXPECT_EQ(after.record.Kaisu, 2);
    EXPECT_EQ(after.record.Hkaisu[13], 1);
    EXPECT_EQ(after.record.Hhindo[13], 150);
    EXPECT_EQ(after.record.Hkaisu[1], 1);
    EXPECT_EQ(after.record.RirekiBi[1], QStringLiteral("27/01/03.10:01"));
}

// Two computers registering a code for the same member: the first is kept, the second told so.
TEST_F(SharedFolder, ASecondCodeForOneMemberIsRefused) {
    core::SharedData first, second;
    first.settings.AppDir = second.settings.AppDir = dir.path() + QLatin1Char('/');
    const QString code = QStringLiteral("105");
    ASSERT_TRUE(
        core::RegisterPassCode(first, code, core::newPassCodeForm(QStringLiteral("abcd"))).isWritten());
    const core::WriteResult late =
        core::RegisterPassCode(second, code, core::newPassCodeForm(QStringLiteral("wxyz")));
    ASSERT_TRUE(late.isFailed());
    EXPECT_TRUE(late.error()->message().contains(QStringLiteral("他のコンピューターで登録されました")));

    EXPECT_TRUE(passCodeMatches(first, code, QStringLiteral("abcd")));
    EXPECT_FALSE(passCodeMatches(first, code, QStringLiteral("wxyz")));
}

// A program that dies holding the lock loses it; while it lives, a save waits a few seconds, says
// so, and keeps the change for the next save.
TEST_F(SharedFolder, ALockHolderKilledNeverBlocksTheNextSave) {
    core::SharedData d;
    ScriptedDialogs dialogs;
    testing_support::loadCreatingPersonalFile(d, dialogs, kuku);
    const auto holder = holdLockOf(dir.filePath(QStringLiteral("kuku.000")));

    d.record.Hhindo[3] = 150;
    d.record.Senryaku = 4;
    EXPECT_TRUE(core::SavePersonalFile(d, dialogs).isRefused());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("他のコンピューターが記録中")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(loaded().record.Hhindo[3], 100);

    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished());
    // The next set chosen: the kept change goes to the record it belongs to first.
    const QString other = dir.filePath(QStringLiteral("other.mon"));
    testing_support::writeTextSet(other, QStringLiteral("別の"), QStringLiteral("算数"), kMultiplication);
    dialogs.answers = {true};
    testing_support::loadAsHomeScreen(d, dialogs, other);
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    const core::SharedData after = loaded();
    EXPECT_EQ(after.record.Hhindo[3], 150);
    EXPECT_EQ(after.record.Senryaku, 4);
    EXPECT_EQ(d.set.MonFile, other);
    EXPECT_EQ(d.record.Hhindo[3], 100) << "the other set's own record";
    ScriptedDialogs quiet;
    core::SharedData otherRecord;
    testing_support::loadAsHomeScreen(otherRecord, quiet, other);
    EXPECT_EQ(otherRecord.record.Hhindo[3], 100);
    EXPECT_EQ(otherRecord.record.Senryaku, 1);
}

// The record is still locked when the next set is chosen: its change is kept aside, not lost with
// the record the load replaces, and goes to its own file once the lock is free.
TEST_F(SharedFolder, AChangeStillLockedAtTheNextLoadIsKeptForItsOwnRecord) {
    core::SharedData d;
    ScriptedDialogs dialogs;
    testing_support::loadCreatingPersonalFile(d, dialogs, kuku);
    const QString other = dir.filePath(QStringLiteral("other.mon"));
    testing_support::writeTextSet(other, QStringLiteral("別の"), QStringLiteral("算数"), kMultiplication);
    const auto holder = holdLockOf(dir.filePath(QStringLiteral("kuku.000")));

    d.record.Hhindo[3] = 150;
    d.record.Senryaku = 4;
    EXPECT_TRUE(core::SavePersonalFile(d, dialogs).isRefused());
    dialogs.answers = {true};
    testing_support::loadAsHomeScreen(d, dialogs, other);
    ASSERT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("他のコンピューターが記録中")));
    EXPECT_EQ(d.record.Hhindo[3], 100) << "the other set's own record";
    EXPECT_EQ(loaded().record.Hhindo[3], 100);
    {
        // A program ending now cannot keep the change any longer, and says so.
        core::SharedData ending = d;
        ScriptedDialogs endDialogs;
        core::SaveRecordChangesAtEnd(ending, endDialogs);
        ASSERT_EQ(endDialogs.messages.size(), 1);
        EXPECT_EQ(endDialogs.messages[0],
                  QStringLiteral("kuku.000 への変更は記録できませんでした。"
                                 "他のコンピューターが記録中か、ファイルに書き込めません。"));
    }

    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished());
    // A save of the other set's record writes the kept change to kuku's first.
    d.record.Hhindo[5] = 120;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    EXPECT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join('\n').toStdString();
    const core::SharedData kukuRecord = loaded();
    EXPECT_EQ(kukuRecord.record.Hhindo[3], 150);
    EXPECT_EQ(kukuRecord.record.Hhindo[5], 100);
    EXPECT_EQ(kukuRecord.record.Senryaku, 4);
    ScriptedDialogs quiet;
    core::SharedData otherRecord;
    testing_support::loadAsHomeScreen(otherRecord, quiet, other);
    EXPECT_EQ(otherRecord.record.Hhindo[3], 100);
    EXPECT_EQ(otherRecord.record.Hhindo[5], 120);
    EXPECT_EQ(otherRecord.record.Senryaku, 1);
    // Written once: a later save does not apply it again.
    d.record.Hhindo[5] = 130;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    EXPECT_EQ(loaded().record.Hhindo[3], 150);
    EXPECT_TRUE(d.recordChangesKept.empty());
}

// Two editors recording one set write its rank file one after the other: while another program
// holds the lock, the file is left as it is and the failure says why.
TEST_F(SharedFolder, ARankFileIsWrittenOnlyUnderItsLock) {
    core::SharedData d;
    ScriptedDialogs dialogs;
    testing_support::loadCreatingPersonalFile(d, dialogs, kuku);
    const QString rankFile = core::rankFileName(d);
    ASSERT_TRUE(core::SaveRankFile(d).isWritten());
    const auto bytes = [&] {
        QFile file(rankFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = bytes();
    const auto holder = holdLockOf(rankFile);

    d.best.BestName[1] = QStringLiteral("はなこ");
    d.best.BestScore[1] = 900;
    d.best.BestDate[1] = QStringLiteral("2026/12/01");
    const core::WriteResult locked = core::SaveRankFile(d);
    ASSERT_TRUE(locked.isFailed());
    EXPECT_TRUE(locked.error()->message().contains(QStringLiteral("他のコンピューターが記録中")))
        << locked.error()->message().toStdString();
    EXPECT_EQ(bytes(), before);

    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished());
    ASSERT_TRUE(core::SaveRankFile(d).isWritten());
    EXPECT_NE(bytes(), before);
    EXPECT_TRUE(leftOverTemporaries(dir.path()).isEmpty());
}

} // namespace
