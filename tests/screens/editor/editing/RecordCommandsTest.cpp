#include "screens/editor/editing/RecordCommands.h"
#include "screens/editor/editing/GraphicRecordPreparation.h"
#include "support/FileLines.h"
#include "support/FileSizeLimit.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

using namespace screens;
using testing_support::linesOf;
using testing_support::ScriptedDialogs;

namespace {

class RecordCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        core::InitStartUpConstants(d);
        d.set.Nmax = 2;
        d.set.Zokusei = QStringLiteral("j53"); // as the editor has it after a load or a record
        d.set.Tate = 5;
        d.set.Yoko = 3;
        d.set.Taitoru = core::FieldValue::text(QStringLiteral("色の名前"));
        d.set.Janru = core::FieldValue::text(QStringLiteral("英語"));
        for (int i = 1; i <= 2; ++i) {
            d.set.Mondai[i] = QStringLiteral("問%1").arg(i);
            d.set.Kaito[i] = QStringLiteral("答%1").arg(i);
            d.set.Mochibyo[i] = 12;
        }
        d.record.Shutsudai = 12;
        d.record.Junjo = QStringLiteral("ｼｬﾌﾙ出題");
        d.record.Hyojibyo = 3;
        boxes.fileName = dir.filePath(QStringLiteral("mon.mon"));
        boxes.modeLetter = u'j';
        boxes.rows = QStringLiteral("5");
        boxes.columns = QStringLiteral("3");
        boxes.uniformSeconds = QStringLiteral("12");
        boxes.displaySeconds = QStringLiteral("2");
        boxes.confirmPrefix = {QStringLiteral(" 一般 "), QStringLiteral("5"), QStringLiteral("3")};
    }
    TextRecordPreparation textPreparation() const { return TextRecordPreparation(boxes, {1, 2, 3, 4}); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void expectFailedRecordKeepsEverything();

    QTemporaryDir dir;
    core::SharedData d;
    ScriptedDialogs dialogs;
    ChangeFlags flags;
    RecordBoxes boxes;
};

TEST_F(RecordCommandsTest, RecordWritesTheSetAndItsRepresentativeRankingFile) {
    flags.markContentChanged();
    flags.countSettingChange();
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    EXPECT_EQ(flags.value(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();

    const QStringList set = linesOf(path(QStringLiteral("mon.mon")));
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[0], u"2,\"j53\",\"色の名前\"");
    EXPECT_EQ(set[2], u"12,\"答1\",\"問1\"");

    const QStringList rank = linesOf(path(QStringLiteral("mon.j53")));
    ASSERT_EQ(rank.size(), 34);
    EXPECT_TRUE(rank[0].startsWith(u"\"11.1s 神様\",")) << rank[0].toStdString();
    EXPECT_EQ(rank[30], u"\"出題設定\",0,\"ｺｺｶﾗ制御ﾃﾞｰﾀ\"");
    EXPECT_EQ(rank[31], u"\"         1         2\",8,\"         3         4\"");
    EXPECT_EQ(rank[32], u"\"標準明朝\",0,\" 0\"");
    EXPECT_EQ(d.record.Shutsudai, 8);
    EXPECT_EQ(d.record.Junjo, u"出題設定");

    core::SharedData reader;
    ScriptedDialogs quiet;
    core::InitStartUpConstants(reader);
    reader.set.MonFile = path(QStringLiteral("mon.mon"));
    reader.record.KojinStat = 1;
    quiet.answers = {false};
    core::LoadQuestionSet(reader, quiet);
    EXPECT_TRUE(quiet.messages.isEmpty());
    EXPECT_EQ(reader.set.Nmax, 2);
    EXPECT_EQ(reader.set.Mondai[2], u"問2");
}

TEST_F(RecordCommandsTest, KindLetterAndGridCodeGoIntoTheNames) {
    boxes.modeLetter = u's';
    boxes.rows = QStringLiteral("0");
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    EXPECT_EQ(linesOf(path(QStringLiteral("mon.mon")))[0], u"2,\"s03\",\"色の名前\"");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("mon.s03")))) << "rows 0: no ranking file";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RecordCommandsTest, AGraphicPreparationRecordsG18AndRanksByTheBoxes) {
    boxes.modeLetter = u'g';
    boxes.rows = QStringLiteral("2");
    boxes.columns = QStringLiteral("4");
    const GraphicRecordPreparation graphic(boxes, 5);
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, graphic));
    EXPECT_EQ(linesOf(path(QStringLiteral("mon.mon")))[0], u"2,\"g18\",\"色の名前\"");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("mon.g18"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("mon.g24"))));
    EXPECT_EQ(d.record.Shutsudai, 12) << "only the text editor sets the representative settings";

    QFile::remove(path(QStringLiteral("mon.g24")));
    ASSERT_TRUE(rewriteClassRows(d, dialogs, flags, graphic));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("mon.g24"))));
}

