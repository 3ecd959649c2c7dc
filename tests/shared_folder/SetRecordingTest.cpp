// ファイル記録 of a set that another computer recorded after this one read it.
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/FileAccess.h"
#include "core/SettingsFile.h"
#include "screens/editor/editing/RecordCommands.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedDialogs;

enum class Meanwhile { Nothing, RecordedElsewhere, SavedUnchanged };

struct Case {
    const char* name;
    Meanwhile meanwhile;
    bool overwrite; // the answer, when asked
    bool asked;
    bool oursOnDisk;
};

class SetRecording : public ::testing::TestWithParam<Case> {};

// The other computer: the helper program adds a question and records the set.
void recordElsewhere(const QString& set) {
    QProcess other;
    other.start(QStringLiteral(NORREL_SHARED_FOLDER_HELPER),
                {QStringLiteral("record"), set, QStringLiteral("１０×１０"), QStringLiteral("100")});
    ASSERT_TRUE(other.waitForFinished(30000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
}

TEST_P(SetRecording, AsksOnlyOverAnotherComputersChange) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    const QString kuku = dir.filePath(QStringLiteral("kuku.mon"));
    testing_support::writeTextSet(kuku, QStringLiteral("九九"), QStringLiteral("算数"),
                                  {{QStringLiteral("２×３"), QStringLiteral("6")}});
    core::SharedData d;
    core::InitStartUpConstants(d);
    ScriptedDialogs dialogs;
    testing_support::loadAsHomeScreen(d, dialogs, kuku);
    dialogs.questions.clear();
    // The teacher's editor adds a question of its own.
    d.set.Nmax = 2;
    d.set.Mondai[2] = QStringLiteral("３×４");
    d.set.Kaito[2] = QStringLiteral("12");

    if (c.meanwhile == Meanwhile::RecordedElsewhere)
        recordElsewhere(kuku);
    if (c.meanwhile == Meanwhile::SavedUnchanged) {
        ASSERT_TRUE(core::replaceFile(kuku, core::readRegularFile(kuku).bytes).isEmpty());
    }
    const QString otherTime =
        QDateTime::fromMSecsSinceEpoch(QFileInfo(kuku).lastModified().toMSecsSinceEpoch())
            .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));

    screens::RecordBoxes boxes;
    boxes.fileName = kuku;
    boxes.modeLetter = u'j';
    boxes.rows = QStringLiteral("2");
    boxes.columns = QStringLiteral("2");
    boxes.uniformSeconds = QStringLiteral("30");
    screens::ChangeFlags flags;
    flags.markContentChanged();
    dialogs.answers = {c.overwrite};
    const bool recorded = screens::recordQuestionSet(
        d, dialogs, flags, screens::TextRecordPreparation(boxes, {0, 0, 9600, 6675}));

    ASSERT_EQ(dialogs.questions.size(), c.asked ? 1 : 0) << dialogs.questions.join('\n').toStdString();
    if (c.asked) {
        EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("kuku.mon")));
        EXPECT_TRUE(dialogs.questions[0].contains(otherTime)) << dialogs.questions[0].toStdString();
    }
    const QByteArray onDisk = core::readRegularFile(kuku).bytes;
    EXPECT_EQ(onDisk.contains("\x82\x52\x81\x7e\x82\x53"), c.oursOnDisk); // ３×４
    EXPECT_EQ(recorded, c.oursOnDisk);
    EXPECT_EQ(flags.contentChanged(), !c.oursOnDisk);
    if (recorded) {
        // What was recorded counts as read: the next ファイル記録 does not ask.
        dialogs.questions.clear();
        flags.markContentChanged();
        EXPECT_TRUE(screens::recordQuestionSet(d, dialogs, flags,
                                               screens::TextRecordPreparation(boxes, {0, 0, 9600, 6675})));
        EXPECT_TRUE(dialogs.questions.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SharedFolder, SetRecording,
    ::testing::Values(Case{"nobody_else", Meanwhile::Nothing, false, false, true},
                      Case{"recorded_elsewhere_cancelled", Meanwhile::RecordedElsewhere, false, true, false},
                      Case{"recorded_elsewhere_overwritten", Meanwhile::RecordedElsewhere, true, true, true},
                      Case{"saved_elsewhere_unchanged", Meanwhile::SavedUnchanged, false, false, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
