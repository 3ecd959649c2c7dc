#include "FileFixtures.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/Cp932.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"

#include <gtest/gtest.h>

using namespace testing_files;
using core::SharedData;
using testing_support::loadAsHomeScreen;
using testing_support::ScriptedDialogs;

namespace {

QStringList numbered(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("q%1").arg(i);
    return out;
}

// A set with these question texts, question i at frequency 10 × i, saved with its record.
void writeSetWithRecord(const QString& mon, const QStringList& texts) {
    SharedData d;
    d.set.MonFile = mon;
    d.set.Zokusei = "j24";
    d.set.Nmax = qint16(texts.size());
    for (int i = 1; i <= texts.size(); ++i) {
        d.set.Mondai[i] = texts[i - 1];
        // The frequency 10 x i tells which question a record came from. The setting 2 differs from
        // the default 1, so a question that found no record can be told apart.
        d.record.Hhindo[i] = qint16(10 * i);
        d.record.Hsettei[i] = 2;
    }
    // ASSERT_TRUE leaves a function with a plain return, so this helper has to return void. Its
    // caller carries on even after a failure here.
    ASSERT_TRUE(core::SaveQuestionSet(d).isWritten());
    ScriptedDialogs dialogs;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
}

// Rewrites the set file only, with the given question texts.
void rewriteQuestions(const QString& mon, const QStringList& texts) {
    SharedData d;
    d.set.MonFile = mon;
    d.set.Zokusei = "j24";
    d.set.Nmax = qint16(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        d.set.Mondai[i + 1] = texts[i];
    // The personal file is left alone, so its records still describe the earlier questions in
    // their earlier order.
    ASSERT_TRUE(core::SaveQuestionSet(d).isWritten());
}

// The record as the next load reads it once the set was written with a record for the texts
// `written` and then rewritten alone with the texts `rewritten`; the load shows no message.
core::PersonalRecord recordAfterRewrite(const QString& mon, const QStringList& written,
                                        const QStringList& rewritten) {
    // Both files are written anew on each call, so one path can serve several cases in a row.
    writeSetWithRecord(mon, written);
    rewriteQuestions(mon, rewritten);
    SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, mon);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    return d.record;
}

} // namespace

TEST(PersonalFile, NameIsTheSetWithTheMemberCode) {
    EXPECT_EQ(core::personalFileName("C:\\Q\\EIGO.mon", "012"), "C:\\Q\\EIGO.012");
    EXPECT_EQ(core::personalFileName("kotoba.mon", "000"), "kotoba.000");
}

TEST(PersonalFile, SaveWritesTheRecordLayoutByteForByte) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    const CurrentDirectory here(dir.path());
    SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, "kotoba.mon");
    ASSERT_TRUE(dialogs.messages.isEmpty());
    // With the copied record gone, the bytes compared below can only come from this save.
    QFile::remove("kotoba.000");
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    EXPECT_EQ(readBytes("kotoba.000"), readBytes(fixturePath("sets/kotoba.000")));
}

TEST(PersonalFile, DefaultsForANewRecord) {
    SharedData d;
    d.set.Nmax = 300;
    d.set.Zokusei = "t24";
    d.record.Junjo = "作成順出題";
    // The last question and the last history entry start with values other than the defaults, so a
    // reset that stops short of the end of the arrays fails below.
    d.record.Hhindo[300] = 7;
    d.record.RirekiHou[30] = "広域";
    d.record.Kaisu = 5;
    d.record.Shutsudai = 3;
    core::InitPersonalData(d);
    // This equals 300 questions at the starting frequency of 100.
    EXPECT_EQ(d.record.Hgohin[0], 30000);
    EXPECT_EQ(d.record.Kaisu, 0);
    EXPECT_EQ(d.record.Shutsudai, 8);
    EXPECT_EQ(d.record.Hhindo[300], 100);
    EXPECT_EQ(d.record.Hsettei[300], 1);
    EXPECT_EQ(d.record.RirekiBi[30], "--/--/--.++:++");
    EXPECT_TRUE(d.record.RirekiHou[30].isEmpty());
    EXPECT_EQ(d.record.Junjo, "作成順出題"); // kept
    // Of the old t24 only the first letter lives on, in ShuPat; Zokusei itself starts again at
    // j24.
    EXPECT_EQ(d.set.ShuPat, "t??");
    EXPECT_EQ(d.set.Zokusei, "j24");
}

