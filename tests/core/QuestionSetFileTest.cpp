#include "FileFixtures.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/Cp932.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace testing_files;
using core::SharedData;
using testing_support::loadAsHomeScreen;
using testing_support::ScriptedDialogs;

// The member is left at its default here, and the record is found as kotoba.000 beside the set;
// with member number 012 the same set goes with kotoba.012.
TEST(QuestionSetFile, LoadsTextSetWithItsRecord) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, mon);

    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(d.record.KojinStat, 1); // a load without error leaves it as it was
    const core::QuestionSet& s = d.set;
    EXPECT_EQ(s.Nmax, 3);
    EXPECT_EQ(s.Zokusei, "j42");
    EXPECT_EQ(s.Shu, "j");
    EXPECT_EQ(s.ShuPat, "j??");
    // The digits of the code are the matrix, rows of the name Tate first: "j42" gives 4 and 2.
    EXPECT_EQ(s.Tate, 4);
    EXPECT_EQ(s.Yoko, 2);
    EXPECT_EQ(s.Taitoru, core::FieldValue::text("ことわざ"));
    EXPECT_EQ(s.Janru, core::FieldValue::text("初級"));
    EXPECT_EQ(s.Mochibyo[2], 25);
    EXPECT_EQ(s.Kaito[3], "いぬも歩けば");
    // The load keeps the figure suffix inside the text; taking it apart is left to
    // SplitFigureSuffix.
    EXPECT_EQ(s.Mondai[2], "ねこの手も借りたい<pic>neko.bmp");
    EXPECT_EQ(s.KojinFile, dir.filePath("kotoba.000"));

    const core::PersonalRecord& r = d.record;
    EXPECT_EQ(r.Kaisu, 2);
    EXPECT_EQ(r.Hgohin[0], 250);
    EXPECT_EQ(r.Hgohin[2], 250);
    EXPECT_EQ(r.RirekiBi[1], "26/12/19.10:15");
    EXPECT_EQ(r.RirekiHou[2], "弱点");
    EXPECT_EQ(r.RirekiBi[30], "--/--/--.++:++");
    EXPECT_EQ(r.Junjo, "ｼｬﾌﾙ出題");
    EXPECT_EQ(r.OtasukeShu, 4);
    EXPECT_EQ(r.Shutsudai, 8);
    EXPECT_EQ(r.MadoA, (std::array<qint16, 4>{120, 2904, 9600, 6675}));
    // Window values are signed, so a negative position such as -120 has to survive the reading.
    EXPECT_EQ(r.MadoB, (std::array<qint16, 4>{-120, 0, 8000, 6000}));
    EXPECT_EQ(r.MadoC, (std::array<qint16, 4>{100, 200, 3000, 2000}));
    EXPECT_EQ(r.FontMei, "ＭＳ 明朝");
    EXPECT_EQ(r.SeigyoA, 3);
    EXPECT_EQ(r.SeigyoB, 7);
    EXPECT_EQ(r.Hyojibyo, 5);
    EXPECT_EQ(r.Senryaku, 2);
    EXPECT_EQ(r.Hhindo[1], 80);
    EXPECT_EQ(r.Hsettei[3], 0);
    EXPECT_EQ(r.Hbyo[3], 2520);
    EXPECT_EQ(r.Hrireki[1], "08030");
}

// Raw bytes are compared, so quoting, line ends and encoding must all come out as they went in.
// Just the .mon is copied, which means that the set has to be complete in memory even though it
// has no personal record.
TEST(QuestionSetFile, SaveWritesTheLoadedSetBackByteForByte) {
    QTemporaryDir dir;
    for (const char* fixture : {"sets/kotoba.mon", "sets/zukei.mon", "sets/badbytes.mon"}) {
        const QString mon = copyFixtures(dir, {fixture});
        SharedData d;
        ScriptedDialogs dialogs;
        loadAsHomeScreen(d, dialogs, mon);
        // zukei is of kind h: the load makes its code g81, which the graphic editor would keep.
        if (d.set.ShuPat == "h??")
            d.set.Zokusei = "h81";
        // The save goes to MonFile. With a new name there, the bytes compared come from memory and
        // not from the copy that was loaded.
        d.set.MonFile = dir.filePath("written.mon");
        ASSERT_TRUE(core::SaveQuestionSet(d).isWritten()) << fixture;
        EXPECT_EQ(readBytes(d.set.MonFile), readBytes(fixturePath(fixture))) << fixture;
    }
}

