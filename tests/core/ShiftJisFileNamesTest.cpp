// Sets copied from the earlier Windows program keep Shift-JIS file names: they are listed by their
// names as text, opened by their own bytes, and their members' records are found and written
// beside them under names of the same form.
#include "FileFixtures.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/ShiftJisNames.h"

#include "core/Cp932.h"
#include "core/DirectoryNames.h"
#include "core/DirectoryScan.h"
#include "core/FileAccess.h"
#include "core/FileNames.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"

#include <gtest/gtest.h>

using namespace testing_files;
using namespace testing_support;

TEST(ShiftJisFileNames, NamesAreShownAsUtf8WhenTheyAreElseAsCodePage932) {
    EXPECT_EQ(core::fileNameText("kotoba.mon"), "kotoba.mon");
    EXPECT_EQ(core::fileNameText(QByteArray("\xe6\x97\xa5.mon")), "日.mon"); // UTF-8
    EXPECT_EQ(core::fileNameText(kShiftJisStem + ".mon"), kShiftJisStemText + ".mon");
    EXPECT_FALSE(core::isUtf8Name(kShiftJisStem));
    // A name has no end-of-file mark: a Ctrl-Z at its end is part of it, as every byte is.
    const QByteArray endsInCtrlZ = kShiftJisStem + ".00\x1a";
    EXPECT_EQ(core::cp932::encode(core::fileNameText(endsInCtrlZ)).bytes, endsInCtrlZ);
}

TEST(ShiftJisFileNames, ASetAndItsRecordsAreFoundAndWrittenByTheirOwnBytes) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    renameToBytes(dir.path(), "kotoba.mon", kShiftJisStem + ".mon");
    renameToBytes(dir.path(), "kotoba.000", kShiftJisStem + ".000"); // written by the earlier program
    const CurrentDirectory here(dir.path());
    const QString mon = kShiftJisStemText + ".mon";

    EXPECT_EQ(core::scanDirectory(dir.path()).sets, QStringList{mon});
    const core::QuestionSetHeader head = core::ReadQuestionSetHeader(dir.filePath(mon));
    EXPECT_TRUE(head.readable);
    EXPECT_EQ(head.Taitoru, "ことわざ");

    core::SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, mon);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    EXPECT_TRUE(dialogs.questions.isEmpty()); // its record was found
    EXPECT_EQ(d.set.Nmax, 3);
    EXPECT_EQ(d.record.Kaisu, 2);

    // The record is written back under its own name, never beside it as a UTF-8 twin.
    d.record.Hhindo[1] = 7;
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    EXPECT_EQ(namesOnDisk(dir.path()), (QList<QByteArray>{kShiftJisStem + ".000", kShiftJisStem + ".mon"}));
    EXPECT_EQ(recordOnDisk(mon).Hhindo[1], 7);

    // A new member's record takes the set's form of name; the set itself can be saved too.
    core::SharedData member;
    member.member.MemberCode = "005";
    loadCreatingPersonalFile(member, dialogs, mon);
    ASSERT_TRUE(core::SaveQuestionSet(member).isWritten());
    EXPECT_EQ(namesOnDisk(dir.path()),
              (QList<QByteArray>{kShiftJisStem + ".000", kShiftJisStem + ".005", kShiftJisStem + ".mon"}));
    EXPECT_EQ(recordOnDisk(mon).Hhindo[1], 7);
}

// A check of a whole directory looks its files up in one listing of it, read once.
TEST(ShiftJisFileNames, ASetAndItsRecordAreFoundThroughAListingOfTheirDirectory) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    renameToBytes(dir.path(), "kotoba.mon", kShiftJisStem + ".MON");
    renameToBytes(dir.path(), "kotoba.000", kShiftJisStem + ".000");
    const core::DirectoryNames listed(dir.path());

    core::SharedData d;
    ScriptedDialogs dialogs;
    loadAsHomeScreen(d, dialogs, dir.filePath(kShiftJisStemText + ".mon"), &listed);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
    EXPECT_TRUE(dialogs.questions.isEmpty()); // its record was found
    EXPECT_EQ(d.set.Nmax, 3);
    EXPECT_EQ(d.record.Kaisu, 2);

    // A file the listing does not hold is missing even once it is there: the directory is not
    // read again for it.
    const QString later = dir.filePath(kShiftJisStemText + ".005");
    writeBytes(later, "");
    EXPECT_EQ(core::readRegularFile(later, &listed).error, core::ErrorNumber::FileNotFound);
    EXPECT_EQ(core::readRegularFile(later).error, core::ErrorNumber::None);
}

TEST(ShiftJisFileNames, AnyLetterCaseOfTheNameFindsTheFile) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon"});
    renameToBytes(dir.path(), "kotoba.mon", kShiftJisStem + ".MON");
    EXPECT_EQ(core::nativeFilePath(dir.filePath(kShiftJisStemText + ".mon")),
              QFile::encodeName(dir.path()) + "/" + kShiftJisStem + ".MON");
    // A new file with no Shift-JIS relative beside it is named in UTF-8.
    EXPECT_EQ(core::nativeFilePath(dir.filePath("新.000")), QFile::encodeName(dir.filePath("新.000")));
}