TEST(PersonalFile, GuardsRefuseAPlainlyDamagedRecord) {
    struct Case {
        qint16 kaisu;
        qint32 hgohin1;
        qint16 zeroAt; // question whose frequency is 0, or 0 for none
        QString message;
    };
    // While no game is counted, Hgohin[1] = 0 is accepted; after one game it stops the save. The
    // third row passes that check with 250 and is stopped by the zero frequency of question 2
    // instead.
    const std::vector<Case> cases = {
        {0, 0, 0, {}},
        {1, 0, 0, "記録しようとしましたが　Hgohin&(1)=0　なのでﾊﾟｽします。状況を作者に報告してください"},
        {1, 250, 2,
         "記録しようとしましたが　Hhindo%(iz) = "
         "0　を検出しましたのでﾊﾟｽします。状況を作者に報告してください"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString mon = copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
        SharedData d;
        ScriptedDialogs dialogs;
        loadAsHomeScreen(d, dialogs, mon);
        d.record.Kaisu = c.kaisu;
        d.record.Hgohin[1] = c.hgohin1;
        if (c.zeroAt)
            d.record.Hhindo[c.zeroAt] = 0;
        const QByteArray before = readBytes(dir.filePath("kotoba.000"));
        const core::WriteResult result = core::SavePersonalFile(d, dialogs);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(result.isWritten());
            EXPECT_TRUE(dialogs.messages.isEmpty());
            // Unchanged bytes here would mean that the save reported success without storing the
            // altered Kaisu and Hgohin[1].
            EXPECT_NE(readBytes(dir.filePath("kotoba.000")), before);
        } else {
            EXPECT_TRUE(result.isRefused());
            EXPECT_EQ(dialogs.messages, QStringList{c.message});
            EXPECT_EQ(readBytes(dir.filePath("kotoba.000")), before);
        }
    }
}

TEST(PersonalFile, EmptyFontIsWrittenAsTheStandardFont) {
    QTemporaryDir dir;
    SharedData d;
    d.set.MonFile = dir.filePath("a.mon");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    // The save puts the font name into the record in memory too, not just into the file.
    EXPECT_EQ(d.record.FontMei, "標準明朝");
    EXPECT_TRUE(
        core::cp932::decode(readBytes(dir.filePath("a.000"))).contains("\r\n\"標準明朝\",0,\" 0\"\r\n"));
}

TEST(PersonalFile, UnwritableTextKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, mon);
    const QByteArray before = readBytes(dir.filePath("kotoba.000"));
    // CP932 has no code for this character, and the save has to find that out before it replaces
    // the old file.
    d.record.Hrireki[2] = QStringLiteral("𠮷");
    const core::WriteResult result = core::SavePersonalFile(d, dialogs);
    ASSERT_TRUE(result.isFailed());
    EXPECT_EQ(result.error()->file, dir.filePath("kotoba.000"));
    EXPECT_EQ(result.error()->text, QStringLiteral("𠮷"));
    EXPECT_EQ(readBytes(dir.filePath("kotoba.000")), before);
}