TEST(QuestionSetFile, ReadsOldFilesWhateverTheLetterCase) {
    // OLD.MON and OLD.000 on disk: LF line ends, a two-character code, an unquoted numeric title,
    // and a record of the earlier layout.
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/OLD.MON", "sets/OLD.000"});
    SharedData d;
    // Marker values: this record does not supply MadoB and MadoC, and the load has to leave them
    // as they are in memory instead of clearing them.
    d.record.MadoB = {1, 2, 3, 4};
    d.record.MadoC = {5, 6, 7, 8};
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, dir.filePath("old.mon"));

    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(d.set.Zokusei, "j24");
    EXPECT_EQ(d.set.ShuPat, "j??");
    EXPECT_EQ(d.set.Taitoru, core::FieldValue::number(1999));
    EXPECT_EQ(d.set.Mondai[2], "ビー");
    EXPECT_EQ(d.record.Junjo, "作成順出題");
    EXPECT_EQ(d.record.Shutsudai, 6);
    EXPECT_EQ(d.record.Senryaku, 3);
    EXPECT_EQ(d.record.Hyojibyo, 0);
    EXPECT_EQ(d.record.MadoB, (std::array<qint16, 4>{1, 2, 3, 4}));
    EXPECT_EQ(d.record.MadoC, (std::array<qint16, 4>{5, 6, 7, 8}));

    // The numeric title is written back unquoted, into the file that is there.
    d.set.Nmax = 1;
    // The set was opened as old.mon, yet the save has to land in OLD.MON; a second file differing
    // only in case would make later lookups ambiguous. The LF line ends of the old file become CR
    // LF. The check that old.mon is absent needs a file system that distinguishes case.
    ASSERT_TRUE(core::SaveQuestionSet(d).isWritten());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("old.mon")));
    EXPECT_TRUE(readBytes(dir.filePath("OLD.MON")).startsWith("1,\"j24\",1999\r\n"));
}

TEST(QuestionSetFile, KindLetterSurvivesOnlyInThePattern) {
    struct Case {
        const char* firstLine;
        const char* shu;
        const char* shuPat;
        const char* zokusei;
    };
    // In the first case the letter s is folded into kind j, and the five half-width units of
    // "abcde" turn 81 into 24, giving "j24". In the second, h is folded into g and the code
    // becomes "g81" whatever the answer. The original letter is then left in ShuPat alone.
    const std::vector<Case> cases = {
        {"1,\"s81\",\"t\"", "j", "s??", "j24"},
        {"1,\"h42\",\"t\"", "g", "h??", "g81"},
    };
    for (const Case& c : cases) {
        // Declined, the record is never made; accepted, the new record is made from the loaded set,
        // whose code is by then the normalised one: the kind must survive both.
        for (const bool create : {false, true}) {
            QTemporaryDir dir;
            const QString mon = dir.filePath("s.mon");
            writeBytes(mon, QByteArray(c.firstLine) + "\r\n0,\"\",\"g\"\r\n10,\"abcde\",\"q\"\r\n");
            SharedData d;
            ScriptedDialogs dialogs;
            dialogs.answers = {create};
            loadAsHomeScreen(d, dialogs, mon);
            EXPECT_EQ(d.set.Shu, c.shu) << c.firstLine << create;
            EXPECT_EQ(d.set.ShuPat, c.shuPat) << c.firstLine << create;
            EXPECT_EQ(d.set.Zokusei, c.zokusei) << c.firstLine << create;
            // The record file exists exactly when the reply was yes.
            EXPECT_EQ(QFileInfo::exists(dir.filePath("s.000")), create);
        }
    }
}

