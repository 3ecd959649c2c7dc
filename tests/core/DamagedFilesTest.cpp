// Damaged and hostile question sets and personal files: each says what is wrong in the loader's
// own words, loads what can be read, and never reads or writes past the shared arrays.
#include "FileFixtures.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/Cp932.h"
#include "core/FrequencyModel.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"

#include <QDir>

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace testing_files;
using core::SharedData;
using testing_support::ScriptedDialogs;

namespace {

QStringList damagedMessages(const std::vector<int>& errors) {
    QStringList out;
    for (int e : errors)
        out << damagedSetMessage(e);
    return out;
}

struct Loaded {
    SharedData d;
    ScriptedDialogs dialogs;
};

std::unique_ptr<Loaded> load(const QString& monFile) {
    auto l = std::make_unique<Loaded>();
    testing_support::loadAsHomeScreen(l->d, l->dialogs, monFile);
    return l;
}

} // namespace

// The table of tests/fixtures/broken/README.md.
TEST(DamagedFiles, BrokenFixturesReportWhatTheyMust) {
    struct Case {
        const char* name;
        std::vector<int> errors;
        qint16 nmax;
    };
    const std::vector<Case> cases = {
        {"empty", {62}, 0},        {"missing-question", {62}, 2}, {"short-line", {13}, 2},
        {"not-a-number", {13}, 0}, {"huge-count", {6}, 0},        {"negative-count", {9}, 0},
        {"extra-line", {}, 1},     {"unclosed-quote", {13}, 1},   {"bad-record", {9}, 2},
        {"cut-record", {62}, 1},   {"damaged-counters", {}, 2},   {"quote-in-field", {}, 1},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString mon = copyFixtures(dir, {QStringLiteral("broken/%1.mon").arg(c.name)});
        copyFixtures(dir, {QStringLiteral("broken/%1.000").arg(c.name)});
        const auto l = load(mon);
        EXPECT_EQ(l->dialogs.messages, damagedMessages(c.errors))
            << c.name << ": " << oneLine(l->dialogs.messages);
        EXPECT_EQ(l->d.set.Nmax, c.nmax) << c.name;
        // A record read without a fault stays as read (1); a fault sets 0; no record, 2.
        const bool hasRecord = QFileInfo::exists(dir.filePath(QStringLiteral("%1.000").arg(c.name)));
        EXPECT_EQ(l->d.record.KojinStat, hasRecord ? (c.errors.empty() ? 1 : 0) : 2) << c.name;
    }
}

TEST(DamagedFiles, ReadsWhatStandsBesideTheDamage) {
    QTemporaryDir dir;
    const auto shifted = load(copyFixtures(dir, {"broken/unclosed-quote.mon"}));
    EXPECT_EQ(shifted->d.set.Taitoru, core::FieldValue::text("題名\r\n0,"));
    EXPECT_EQ(shifted->d.set.Mondai[1], "q1");

    const auto missing = load(copyFixtures(dir, {"broken/missing-question.mon"}));
    EXPECT_EQ(missing->d.set.Mondai[2], "q2");

    // A strategy past the table and a setting past the three settings are not taken.
    const auto record = load(copyFixtures(dir, {"broken/bad-record.mon", "broken/bad-record.000"}));
    EXPECT_EQ(record->d.record.Senryaku, 0);
    EXPECT_EQ(record->d.record.Hsettei[1], 1);
    EXPECT_EQ(record->d.record.Hhindo[1], 100);
    EXPECT_EQ(record->d.record.Hhindo[2], 60);
    EXPECT_EQ(record->d.record.Hsettei[2], 2);
}

// Counters of a damaged record are held to their ranges where a commit uses them, so the new
// mean never leaves 16 bits (the sanitizer build traps such a conversion).
TEST(DamagedFiles, DamagedCountersStayInRangeThroughACommit) {
    QTemporaryDir dir;
    const auto l = load(copyFixtures(dir, {"broken/damaged-counters.mon", "broken/damaged-counters.000"}));
    ASSERT_EQ(l->d.record.Hkaisu[1], -1);
    ASSERT_EQ(l->d.record.Hbyo[2], 32767);
    for (int q = 1; q <= 2; ++q) {
        core::Commit(l->d.record, q, 50, 30);
        EXPECT_GE(l->d.record.Hkaisu[q], 1) << q;
        EXPECT_GE(l->d.record.Hbyo[q], 0) << q;
        EXPECT_LE(l->d.record.Hbyo[q], 6000) << q;
    }
    EXPECT_EQ(l->d.record.Hbyo[1], 3000);
}

