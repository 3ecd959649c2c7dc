#include "core/WordList.h"

#include "core/Cp932.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace core;

namespace {

struct Entry {
    QString question;
    QString answer;
};

std::vector<Entry> entriesOf(const QByteArray& bytes) {
    const WordListRead read = readWordList(bytes);
    EXPECT_TRUE(read.list.has_value()) << (read.error ? read.error->message.toStdString() : "");
    std::vector<Entry> entries;
    if (read.list)
        for (const WordListEntry& e : read.list->entries)
            entries.push_back({e.question, e.answer});
    return entries;
}

void expectEntries(const QByteArray& bytes, const std::vector<Entry>& expected) {
    const std::vector<Entry> actual = entriesOf(bytes);
    ASSERT_EQ(actual.size(), expected.size()) << bytes.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].question, expected[i].question) << i;
        EXPECT_EQ(actual[i].answer, expected[i].answer) << i;
    }
}

TEST(WordListTest, CsvFieldsFollowTheQuotingRules) {
    expectEntries("dog,犬\r\n\"a, b\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\n\n",
                  {{"dog", "犬"}, {"a, b", "say 'hi'"}, {"two\r\nlines", "x"}});
}

TEST(WordListTest, TsvAndTheEncodingsAreRecognised) {
    expectEntries("dog\t犬\ncat\t猫", {{"dog", "犬"}, {"cat", "猫"}});
    // A tab inside a later field of a comma list is text, not a sign of a tab-separated list.
    expectEntries("dog,犬\n\"a\tb\",c\n", {{"dog", "犬"}, {"a\tb", "c"}});
    expectEntries("\xEF\xBB\xBF"
                  "dog,犬\n",
                  {{"dog", "犬"}});
    expectEntries(cp932::encode(QStringLiteral("犬,いぬ\r\n猫,ねこ\r\n")).bytes,
                  {{"犬", "いぬ"}, {"猫", "ねこ"}});
}

TEST(WordListTest, SecondsAreTakenFromATHirdColumn) {
    const WordListRead read = readWordList("a,b,15\nc,d,\ne,f,x\n");
    ASSERT_TRUE(read.list);
    EXPECT_EQ(read.list->entries[0].seconds, qint16(15));
    EXPECT_FALSE(read.list->entries[1].seconds);
    EXPECT_FALSE(read.list->entries[2].seconds);
}

TEST(WordListTest, RefusalsNameTheirPlace) {
    const WordListRead emoji = readWordList("dog,犬\n\"x\ny\",笑顔😀\n");
    ASSERT_TRUE(emoji.error);
    EXPECT_EQ(emoji.error->line, 2);
    EXPECT_EQ(emoji.error->column, 2);
    EXPECT_EQ(emoji.error->position, 3);
    EXPECT_TRUE(emoji.error->message.contains(u"U+1F600")) << emoji.error->message.toStdString();

    const WordListRead single = readWordList("dog,犬\ncat\n");
    ASSERT_TRUE(single.error);
    EXPECT_EQ(single.error->line, 2);

    QByteArray many;
    for (int i = 0; i < 301; ++i)
        many += "q,a\n";
    const WordListRead tooMany = readWordList(many);
    ASSERT_TRUE(tooMany.error);

    // The windows say it in Japanese: no English word, the place and the character kept.
    const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3}"));
    for (const WordListRead* refused : {&emoji, &single, &tooMany})
        EXPECT_FALSE(
            QString(refused->error->japanese).remove(QStringLiteral("Shift-JIS")).contains(englishWord))
            << refused->error->japanese.toStdString();
    EXPECT_TRUE(emoji.error->japanese.contains(u"2行目")) << emoji.error->japanese.toStdString();
    EXPECT_TRUE(emoji.error->japanese.contains(u"U+1F600"));
}

TEST(WordListTest, WrittenListsReadBackToTheSameFields) {
    QuestionSet set;
    set.Nmax = 3;
    const QString texts[][2] = {{"a, b", "x"}, {"two\r\nlines", "'q'"}, {"plain", "答"}};
    for (int i = 1; i <= 3; ++i) {
        set.Mondai[i] = texts[i - 1][0];
        set.Kaito[i] = texts[i - 1][1];
        set.Mochibyo[i] = qint16(10 + i);
    }
    const QByteArray csv = writeWordList(set);
    EXPECT_TRUE(csv.startsWith("\"a, b\",x,11\r\n\"two\r\nlines\",'q',12\r\n")) << csv.toStdString();
    const WordListRead read = readWordList(csv);
    ASSERT_TRUE(read.list);
    QuestionSet back;
    putWordList(*read.list, 30, back);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.Mondai[i], set.Mondai[i]);
        EXPECT_EQ(back.Kaito[i], set.Kaito[i]);
        EXPECT_EQ(back.Mochibyo[i], set.Mochibyo[i]);
    }
}

} // namespace
