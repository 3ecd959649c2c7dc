// The text editor's reading of a word list: what it asks, and what each answer gives.
#include "screens/editor/editing/ListImport.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using testing_support::ScriptedDialogs;

namespace {

class ListImportTest : public ::testing::Test {
protected:
    QString list(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    std::optional<core::WordList> read(const QByteArray& bytes, std::deque<bool> answers) {
        dialogs = ScriptedDialogs();
        dialogs.answers = std::move(answers);
        return screens::readListForEditor(list(bytes), dialogs);
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
};

TEST_F(ListImportTest, AFirstRowOfColumnNamesIsSkippedOnYesAndKeptOnNo) {
    const QByteArray bytes = "English,日本語\ndog,犬\n";
    const auto skipped = read(bytes, {true});
    ASSERT_TRUE(skipped);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0],
              u"単語リスト list.csv "
              u"の1行目「English」「日本語」は列の見出しのようです。この行を問題にせずに読み飛ばしますか。");
    ASSERT_EQ(skipped->entries.size(), 1u);
    EXPECT_EQ(skipped->entries[0].question, u"dog");

    const auto kept = read(bytes, {false});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->entries.size(), 2u);

    // A header row whose seconds column holds a name reads once it is skipped.
    EXPECT_TRUE(read("問題,答え,秒\n犬,dog,10\n", {true}));
    EXPECT_FALSE(read("問題,答え,秒\n犬,dog,10\n", {false}));
    EXPECT_TRUE(dialogs.messages.last().contains(u"1行目: 秒数「秒」は1から999までの数ではありません"))
        << dialogs.messages.last().toStdString();
}

TEST_F(ListImportTest, ALongListOffersItsFirst300) {
    QByteArray bytes;
    for (int i = 1; i <= 320; ++i)
        bytes += "q" + QByteArray::number(i) + ",a\n";
    const auto first = read(bytes, {true});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entries.size(), 300u);
    EXPECT_TRUE(dialogs.questions[0].contains(u"320問あります")) << dialogs.questions[0].toStdString();
    EXPECT_FALSE(read(bytes, {false}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "declined, not refused";
}

TEST_F(ListImportTest, LookAlikesAreOfferedOnlyWhenEveryCharacterHasOne) {
    const auto replaced = read("café,über\n", {true});
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->entries[0].question, u"cafe");
    EXPECT_EQ(replaced->entries[0].answer, u"uber");
    EXPECT_TRUE(dialogs.questions[0].contains(u"1行目 1列目 4文字目: U+00E9 「é」"))
        << dialogs.questions[0].toStdString();

    EXPECT_FALSE(read("café,笑顔😀\n", {true}));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "the emoji has no look-alike";
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(
        dialogs.messages[0],
        u"単語リスト list.csv は読み込めません（2か所）。\n"
        u"1行目 1列目 4文字目: U+00E9 「é」は Shift-JIS で書けません（似た文字「e」に置き換えられます）\n"
        u"1行目 2列目 3文字目: U+1F600 「😀」は Shift-JIS で書けません");
}

} // namespace