// A kept undecodable byte before a duplicated cell: after a save the question still matches
// its record, rather than falling back to a new question's frequency of 100.
TEST(DamagedFiles, AQuestionWithKeptBytesMatchesItsRecordAfterASave) {
    QTemporaryDir dir;
    const auto l = load(copyFixtures(dir, {"broken/kept-lead-byte.mon", "broken/kept-lead-byte.000"}));
    ASSERT_EQ(l->d.record.Hhindo[1], 50) << oneLine(l->dialogs.messages);
    ASSERT_TRUE(core::SavePersonalFile(l->d, l->dialogs).isWritten());
    ASSERT_TRUE(core::SaveQuestionSet(l->d).isWritten());
    const auto again = load(dir.filePath("kept-lead-byte.mon"));
    EXPECT_TRUE(again->dialogs.messages.isEmpty()) << oneLine(again->dialogs.messages);
    EXPECT_EQ(again->d.set.Mondai[1], l->d.set.Mondai[1]);
    EXPECT_EQ(again->d.record.Hhindo[1], 50);
}

// Not a regular file, or far too large: the loader's damaged-file message, and nothing read.
TEST(DamagedFiles, SetsThatAreNoFilesOrFarTooLargeAreRefused) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.mon");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.mon");
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile huge(dir.filePath("huge.mon"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(200LL * 1024 * 1024));
    huge.close();
    const std::pair<QString, int> cases[] = {{fifo, 75}, {folder, 75}, {huge.fileName(), 7}};
    for (const auto& [path, error] : cases) {
        const auto l = load(path);
        EXPECT_EQ(l->dialogs.messages, damagedMessages({error})) << oneLine(l->dialogs.messages);
        EXPECT_EQ(l->d.record.KojinStat, 2);
    }
    // A personal file that is a FIFO does not hold the load either; the set is not selected, so
    // that no record is written over it.
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("kotoba.000")).constData(), 0600), 0);
    const auto l = load(mon);
    ASSERT_EQ(l->dialogs.messages.size(), 1);
    EXPECT_TRUE(l->dialogs.messages[0].startsWith("エラー 75: ")) << oneLine(l->dialogs.messages);
    EXPECT_EQ(l->d.record.KojinStat, 2);
}

TEST(DamagedFiles, CountAboveTheArraysLoadsThreeHundred) {
    QTemporaryDir dir;
    QByteArray bytes = "301,\"j24\",\"t\"\r\n0,\"\",\"g\"\r\n";
    for (int i = 1; i <= 301; ++i)
        bytes += "10,\"a\",\"q" + QByteArray::number(i) + "\"\r\n";
    const QString mon = dir.filePath("big.mon");
    writeBytes(mon, bytes);
    const auto l = load(mon);
    EXPECT_EQ(l->dialogs.messages, damagedMessages({9})) << oneLine(l->dialogs.messages);
    EXPECT_EQ(l->d.set.Nmax, 300);
    EXPECT_EQ(l->d.set.Mondai[300], "q300");
    EXPECT_TRUE(l->d.set.Mondai[301].isEmpty());
    EXPECT_EQ(l->d.record.Hgohin[0], 30000);
}

TEST(DamagedFiles, FiftyMegabyteFilesEndInTime) {
    QTemporaryDir dir;
    // A well-formed set of 300 huge questions.
    const QString big = dir.filePath("big.mon");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(core::cp932::encode("300,\"j24\",\"大きい\"\r\n0,\"\",\"g\"\r\n").bytes);
        const QByteArray text(170 * 1024, 'x');
        for (int i = 1; i <= 300; ++i)
            f.write("10,\"a\",\"" + QByteArray::number(i) + text + "\"\r\n");
    }
    ASSERT_GT(QFileInfo(big).size(), 50 * 1000 * 1000);
    const auto l = load(big);
    EXPECT_TRUE(l->dialogs.messages.isEmpty()) << oneLine(l->dialogs.messages);
    EXPECT_EQ(l->d.set.Nmax, 300);
    EXPECT_TRUE(l->d.set.Mondai[300].startsWith("300xxx"));
    const core::QuestionSetHeader header = core::ReadQuestionSetHeader(big);
    EXPECT_TRUE(header.readable);
    EXPECT_EQ(header.Taitoru, "大きい");

    // 50 MB of noise: said, never a crash.
    const QString noise = dir.filePath("noise.mon");
    QByteArray bytes(50 * 1000 * 1000, '\0');
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    writeBytes(noise, bytes);
    const auto n = load(noise);
    EXPECT_LE(n->d.set.Nmax, core::kMaxQuestions);
    EXPECT_GE(n->d.set.Nmax, 0);
    core::ReadQuestionSetHeader(noise);
}
