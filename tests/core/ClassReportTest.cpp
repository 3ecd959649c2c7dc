#include "core/ClassReport.h"
#include "core/ClassReportFormats.h"

#include "support/ClassRecords.h"
#include "support/QStringPrinter.h"
#include "support/Trails.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testing_support::playGames;
using testing_support::writeRecord;

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A class's folder: two sets with the records of three members (one of them damaged), a damaged
// set with a record, a rank file and a file of another program that only look like records.
struct ClassFolder {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    ClassFolder() {
        auto questions = testing_support::numberedQuestions(8);
        questions[6].first = QStringLiteral("図の問題7\r\n二行目<pic>zu01.bmp");
        testing_support::writeTextSet(path("eigo.mon"), QStringLiteral("英単語"), QStringLiteral("英語"),
                                      questions);
        testing_support::writeTextSet(path("kokugo.mon"), QStringLiteral("漢字"), QStringLiteral("国語"),
                                      testing_support::numberedQuestions(10));
        writeRecord(path("eigo.mon"), QStringLiteral("000"), QStringLiteral("誰でもＯＫ汎用"), [](auto&) {});
        writeRecord(path("eigo.mon"), QStringLiteral("012"), QStringLiteral("山田花子"),
                    [](core::PersonalRecord& r) {
                        playGames(r, 12, 440, 40, QStringLiteral("26/12/30.19:05"));
                        r.Hrireki[3] = testing_support::trail({"20000", "20000", "05011"});
                        r.Hrireki[5] = QStringLiteral("20000");
                        r.Hrireki[7] = testing_support::trail({"20000", "20000", "20000", "05011"});
                        r.Hrireki[8] = testing_support::trail({"05011", "04012"});
                    });
        writeRecord(
            path("eigo.mon"), QStringLiteral("013"), QStringLiteral("佐藤一郎"),
            [](core::PersonalRecord& r) { playGames(r, 1, 760, 0, QStringLiteral("26/12/31.08:00")); });
        writeRecord(path("kokugo.mon"), QStringLiteral("012"), QStringLiteral("山田花子"), [](auto&) {});
        writeBytes(path("kokugo.013"), "10,\"x\"\r\n");
        writeBytes(path("broken.mon"), "\x81\x81\x81,,\r\n");
        writeBytes(path("broken.012"), "garbage");
        writeBytes(path("eigo.j24"), "rank");
        writeBytes(path("notes.123"), "not a record");
        // A record that is no regular file: said, and never opened (a pipe would wait forever).
        EXPECT_EQ(mkfifo(QFile::encodeName(path("kokugo.014")).constData(), 0600), 0);
    }
};

TEST(ClassReport, EveryMembersRecordOfEverySet) {
    ClassFolder folder;
    const core::ClassReport report = core::buildClassReport(folder.dir.path());
    QStringList rows;
    for (const core::MemberSetRecord& row : report.rows)
        rows << row.setName + u' ' + row.memberCode + u' ' + row.memberName;
    ASSERT_EQ(rows, (QStringList{"broken.mon 012 ", "eigo.mon 000 誰でもＯＫ汎用", "eigo.mon 012 山田花子",
                                 "eigo.mon 013 佐藤一郎", "kokugo.mon 012 山田花子", "kokugo.mon 013 ",
                                 "kokugo.mon 014 "}))
        << rows.join(u'\n').toStdString();
    EXPECT_TRUE(report.unreadableSets.empty());
    // A damaged set and a damaged record say so, with what could be read.
    EXPECT_TRUE(report.rows[0].problem.startsWith(QStringLiteral("エラー 13 が発生しました")))
        << report.rows[0].problem.toStdString();
    EXPECT_TRUE(report.rows[5].problem.startsWith(QStringLiteral("エラー 62 が発生しました")))
        << report.rows[5].problem.toStdString();
    EXPECT_TRUE(report.rows[4].problem.isEmpty());
    EXPECT_TRUE(report.rows[6].problem.startsWith(QStringLiteral("エラー 75: ")))
        << report.rows[6].problem.toStdString();

    const core::MemberSetRecord& played = report.rows[2];
    EXPECT_EQ(played.title, u"英単語");
    EXPECT_EQ(played.questions, 8);
    EXPECT_EQ(played.games, 12);
    EXPECT_EQ(played.lastDate, u"26/12/30.19:05");
    EXPECT_EQ(played.lastScore, 55.0);
    EXPECT_EQ(played.lastChange, -5.0);
    EXPECT_EQ(played.trend, (std::vector<double>{100, 95, 90, 85, 80, 75, 70, 65, 60, 55}));
    ASSERT_EQ(played.mostMissed.size(), 3u);
    EXPECT_EQ(core::missText(played.mostMissed[0]), u"Q7 (3/4) 図の問題7 二行目");
    EXPECT_EQ(core::missText(played.mostMissed[1]), u"Q3 (2/3) 問題3");
    EXPECT_EQ(core::missText(played.mostMissed[2]), u"Q5 (1/1) 問題5");
    EXPECT_TRUE(played.problem.isEmpty());

    // One game: a score, but no change and no trend to speak of.
    const core::MemberSetRecord& once = report.rows[3];
    EXPECT_EQ(once.games, 1);
    EXPECT_EQ(once.lastScore, 95.0);
    EXPECT_FALSE(once.lastChange);
    EXPECT_EQ(once.trend, std::vector<double>{95});
    // No game at all.
    EXPECT_FALSE(report.rows[1].lastScore);
    EXPECT_TRUE(report.rows[1].lastDate.isEmpty());
    EXPECT_TRUE(report.rows[1].trend.empty());
}

