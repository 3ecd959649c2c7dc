#include "FileFixtures.h"
#include "support/ScriptedDialogs.h"

#include "core/SettingsFile.h"

#include <gtest/gtest.h>

using namespace testing_files;
using core::SharedData;
using testing_support::ScriptedDialogs;

namespace {

using Placements = std::array<std::array<qint16, 4>, 3>;

// AppDir is given with its closing slash. The result holds just the path, so the QTemporaryDir
// must outlive its use: its destructor deletes the directory.
SharedData inDirectory(const QTemporaryDir& dir) {
    SharedData d;
    d.settings.AppDir = dir.path() + "/";
    return d;
}

} // namespace

TEST(SettingsFile, StartUpConstants) {
    SharedData d;
    core::InitStartUpConstants(d);
    EXPECT_EQ(d.strategy.SenryakuMei,
              (std::array<QString, 6>{"ﾏﾆｭｱﾙ", "広域", "弱点", "標準", "集中", "仕上"}));
    // Sixty characters are 30 columns of two, each showing the last digit of its number, so 29 and
    // 30 end the scale as " 9 0".
    EXPECT_EQ(d.Memori.size(), 60);
    EXPECT_TRUE(d.Memori.startsWith(" 1 2 3") && d.Memori.endsWith(" 9 0"));
    // This placement holds until a file is loaded; the default file replaces it with 0, 0, 8055,
    // 4875.
    EXPECT_EQ(d.settings.Ichi[1], (std::array<qint16, 4>{0, 2904, 8064, 4752}));
}

TEST(SettingsFile, MissingFileIsCreatedOnceAndRead) {
    QTemporaryDir dir;
    SharedData d = inDirectory(dir);
    ScriptedDialogs dialogs;
    core::LoadIni(d, dialogs);
    EXPECT_EQ(dialogs.messages, QStringList{"初期設定ファイルが見つかりません.作成の上実行します｡"});
    EXPECT_EQ(readBytes(dir.filePath("norel.ini")), readBytes(fixturePath("settings/default.ini")));
    EXPECT_EQ(d.settings.Ichi, (Placements{{{0, 0, 9600, 6675}, {0, 0, 8055, 4875}, {0, 0, 9600, 7220}}}));
    EXPECT_EQ(d.settings.IniFont[3], "標準明朝");
    EXPECT_EQ(d.settings.LastMember, "氏名欄");

    // The silence of the second load shows that the first one really left a readable file behind.
    ScriptedDialogs again;
    core::LoadIni(d, again);
    EXPECT_TRUE(again.messages.isEmpty());
}

