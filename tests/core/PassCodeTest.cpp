#include "FileFixtures.h"
#include "support/ScriptedDialogs.h"

#include "core/PassCode.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace testing_files;
using core::SharedData;
using testing_support::ScriptedDialogs;

namespace {

const QString kNoCodeYet = "暗唱コード未入力、[ﾌﾟﾚｰﾔｰ選択OK]"
                           "ﾎﾞﾀﾝで終了　　　ただし、コードを登録するにはコード入力後［暗唱記号登録］をｸﾘｯｸ";

SharedData member(const QTemporaryDir& dir, const QString& code) {
    SharedData d;
    d.settings.AppDir = dir.path() + "/";
    d.member.MemberCode = code;
    return d;
}

} // namespace

TEST(PassCode, StoredFormIsASaltedHashOfTheFirstFourCharacters) {
    const QString a = core::passCodeHash("012", "abcd");
    EXPECT_EQ(a.size(), 64);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(a).hasMatch());
    EXPECT_EQ(core::passCodeHash("012", "abcdXYZ"), a);
    EXPECT_NE(core::passCodeHash("013", "abcd"), a);
    EXPECT_NE(core::passCodeHash("012", "abce"), a);
    EXPECT_TRUE(core::sameStoredForm(a, QString(a)));
    EXPECT_FALSE(core::sameStoredForm(a, a.left(63)));
    EXPECT_FALSE(core::sameStoredForm(a, ""));
}

TEST(PassCode, GenericMemberNeedsNoCodeAndNoFile) {
    QTemporaryDir dir;
    SharedData d = member(dir, "000");
    ScriptedDialogs dialogs;
    core::CheckPassCode(d, dialogs);
    EXPECT_EQ(d.pass.PassMsg, "[誰でもＯＫ汎用]のため、これには暗唱不要");
    EXPECT_EQ(d.pass.PassOk, -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("men_id")));
}

TEST(PassCode, MissingFileIsCreatedEmpty) {
    QTemporaryDir dir;
    SharedData d = member(dir, "012");
    ScriptedDialogs dialogs;
    core::CheckPassCode(d, dialogs);
    EXPECT_EQ(dialogs.messages, QStringList{"暗唱データ見つかりません.新規作成しました"});
    EXPECT_TRUE(QFile::exists(dir.filePath("men_id")));
    EXPECT_TRUE(readBytes(dir.filePath("men_id")).isEmpty());
    EXPECT_EQ(d.pass.PassMsg, kNoCodeYet);
    EXPECT_EQ(d.pass.PassOk, -1);
}

TEST(PassCode, ChecksTheFirstRegistrationOfTheMember) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("men_id"), "\"005\",\"aaaa\"\n"); // an old file with LF line ends
    SharedData d = member(dir, "012");
    const QString right = core::passCodeHash("012", "1234");
    ASSERT_TRUE(core::AppendPassCode(d, "012", right).isWritten());
    ASSERT_TRUE(core::AppendPassCode(d, "012", core::passCodeHash("012", "9999")).isWritten());
    EXPECT_TRUE(readBytes(dir.filePath("men_id"))
                    .startsWith("\"005\",\"aaaa\"\r\n\"012\",\"" + right.toLatin1() + "\"\r\n"));

    ScriptedDialogs dialogs;
    d.pass.PassCode = right;
    core::CheckPassCode(d, dialogs);
    EXPECT_EQ(d.pass.PassMsg, "暗唱コード発見ok");
    EXPECT_EQ(d.pass.PassOk, -1);
    EXPECT_EQ(dialogs.beeps, 0);

    d.pass.PassCode = core::passCodeHash("012", "9999");
    core::CheckPassCode(d, dialogs);
    EXPECT_EQ(d.pass.PassMsg, "暗唱コードあり、半角で正確なコードの入力を！");
    EXPECT_EQ(d.pass.PassOk, 0);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(d.pass.PassCode.isEmpty());
    EXPECT_TRUE(d.pass.PassStored.isEmpty());

    // Lines of members no longer in the member list never hide a later member's code.
    core::ReadPassCode(d, dialogs);
    EXPECT_EQ(d.pass.PassStored, right);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(PassCode, DamagedFileIsSaid) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("men_id"), "\"012\"\r\n");
    SharedData d = member(dir, "012");
    ScriptedDialogs dialogs;
    core::ReadPassCode(d, dialogs);
    EXPECT_EQ(dialogs.messages,
              QStringList{"エラー 62 が発生しました｡  暗唱データが潰れている可能性があります｡"
                          "このﾃﾞｨﾚｸﾄﾘから除去して下さい。"});
    EXPECT_TRUE(d.pass.PassStored.isEmpty());
}