// The help kind of a graphic set's ranking file is the mask kind chosen in the editor; a kind
// outside 2..8 (an answer area is kind 1) records the default kind 4.
TEST_F(RecordCommandsTest, AGraphicRecordWritesTheHelpKindOfTheChosenMask) {
    boxes.modeLetter = u'g';
    for (const auto& [maskKind, written] : {std::pair{5, 5}, {8, 8}, {2, 2}, {1, 4}, {9, 4}}) {
        ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, GraphicRecordPreparation(boxes, maskKind)));
        const QStringList rank = linesOf(path(QStringLiteral("mon.g18")));
        ASSERT_EQ(rank.size(), 34);
        EXPECT_EQ(rank[30], QStringLiteral("\"ｼｬﾌﾙ出題\",%1,\"ｺｺｶﾗ制御ﾃﾞｰﾀ\"").arg(written))
            << "mask kind " << maskKind;
    }
}

// ｸﾗｽ書換 and ﾍﾞｽﾄｸﾘｱ write the ranking file alone: a question edited before them is still
// unrecorded, so that leaving the editor asks.
TEST_F(RecordCommandsTest, RankingOnlyCommandsKeepUnrecordedContent) {
    using Command = bool (*)(core::SharedData&, core::Dialogs&, ChangeFlags&, const RecordPreparation&);
    d.set.MonFile = boxes.fileName; // as the editor has it once the set is loaded
    for (const Command command : {Command(rewriteClassRows), Command(clearBestRows)}) {
        flags.reset();
        flags.markContentChanged();
        flags.countSettingChange();
        dialogs.answers = {true};
        ASSERT_TRUE(command(d, dialogs, flags, textPreparation()));
        EXPECT_TRUE(flags.contentChanged());
        EXPECT_EQ(flags.settingChanges(), 0);
    }
}

TEST_F(RecordCommandsTest, BestClearAnsweredNoStillRewritesTheRankingFile) {
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    const QStringList recorded = linesOf(path(QStringLiteral("mon.j53")));
    QFile::remove(path(QStringLiteral("mon.j53")));
    flags.countSettingChange();
    dialogs.answers = {false};
    ASSERT_TRUE(clearBestRows(d, dialogs, flags, textPreparation()));
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0],
              u" 一般 -5x3ベストデータをクリアし初期設定します。   ベストデータをクリアしても良いですか｡");
    EXPECT_EQ(linesOf(path(QStringLiteral("mon.j53"))), recorded);
    EXPECT_EQ(flags.value(), 0);
}

TEST_F(RecordCommandsTest, BestClearComputesWithTheDisplaySeconds) {
    ASSERT_TRUE(clearBestRows(d, dialogs, flags, textPreparation()));
    // 神様 with base 12, 15 cells and 2 display seconds: 12 - 0.8 - 0.075 - 1 = 10.125.
    EXPECT_TRUE(linesOf(path(QStringLiteral("mon.j53")))[0].startsWith(u"\"10.1s 神様\","));
    EXPECT_EQ(d.record.Hyojibyo, 0) << "the ranking-only write sets it back";
}

// Records a changed set that cannot be written: the command must say so and keep the old file
// and the flags.
void RecordCommandsTest::expectFailedRecordKeepsEverything() {
    const QStringList before = linesOf(path(QStringLiteral("mon.mon")));
    flags.markContentChanged();
    flags.countSettingChange();
    dialogs.messages.clear();
    EXPECT_FALSE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    EXPECT_EQ(flags.value(), 1001);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(u"mon.mon")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(linesOf(path(QStringLiteral("mon.mon"))), before);
}

TEST_F(RecordCommandsTest, TextTheFileCannotHoldKeepsTheOldFileAndTheFlags) {
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    d.set.Kaito[2] = QStringLiteral("笑顔😀");
    expectFailedRecordKeepsEverything();
}

TEST_F(RecordCommandsTest, AFailedWriteKeepsTheOldFileAndTheFlags) {
    ASSERT_TRUE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    d.set.Mondai[1] = QStringLiteral("書き換えた問");
    const testing_support::FileSizeLimit fullDisk(16);
    expectFailedRecordKeepsEverything();

    EXPECT_FALSE(rewriteClassRows(d, dialogs, flags, textPreparation()));
    EXPECT_EQ(flags.value(), 1001);
    EXPECT_EQ(dialogs.messages.size(), 2);
}

// The set file written and its ranking file refused (a directory holds its name): the question
// content is recorded, the setting changes are not.
TEST_F(RecordCommandsTest, ARankingFileThatCannotBeWrittenLeavesOnlyTheSettingsUnrecorded) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mon.j53")));
    flags.markContentChanged();
    flags.countSettingChange();
    EXPECT_FALSE(recordQuestionSet(d, dialogs, flags, textPreparation()));
    EXPECT_FALSE(flags.contentChanged());
    EXPECT_EQ(flags.settingChanges(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(u"mon.j53")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(linesOf(path(QStringLiteral("mon.mon")))[0], u"2,\"j53\",\"色の名前\"");
}

} // namespace