TEST(SettingsFile, ReadsAndWritesTheFiveLines) {
    QTemporaryDir dir;
    copyFixtures(dir, {"settings/norel.ini"});
    SharedData d = inDirectory(dir);
    ScriptedDialogs dialogs;
    core::LoadIni(d, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(d.settings.Ichi,
              (Placements{{{15, 30, 9000, 6000}, {0, 2904, 8064, 4752}, {100, 200, 9600, 7220}}}));
    EXPECT_EQ(d.settings.IniFont,
              (std::array<QString, 4>{"ＭＳ 明朝", "標準明朝", "ＭＳ ゴシック", "System"}));
    EXPECT_EQ(d.settings.LastMember, "山田");

    // The generic member in the name box keeps the member last chosen.
    QFile::remove(dir.filePath("norel.ini"));
    ASSERT_TRUE(core::SaveIni(d, "誰でもＯＫ汎用").isWritten());
    EXPECT_EQ(readBytes(dir.filePath("norel.ini")), readBytes(fixturePath("settings/norel.ini")));
    ASSERT_TRUE(core::SaveIni(d, "佐藤").isWritten());
    EXPECT_EQ(d.settings.LastMember, "佐藤");
    // The fifth line is the member followed by three empty fields.
    EXPECT_TRUE(readBytes(dir.filePath("norel.ini")).endsWith("\",\"\",\"\",\"\"\r\n"));
}

TEST(SettingsFile, FourLineFileHasNoLastMember) {
    QTemporaryDir dir;
    copyFixtures(dir, {"settings/default.ini"});
    // The upper-case name makes this a test of the lookup in any letter case as well.
    QFile::rename(dir.filePath("default.ini"), dir.filePath("NOREL.INI"));
    SharedData d = inDirectory(dir);
    // A name left from before must give way to the placeholder when the file has no fifth line.
    d.settings.LastMember = "前の人";
    ScriptedDialogs dialogs;
    core::LoadIni(d, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(d.settings.LastMember, "氏名欄");
}

TEST(SettingsFile, ADamagedFileIsReportedWithoutAWordAndNoneOfItTaken) {
    // The caller says it once and replaces the file; its garbage must never reach a later save.
    const std::vector<QByteArray> damaged = {
        "1,x,3,4\r\n5,6,7,8\r\n",
        "0,0,9600,6675\r\n0,0,8055,4875\r\n0,0,9600,7220\r\n\"a\",\"b\"\r\n",
        "\x81\x40garbage\r\n\x01\x02\r\n",
    };
    // Damage can come late: the second case has three good placement lines and then two fonts
    // instead of four. Values read before the fault must be dropped too, so "a" and "b" may not
    // show up in IniFont.
    for (const QByteArray& bytes : damaged) {
        QTemporaryDir dir;
        writeBytes(dir.filePath("norel.ini"), bytes);
        SharedData d = inDirectory(dir);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(core::LoadIni(d, dialogs)) << bytes.toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << oneLine(dialogs.messages);
        EXPECT_EQ(d.settings.Ichi[0], (std::array<qint16, 4>{0, 0, 9600, 6675}));
        EXPECT_EQ(d.settings.IniFont,
                  (std::array<QString, 4>{"標準明朝", "標準明朝", "標準明朝", "標準明朝"}));
        EXPECT_EQ(d.settings.LastMember, "氏名欄");
        EXPECT_EQ(readBytes(dir.filePath("norel.ini")), bytes); // untouched here
    }
}

TEST(SettingsFile, MissingDirectoryIsSaidOnceAndTheDefaultsTaken) {
    QTemporaryDir dir;
    SharedData d = inDirectory(dir);
    d.settings.AppDir = dir.filePath("gone") + "/";
    ScriptedDialogs dialogs;
    core::LoadIni(d, dialogs);
    EXPECT_EQ(dialogs.messages, QStringList{"エラー 76: パスが見つかりません."});
    EXPECT_EQ(d.settings.Ichi[0], (std::array<qint16, 4>{0, 0, 9600, 6675}));
    EXPECT_EQ(d.settings.IniFont[0], "標準明朝");
    EXPECT_EQ(d.settings.LastMember, "氏名欄");
    // Creating the file does not create the directory; the failure comes back with the full path
    // for the caller to report.
    const core::WriteResult created = core::CreateIni(d);
    ASSERT_TRUE(created.isFailed());
    EXPECT_EQ(created.error()->file, dir.filePath("gone/norel.ini"));
}

// Two computers of a class started from one norel.ini: each one's end changes only what it changed.
TEST(SettingsFile, EachComputersChangesAreMergedValueByValue) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    SharedData first = inDirectory(dir), second = inDirectory(dir);
    ASSERT_TRUE(core::CreateIni(first).isWritten());
    ASSERT_TRUE(core::LoadIni(first, dialogs) && core::LoadIni(second, dialogs));

    first.settings.Ichi[0][0] = 1200;
    first.settings.IniFont[2] = "ＭＳ ゴシック";
    second.settings.Ichi[2][3] = 5000;
    ASSERT_TRUE(core::SaveIni(first, "001-花子").isWritten());
    ASSERT_TRUE(core::SaveIni(second, core::kGenericMemberName).isWritten());

    SharedData after = inDirectory(dir);
    ASSERT_TRUE(core::LoadIni(after, dialogs));
    EXPECT_EQ(after.settings.Ichi[0][0], 1200);
    EXPECT_EQ(after.settings.Ichi[2][3], 5000);
    EXPECT_EQ(after.settings.IniFont[2], "ＭＳ ゴシック");
    EXPECT_EQ(after.settings.LastMember, "001-花子");
    // The second keeps what it wrote for the next save.
    EXPECT_EQ(second.settings.Ichi[0][0], 1200);
}