// Covers the whole life of a new record: the question names the member, a yes writes the file with
// the member's number as its extension, and a second load takes that file without asking.
TEST(QuestionSetFile, MissingPersonalFileAsksAndCreatesOnYes) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    SharedData d;
    d.member = {"012", "山田"};
    // A value other than the default, so that the 1 expected below shows the new record being
    // reset and not merely left alone.
    d.record.Senryaku = 4;
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    loadAsHomeScreen(d, dialogs, mon);

    EXPECT_EQ(dialogs.questions, QStringList{"山田　さん用のこの問題に対するファイルは作成されておりません。"
                                             "新規作成しますか？（はいで新規作成）"});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    EXPECT_EQ(d.record.KojinNew, 1);
    EXPECT_EQ(d.record.KojinStat, 0); // the silent end after the creation
    EXPECT_EQ(d.record.Senryaku, 1);
    EXPECT_EQ(d.record.Hhindo[3], 100);
    EXPECT_EQ(d.record.Hgohin[0], 300);
    // The file is in CP932, so it is decoded before being compared with Unicode literals. The full
    // path of the set is part of the first line.
    const QString created = core::cp932::decode(readBytes(dir.filePath("kotoba.012")));
    EXPECT_TRUE(created.startsWith("3,\"" + mon + "\",8,2,4,\"ｺｺ問題ﾃﾞｰﾀ\"\r\n\"山田\",0,300,"))
        << created.toStdString();
    EXPECT_TRUE(created.endsWith("\r\n100,1,0,0,\"\",\"犬も歩けば棒に当たる\",\"\",\"\"\r\n"))
        << created.toStdString();

    // The file just made is read back without a question.
    ScriptedDialogs again;
    // The same SharedData is used again with no reply queued. KojinStat goes from 0 to 1, so the
    // state left by the creation does not stick to the next load.
    loadAsHomeScreen(d, again, mon);
    EXPECT_TRUE(again.questions.isEmpty());
    EXPECT_TRUE(again.messages.isEmpty()) << oneLine(again.messages);
    EXPECT_EQ(d.record.KojinStat, 1);
}

TEST(QuestionSetFile, DecliningLeavesNoFileAndMarksTheSetUnloaded) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    SharedData d;
    // Set beforehand to show that declining clears the mark of an earlier creation.
    d.record.KojinNew = 1;
    ScriptedDialogs dialogs;
    dialogs.answers = {false};
    loadAsHomeScreen(d, dialogs, mon);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(d.record.KojinStat, 2);
    EXPECT_EQ(d.record.KojinNew, 0);
    // Declining still leaves default values in the record in memory; it is the file that is not
    // made.
    EXPECT_EQ(d.record.Hhindo[1], 100);
    // Listing the directory also catches a stray temporary file, which a check for kotoba.000
    // alone would miss.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kotoba.mon"});
}

TEST(QuestionSetFile, MissingSetFileIsSaidAndCreatesNothing) {
    QTemporaryDir dir;
    SharedData d;
    ScriptedDialogs dialogs;
    // A yes is ready on purpose: if the load asked about the record before noticing that the set
    // is missing, a record without a set would be created.
    dialogs.answers = {true};
    const QString mon = dir.filePath("nothere.mon");
    loadAsHomeScreen(d, dialogs, mon);
    EXPECT_EQ(dialogs.messages, QStringList{"エラー 53: 問題集ファイル " + mon + " が見つかりません."});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(d.record.KojinStat, 2);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    ScriptedDialogs noPath;
    // A missing directory is told apart from a missing file: 76 here, 53 above.
    loadAsHomeScreen(d, noPath, dir.filePath("nodir/x.mon"));
    EXPECT_EQ(noPath.messages, QStringList{"エラー 76: パスが見つかりません."});
    EXPECT_EQ(d.record.KojinStat, 2);
}