TEST(PersonalFile, RecordsFollowTheirQuestionsByText) {
    QTemporaryDir dir;
    const QString mon = dir.filePath("n.mon");

    // 20 records, 21 questions: a new question inserted at position 5.
    QStringList inserted = numbered(1, 20);
    // List index 4 is question 5. Records 5 to 20 each move on by one: record 5 with 50 lands on
    // question 6 and record 20 with 200 on question 21. The new text matches no record and gets
    // frequency 100 and setting 1.
    inserted.insert(4, "new");
    const core::PersonalRecord afterInsert = recordAfterRewrite(mon, numbered(1, 20), inserted);
    EXPECT_EQ(afterInsert.Hhindo[4], 40);
    EXPECT_EQ(afterInsert.Hhindo[5], 100);
    EXPECT_EQ(afterInsert.Hsettei[5], 1);
    EXPECT_EQ(afterInsert.Hhindo[6], 50);
    EXPECT_EQ(afterInsert.Hhindo[21], 200);

    // 21 records, 20 questions: question 1 deleted. Only 20 records are read, so the last question
    // keeps its defaults.
    const core::PersonalRecord afterDelete = recordAfterRewrite(mon, numbered(1, 21), numbered(2, 21));
    // Record 2 with 20 moves to question 1 and record 20 with 200 to question 19. Record 21 would
    // belong to q21, now question 20, but it lies behind the 20 records read.
    EXPECT_EQ(afterDelete.Hhindo[1], 20);
    EXPECT_EQ(afterDelete.Hhindo[19], 200);
    EXPECT_EQ(afterDelete.Hhindo[20], 100);

    // Two questions with one text: a record stays at its own position when the text matches
    // there, otherwise it goes to the first question with that text.
    const core::PersonalRecord afterSwap = recordAfterRewrite(mon, {"a", "b", "a"}, {"b", "a", "a"});
    // Record 1 (a, 10) meets b at its own position and goes to the first a, question 2. Record 2
    // (b, 20) goes to question 1, and record 3 (a, 30) matches where it stands.
    EXPECT_EQ(afterSwap.Hhindo[1], 20);
    EXPECT_EQ(afterSwap.Hhindo[2], 10);
    EXPECT_EQ(afterSwap.Hhindo[3], 30);
}

// Texts that a save writes otherwise than another tool did: a double quote in an unquoted field
// (the record writes an apostrophe) and line breaks that are a bare LF or a bare CR (a set saved
// by the editor has CR LF). The record keeps finding its questions through load, save, load, and
// after the set is saved in the other form.
TEST(PersonalFile, RecordsFindQuestionsWhoseTextsASaveWritesOtherwise) {
    QTemporaryDir dir;
    const QString mon = dir.filePath("kioku.mon");
    const QString set = "3,\"j24\",\"記憶\"\r\n0,\"\",\"ディスク\"\r\n"
                        "10,\"a\",5\"-inch disk\r\n"
                        "10,\"b\",\"一行目\n二行目\"\r\n"
                        "10,\"c\",\"上\r下\"\r\n";
    writeBytes(mon, core::cp932::encode(set).bytes);
    SharedData d;
    ScriptedDialogs dialogs;
    dialogs.answers = {true}; // the record is made
    loadAsHomeScreen(d, dialogs, mon);
    ASSERT_EQ(d.set.Nmax, 3);
    ASSERT_EQ(d.set.Mondai[1], u"5\"-inch disk");
    d.record.Hhindo[1] = 250;
    d.record.Hhindo[2] = 260;
    d.record.Hhindo[3] = 270;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());

    const auto frequenciesOnLoad = [&] {
        SharedData reader;
        ScriptedDialogs quiet;
        loadAsHomeScreen(reader, quiet, mon);
        EXPECT_TRUE(quiet.messages.isEmpty()) << oneLine(quiet.messages);
        return std::vector<qint16>{reader.record.Hhindo[1], reader.record.Hhindo[2], reader.record.Hhindo[3]};
    };
    const std::vector<qint16> saved{250, 260, 270};
    EXPECT_EQ(frequenciesOnLoad(), saved);
    rewriteQuestions(mon, {"5'-inch disk", "一行目\r\n二行目", "上\r\n下"});
    EXPECT_EQ(frequenciesOnLoad(), saved) << "the set as the editor saves it";
}