TEST(ClassReport, TextJsonAndCsv) {
    ClassFolder folder;
    const core::ClassReport report = core::buildClassReport(folder.dir.path());

    const QStringList text = core::classReportText(report).split(u'\n');
    EXPECT_EQ(
        text.mid(3, 6),
        (QStringList{"== eigo.mon 「英単語」 (8 questions)", "  000 誰でもＯＫ汎用  no games",
                     "  012 山田花子  12 games  last 26/12/30.19:05  mean 55.0 (-5.0)  trend 100.0 95.0 "
                     "90.0 85.0 80.0 75.0 70.0 65.0 60.0 55.0 (-45.0 over 10 games)",
                     "      most missed: Q7 (3/4) 図の問題7 二行目 | Q3 (2/3) 問題3 | Q5 (1/1) 問題5",
                     "  013 佐藤一郎  1 game  last 26/12/31.08:00  mean 95.0",
                     "== kokugo.mon 「漢字」 (10 questions)"}));
    EXPECT_TRUE(text[2].startsWith(QStringLiteral("      message: エラー 13")))
        << text.join(u'\n').toStdString();

    const QList<QByteArray> json = core::classReportJson(report).split('\n');
    ASSERT_EQ(json.size(), 8); // seven records, the last line end
    const QJsonObject played = QJsonDocument::fromJson(json[2]).object();
    EXPECT_EQ(played["member"].toString(), u"012");
    EXPECT_EQ(played["games"].toInt(), 12);
    EXPECT_EQ(played["lastScore"].toDouble(), 55.0);
    EXPECT_EQ(played["lastChange"].toDouble(), -5.0);
    EXPECT_EQ(played["trend"].toArray().size(), 10);
    EXPECT_EQ(played["mostMissed"].toArray()[0].toObject()["question"].toInt(), 7);
    EXPECT_TRUE(played["problem"].isNull());
    EXPECT_TRUE(QJsonDocument::fromJson(json[1]).object()["lastScore"].isNull());
    EXPECT_TRUE(QJsonDocument::fromJson(json[0]).object()["problem"].toString().startsWith(u"エラー 13"));

    const QStringList csv = QString::fromUtf8(core::classReportCsv(report)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(csv[0],
              u"set,title,member,name,questions,games,last_date,last_score,last_change,trend,most_missed,"
              u"problem");
    EXPECT_EQ(csv[3],
              u"eigo.mon,英単語,012,山田花子,8,12,26/12/30.19:05,55.0,-5.0,100.0 95.0 90.0 85.0 80.0 75.0 "
              u"70.0 65.0 60.0 55.0,Q7 (3/4) 図の問題7 二行目 | Q3 (2/3) 問題3 | Q5 (1/1) 問題5,");
    EXPECT_TRUE(csv[1].startsWith(u"broken.mon,,012,,0,0,,,,,,エラー 13")) << csv[1].toStdString();
}

TEST(ClassReport, ReadsWithoutWritingAnything) {
    ClassFolder folder;
    const testing_support::DirectoryState before(folder.dir.path());
    core::buildClassReport(folder.dir.path());
    EXPECT_TRUE(testing_support::DirectoryState(folder.dir.path()) == before);
    EXPECT_FALSE(QFile::exists(folder.path("kokugo.000"))); // no record is ever created
}

} // namespace