TEST(QuestionSetFile, KindAndMatrixFromCodeAndLongestAnswer) {
    struct Case {
        QString code;
        QStringList answers;
        QString zokusei, shu, shuPat;
    };
    // Width is counted in half-width units, a full-width character being two: "ねこa" is 2+2+1 = 5
    // and "ねこだ" is 6. Up to 5 units give 24, 6 to 25 give 42, and 26 give 81, so the cases sit on
    // both sides of each limit. Kinds g and h come out as g81 without regard to the answer length.
    const std::vector<Case> cases = {
        {"j81", {}, "j24", "j", "j??"},             // no questions: 2 x 4
        {"j24", {"abcde", "x"}, "j24", "j", "j??"}, // 5 half-width units
        {"j24", {"ねこa"}, "j24", "j", "j??"},      // two full-width and one half-width
        {"t24", {"ねこだ"}, "j42", "j", "t??"},     // 6 units
        {"f24", {QString(25, 'a')}, "j42", "j", "f??"},
        {"v24", {QString(26, 'a')}, "j81", "j", "v??"},
        {"g24", {"1100120014001500"}, "g81", "g", "g??"},
        {"h42", {"x"}, "g81", "g", "h??"},
    };
    for (const Case& c : cases) {
        core::QuestionSet set;
        set.Zokusei = c.code;
        // Questions count from 1, so answer i goes to slot i + 1, and Nmax has to match the number
        // of slots filled.
        set.Nmax = qint16(c.answers.size());
        for (int i = 0; i < c.answers.size(); ++i)
            set.Kaito[i + 1] = c.answers[i];
        core::SetKindFromCode(set);
        core::DeriveMatrix(set);
        EXPECT_EQ(set.Zokusei, c.zokusei) << c.code.toStdString();
        EXPECT_EQ(set.Shu, c.shu) << c.code.toStdString();
        EXPECT_EQ(set.ShuPat, c.shuPat) << c.code.toStdString();
    }

    // An unknown kind letter leaves the kind of the previous set in place.
    core::QuestionSet set;
    // Shu and ShuPat hold different letters here, so the check also shows that neither is rebuilt
    // from the other.
    set.Shu = "g";
    set.ShuPat = "h??";
    set.Zokusei = "x24";
    core::SetKindFromCode(set);
    EXPECT_EQ(set.Shu, "g");
    EXPECT_EQ(set.ShuPat, "h??");
}

TEST(QuestionSetFile, FailedSaveKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, mon);
    const QByteArray before = readBytes(mon);

    d.set.Mondai[2] = QStringLiteral("犬😀");
    const core::WriteResult unencodable = core::SaveQuestionSet(d);
    ASSERT_TRUE(unencodable.isFailed());
    EXPECT_EQ(unencodable.error()->file, mon);
    EXPECT_EQ(unencodable.error()->text, QStringLiteral("犬😀"));
    EXPECT_EQ(readBytes(mon), before);
    const QString kept = QStringLiteral("元のファイルはそのまま残っています");
    EXPECT_TRUE(unencodable.error()->message().contains(kept));

    // A new file: there is no old one to keep, and the system's reason is said in Japanese.
    d.set.MonFile = dir.filePath("new.mon");
    const core::WriteResult unencodableNew = core::SaveQuestionSet(d);
    ASSERT_TRUE(unencodableNew.isFailed());
    EXPECT_FALSE(unencodableNew.error()->message().contains(kept))
        << unencodableNew.error()->message().toStdString();

    d.set.MonFile = dir.filePath("gone/kotoba.mon");
    d.set.Mondai[2] = "ok";
    const core::WriteResult noDirectory = core::SaveQuestionSet(d);
    ASSERT_TRUE(noDirectory.isFailed());
    const QString said = noDirectory.error()->message();
    EXPECT_TRUE(said.contains(d.set.MonFile));
    EXPECT_FALSE(said.contains(kept));
    EXPECT_FALSE(
        QString(said).remove(d.set.MonFile).contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
        << said.toStdString();
}

// The header is read without dialogs: whatever goes wrong, be it a bad number, an empty file or no
// file, ends in readable being false and both texts empty. A numeric title arrives as text,
// "1999", whereas the full load keeps it as a number.
TEST(QuestionSetFile, HeaderForTheHomeList) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon", "sets/OLD.MON", "broken/not-a-number.mon", "broken/empty.mon"});
    const core::QuestionSetHeader kotoba = core::ReadQuestionSetHeader(dir.filePath("kotoba.mon"));
    EXPECT_TRUE(kotoba.readable);
    EXPECT_EQ(kotoba.Nmax, 3);
    EXPECT_EQ(kotoba.Taitoru, "ことわざ");
    EXPECT_EQ(kotoba.Janru, "初級");
    const core::QuestionSetHeader old = core::ReadQuestionSetHeader(dir.filePath("old.mon"));
    EXPECT_TRUE(old.readable);
    EXPECT_EQ(old.Taitoru, "1999");
    EXPECT_EQ(old.Janru, "一般");
    for (const char* name : {"not-a-number.mon", "empty.mon", "missing.mon"}) {
        const core::QuestionSetHeader h = core::ReadQuestionSetHeader(dir.filePath(name));
        EXPECT_FALSE(h.readable) << name;
        EXPECT_TRUE(h.Taitoru.isEmpty() && h.Janru.isEmpty()) << name;
    }
}
