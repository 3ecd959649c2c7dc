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

// Each stored form has a salt of its own, kept in it with the cost, so the same code of two
// members (or of one member in two installations) is stored differently.
TEST(PassCode, StoredFormIsASaltedHashOfTheFirstFourCharacters) {
    const QString a = core::newPassCodeForm("abcd");
    EXPECT_TRUE(
        QRegularExpression("^argon2id\\$4\\$131072\\$[0-9a-f]{32}\\$[0-9a-f]{64}$").match(a).hasMatch())
        << a.toStdString();
    EXPECT_NE(core::newPassCodeForm("abcd"), a);
    EXPECT_TRUE(core::sameStoredForm(a, core::passCodeHashLike(a, "012", "abcdXYZ")));
    EXPECT_FALSE(core::sameStoredForm(a, core::passCodeHashLike(a, "012", "abce")));
    EXPECT_FALSE(core::sameStoredForm(a, a.left(a.size() - 1)));
    EXPECT_FALSE(core::sameStoredForm(a, ""));

    // The earlier form, the hash alone with its salt made from the member code: "abcd" of member
    // 012 as the earlier version stored it.
    const QString earlier = "20c7e0fc4e9a2ac2d1ac154554dc089c349e6f680d31ecfef9de2091c3426f48";
    EXPECT_EQ(core::earlierPassCodeForm("012", "abcd"), earlier);
    EXPECT_TRUE(core::isEarlierPassCodeForm(earlier));
    EXPECT_FALSE(core::isEarlierPassCodeForm(a));
    EXPECT_EQ(core::passCodeHashLike(earlier, "012", "abcd"), earlier);
    EXPECT_NE(core::passCodeHashLike(earlier, "013", "abcd"), earlier);

    // A form whose cost is beyond any this program makes, or that is no form, matches nothing
    // and costs nothing to check.
    const QString salt(32, '0'), hash(64, '0');
    for (const QString& odd :
         {"argon2id$99$131072$" + salt + "$" + hash, "argon2id$4$99999999$" + salt + "$" + hash,
          "argon2id$4$131072$" + salt.left(30) + "$" + hash, QString("aaaa")})
        EXPECT_EQ(core::passCodeHashLike(odd, "012", "abcd"), QString()) << odd.toStdString();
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
    const QString right = core::newPassCodeForm("1234");
    ASSERT_TRUE(core::AppendPassCode(d, "012", right).isWritten());
    ASSERT_TRUE(core::AppendPassCode(d, "012", core::newPassCodeForm("9999")).isWritten());
    // The lines already there stay byte for byte, line ends and all.
    EXPECT_TRUE(readBytes(dir.filePath("men_id"))
                    .startsWith("\"005\",\"aaaa\"\n\"012\",\"" + right.toLatin1() + "\"\r\n"));

    ScriptedDialogs dialogs;
    d.pass.PassCode = core::passCodeHashLike(right, "012", "1234");
    core::CheckPassCode(d, dialogs);
    EXPECT_EQ(d.pass.PassMsg, "暗唱コード発見ok");
    EXPECT_EQ(d.pass.PassOk, -1);
    EXPECT_EQ(dialogs.beeps, 0);

    d.pass.PassCode = core::passCodeHashLike(right, "012", "9999");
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

// men_id is read line by line: a line that cannot be read is said, never lets its member in
// without the code, never shifts the other members' lines, and stays as it was when a code is added.
TEST(PassCode, ALineThatCannotBeReadFailsClosedAndDisturbsNoOther) {
    const QString a = core::newPassCodeForm("1111"), c = core::newPassCodeForm("3333");
    const QByteArray file = "\"001\",\"" + a.toLatin1() + "\"\r\n\"002\r\n\"003\",\"" + c.toLatin1() +
                            "\"\r\n\"004\",\"\"\r\nx\"y,z\r\n";
    const QString damaged = "エラー 13 が発生しました｡  暗唱データが潰れている可能性があります｡"
                            "このﾃﾞｨﾚｸﾄﾘから除去して下さい。";
    struct Case {
        const char* code;
        QString typed;
        qint16 passOk;
        bool said;
    } cases[] = {
        {"001", "1111", -1, false}, // before any damaged line
        {"003", "3333", -1, false}, // behind the cut line of 002, read on its own line
        {"002", "", 0, true},       // its own line is cut: no way in without a code
        {"004", "", 0, true},       // its code is empty
        {"005", "", 0, true},       // no line, but one stands whose code cannot be made out
    };
    for (const Case& k : cases) {
        QTemporaryDir dir;
        writeBytes(dir.filePath("men_id"), file);
        SharedData d = member(dir, k.code);
        ScriptedDialogs dialogs;
        d.pass.PassCode = k.typed.isEmpty()
                              ? QString()
                              : core::passCodeHashLike(k.code == QString("001") ? a : c, k.code, k.typed);
        core::CheckPassCode(d, dialogs);
        EXPECT_EQ(d.pass.PassOk, k.passOk) << k.code;
        EXPECT_EQ(dialogs.messages.contains(damaged), k.said) << k.code << ": " << oneLine(dialogs.messages);
    }
}

// A men_id that is there but cannot be read (here: far too large to be one) is never replaced by
// one holding only the new code, which would erase every other member's code.
TEST(PassCode, RegistrationOverAFileThatCannotBeReadFailsAndKeepsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("men_id");
    const QByteArray head = "\"005\",\"aaaa\"\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head);
    ASSERT_TRUE(file.resize(200LL * 1024 * 1024)); // sparse
    file.close();
    SharedData d = member(dir, "012");
    const core::WriteResult result = core::AppendPassCode(d, "012", core::newPassCodeForm("1234"));
    ASSERT_TRUE(result.isFailed());
    EXPECT_TRUE(result.error()->message().contains(path));
    EXPECT_EQ(QFileInfo(path).size(), 200LL * 1024 * 1024);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(head.size()), head);

    // A damaged line that may be the member's own refuses the registration too, file unchanged.
    writeBytes(path, "\"012\r\n");
    EXPECT_TRUE(core::AppendPassCode(d, "012", core::newPassCodeForm("1234")).isFailed());
    EXPECT_EQ(readBytes(path), "\"012\r\n");
}

// The code's line is put in place, the other lines byte for byte, line ends and all; a code
// without a line, or a file whose lines may hide the code's, is refused with the file unchanged.
TEST(PassCode, RewritingPutsTheLineInPlaceAndKeepsTheOthers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("men_id");
    writeBytes(path, "\"001\",\"old1\"\n\"012\",\"old2\"\r\"012\",\"later\"\r\n");
    SharedData d = member(dir, "012");
    ASSERT_TRUE(core::RewritePassCode(d, "012", "argon2id$new").isWritten());
    EXPECT_EQ(readBytes(path), "\"001\",\"old1\"\n\"012\",\"argon2id$new\"\r\"012\",\"later\"\r\n");
    EXPECT_TRUE(core::RewritePassCode(d, "005", "argon2id$new").isFailed());
    writeBytes(path, "\"0\r\n\"012\",\"old2\"\r\n");
    EXPECT_TRUE(core::RewritePassCode(d, "012", "argon2id$new").isFailed());
    EXPECT_EQ(readBytes(path), "\"0\r\n\"012\",\"old2\"\r\n");
}
