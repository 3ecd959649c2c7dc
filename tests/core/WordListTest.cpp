#include "core/WordList.h"

#include "core/Cp932.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace core;
using Kind = WordListProblem::Kind;

namespace {

struct Entry {
    QString question;
    QString answer;
    std::optional<qint16> seconds = std::nullopt;
};

QString problemsOf(const WordListRead& read) {
    QString text;
    for (const WordListProblem& p : read.problems)
        text += describe(p, false) + u'\n';
    return text;
}

void expectEntries(const QByteArray& bytes, const std::vector<Entry>& expected,
                   const WordListOptions& options = {}) {
    const WordListRead read = readWordList(bytes, options);
    ASSERT_TRUE(read.ok()) << problemsOf(read).toStdString();
    const std::vector<WordListEntry>& actual = read.list.entries;
    ASSERT_EQ(actual.size(), expected.size()) << bytes.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].question, expected[i].question) << i;
        EXPECT_EQ(actual[i].answer, expected[i].answer) << i;
        EXPECT_EQ(actual[i].seconds, expected[i].seconds) << i;
    }
}

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char low = char(u & 0xFF), high = char(u >> 8);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

TEST(WordListTest, CsvFieldsFollowTheQuotingRules) {
    expectEntries("dog,犬\r\n\"a, b\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\n\n,,\n",
                  {{"dog", "犬"}, {"a, b", "say 'hi'"}, {"two\r\nlines", "x"}});
}

TEST(WordListTest, EveryEncodingOfTheSameListReadsTheSame) {
    const QString list = QStringLiteral("犬\tいぬ\r\n猫\tねこ\r\n");
    const std::vector<Entry> expected = {{"犬", "いぬ"}, {"猫", "ねこ"}};
    const std::pair<const char*, QByteArray> encodings[] = {
        {"UTF-8", list.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + list.toUtf8()},
        {"Shift-JIS", cp932::encode(list).bytes},
        {"Shift-JIS ended by Ctrl-Z", cp932::encode(list).bytes + "\x1A"},
        {"UTF-16 LE with its mark", utf16(list, true)},
        {"UTF-16 BE with its mark", utf16(list, false)},
    };
    for (const auto& [name, bytes] : encodings) {
        SCOPED_TRACE(name);
        expectEntries(bytes, expected);
    }
}

// Lists as flash-card programs and spreadsheets write them.
TEST(WordListTest, ListsOfOtherProgramsReadAsTheirUsersMeant) {
    struct Case {
        const char* name;
        QByteArray bytes;
        WordListOptions options;
        std::vector<Entry> expected;
    };
    WordListOptions header;
    header.skipFirstRow = true;
    WordListOptions html; // &nbsp; is a no-break space, which a replacement writes as a space
    html.html = true;
    html.replaceLookAlikes = true;
    WordListOptions semicolon;
    semicolon.separator = u';';
    const Case cases[] = {
        {"flash-card export: header lines, HTML, a tags column",
         "#separator:tab\n#html:true\n#tags column:3\n"
         "<b>dog</b>\t犬<br>いぬ\tanimal\n"
         "A &amp; B\t&lt;タグ&gt;&#x3042;&#12354;\t\n"
         "<div>one</div><div>two</div>\tx\tvocab::unit1\n",
         {},
         {{"dog", "犬\r\nいぬ"}, {"A & B", "<タグ>ああ"}, {"one\r\ntwo", "x"}}},
        {"European spreadsheet: semicolons, a header row, empty rows",
         "English;日本語;秒\r\ndog;犬;10\r\n\"a;b\";\"c, d\";\r\n;;\r\n;;\r\n",
         header,
         {{"dog", "犬", 10}, {"a;b", "c, d"}}},
        {"commas, with semicolons in the answers",
         "dog,犬; いぬ\ncat,猫; ねこ\n",
         {},
         {{"dog", "犬; いぬ"}, {"cat", "猫; ねこ"}}},
        {"semicolons, with commas in the answers",
         "dog;犬, いぬ\ncat;猫, ねこ\n",
         {},
         {{"dog", "犬, いぬ"}, {"cat", "猫, ねこ"}}},
        {"tabs, though the first line holds none",
         "\"two\nlines\"\tx, y\nc\td\n",
         {},
         {{"two\r\nlines", "x, y"}, {"c", "d"}}},
        {"a tab inside a later field of a comma list is text",
         "dog,犬\n\"a\tb\",c\n",
         {},
         {{"dog", "犬"}, {"a\tb", "c"}}},
        {"commas, with tabs inside quotes", "\"#\",\"a\tb\",12\n", {}, {{"#", "a\tb", 12}}},
        {"commas, with semicolons and a line break inside quotes",
         "\"a\",\"b;1\r\nc;d\",12\n",
         {},
         {{"a", "b;1\r\nc;d", 12}}},
        {"a named separator", "a,b;c\n", semicolon, {{"a,b", "c"}}},
        {"HTML on request", "<i>x</i>,a&nbsp;b &gt; c\n", html, {{"x", "a b > c"}}},
        {"HTML as text without it", "<i>x</i>,a < b\n", {}, {{"<i>x</i>", "a < b"}}},
        {"a third column of notes is not seconds",
         "dog,犬,an animal\ncat,猫,\n",
         {},
         {{"dog", "犬"}, {"cat", "猫"}}},
        {"a separator named by its character", "#separator:\t\na,b\tc\n", {}, {{"a,b", "c"}}},
        {"unknown header lines are skipped", "#deck:英語\n#notetype:Basic\ndog\t犬\n", {}, {{"dog", "犬"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectEntries(c.bytes, c.expected, c.options);
    }
}

TEST(WordListTest, AFirstRowOfColumnNamesIsRecognised) {
    const std::pair<QByteArray, QStringList> lists[] = {
        {"English,日本語\ndog,犬\n", {"English", "日本語"}},
        {"問題\t答え\t秒\n犬\tdog\t10\n", {"問題", "答え", "秒"}},
        {"Front;Back\ndog;犬\n", {"Front", "Back"}},
        {"dog,犬\ncat,猫\n", {}},
        {"dog,犬,10\ncat,猫,12\n", {}},
    };
    for (const auto& [bytes, header] : lists) {
        const WordListRead read = readWordList(bytes);
        EXPECT_EQ(read.list.headerRow, header) << bytes.toStdString();
        EXPECT_EQ(read.list.headerLine, header.isEmpty() ? 0 : 1);
    }
}

TEST(WordListTest, RefusalsNameTheirPlace) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Kind kind;
        int line, column, position;
        qint64 number = 0;
    };
    QByteArray longQuestion(kMaxTextBytes + 1, 'a');
    const Case cases[] = {
        {"a NUL byte", QByteArray("a,b\nc", 5) + QByteArray(1, '\0') + ",d\n", Kind::NulByte, 2, 0, 2},
        {"UTF-16 without its mark", utf16(QStringLiteral("a,b\n"), true).mid(2), Kind::NulByte, 1, 0, 2},
        {"a byte of no encoding", "dog,c\x80t\n", Kind::InvalidByte, 1, 2, 2, 0x80},
        {"a broken UTF-16 unit", utf16(QStringLiteral("a,b") + QChar(0xD800) + QStringLiteral("\n"), true),
         Kind::InvalidByte, 1, 2, 2, 0xD800},
        {"a character Shift-JIS cannot hold, after a field of two lines", "dog,犬\n\"x\ny\",笑顔😀\n",
         Kind::Unencodable, 3, 2, 3},
        {"a text longer than a set holds", "x,y\n" + longQuestion + ",a\n", Kind::TooLong, 2, 1, 0,
         kMaxTextBytes + 1},
        {"an empty answer", "dog,犬\ncat, \n", Kind::EmptyAnswer, 2, 0, 0},
        {"an empty question", ",犬\n", Kind::EmptyQuestion, 1, 0, 0},
        {"HTML that holds no text", "#html:true\n<br>,犬\n", Kind::EmptyQuestion, 2, 0, 0},
        {"no answer", "dog,犬\ncat\n", Kind::NoAnswer, 2, 0, 0},
        {"seconds of zero", "a,b,15\nc,d,0\n", Kind::BadSeconds, 2, 0, 0},
        {"seconds past 999", "a,b,1000\n", Kind::BadSeconds, 1, 0, 0},
        {"seconds that are no number", "a,b,15\nc,d,x\n", Kind::BadSeconds, 2, 0, 0},
        {"a separator of no kind", "#separator:pipe\na|b\n", Kind::BadSeparator, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordListRead read = readWordList(c.bytes);
        ASSERT_EQ(read.problems.size(), 1u) << problemsOf(read).toStdString();
        const WordListProblem& p = read.problems[0];
        EXPECT_EQ(p.kind, c.kind) << describe(p, false).toStdString();
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
        EXPECT_EQ(p.position, c.position);
        if (c.number != 0) {
            EXPECT_EQ(p.number, c.number);
        }
        // The windows say it in Japanese: no English word but the names of encodings.
        static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3}"));
        QString japanese = describe(p, true);
        for (const char* name : {"Shift-JIS", "UTF-16", "UTF-8", "NUL", "pipe"})
            japanese.remove(QLatin1String(name));
        EXPECT_FALSE(japanese.contains(englishWord)) << japanese.toStdString();
    }
}

TEST(WordListTest, EveryCharacterShiftJisCannotHoldIsListedAtOnce) {
    const QByteArray list = "café,über\n\"naïve\",–😀\n";
    const WordListRead read = readWordList(list);
    ASSERT_EQ(read.problems.size(), 5u) << problemsOf(read).toStdString();
    const struct {
        int line, column, position;
        char32_t character;
        bool hasLookAlike;
    } expected[] = {
        {1, 1, 4, U'é', true},   {1, 2, 1, U'ü', true},     {2, 1, 3, U'ï', true},
        {2, 2, 1, 0x2013, true}, {2, 2, 2, 0x1F600, false},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const WordListProblem& p = read.problems[i];
        EXPECT_EQ(p.kind, Kind::Unencodable) << i;
        EXPECT_EQ(std::tuple(p.line, p.column, p.position),
                  std::tuple(expected[i].line, expected[i].column, expected[i].position))
            << i;
        EXPECT_EQ(p.character, expected[i].character) << i;
        EXPECT_EQ(p.hasLookAlike, expected[i].hasLookAlike) << i;
    }
    EXPECT_FALSE(read.onlyLookAlikes());
    EXPECT_EQ(
        describe(read.problems[0], true),
        u"1行目 1列目 4文字目: U+00E9 「é」は Shift-JIS で書けません（似た文字「e」に置き換えられます）");

    WordListOptions replace;
    replace.replaceLookAlikes = true;
    const WordListRead replaced = readWordList(list, replace);
    ASSERT_EQ(replaced.problems.size(), 1u) << "the emoji has no look-alike";
    EXPECT_EQ(replaced.problems[0].character, char32_t(0x1F600));
    expectEntries("café,über\u00A0alles\nŁódź,straße\u200B\n", {{"cafe", "uber alles"}, {"Lodz", "strasse"}},
                  replace);
}

TEST(WordListTest, ALongListGivesItsFirstRowsOnRequest) {
    QByteArray list;
    for (int i = 1; i <= 320; ++i)
        list += i == 310 ? QByteArray("no answer\n") : QByteArray::number(i) + ",a\n";
    const WordListRead all = readWordList(list);
    EXPECT_EQ(all.list.rows, 320);
    ASSERT_EQ(all.problems.size(), 1u);
    EXPECT_EQ(all.problems[0].line, 310);

    WordListOptions first;
    first.first = 300;
    const WordListRead taken = readWordList(list, first);
    EXPECT_TRUE(taken.ok()) << "row 310 is not taken";
    EXPECT_EQ(taken.list.entries.size(), 300u);
    EXPECT_EQ(taken.list.rows, 320);
    EXPECT_EQ(taken.list.entries.back().question, u"300");
}

TEST(WordListTest, WrittenListsReadBackToTheSameFields) {
    QuestionSet set;
    const QString texts[][2] = {{"#tag:x", "x"}, {"two\r\nlines", "'q'"}, {"tab\there", "a;b"},
                                {"a, b", "答"},  {"English", "日本語"},   {" spaced ", "x"}};
    set.Nmax = qint16(std::size(texts));
    for (int i = 1; i <= set.Nmax; ++i) {
        set.Mondai[i] = texts[i - 1][0];
        set.Kaito[i] = texts[i - 1][1];
        set.Mochibyo[i] = qint16(10 + i);
    }
    const QByteArray csv = writeWordList(set);
    EXPECT_TRUE(csv.startsWith("\"#tag:x\",x,11\r\n\"two\r\nlines\",'q',12\r\n\"tab\there\",\"a;b\",13\r\n"))
        << csv.toStdString();
    const WordListRead read = readWordList(csv);
    ASSERT_TRUE(read.ok()) << problemsOf(read).toStdString();
    QuestionSet back;
    putWordList(read.list.entries, 30, back);
    ASSERT_EQ(back.Nmax, set.Nmax);
    for (int i = 1; i <= set.Nmax; ++i) {
        EXPECT_EQ(back.Mondai[i], set.Mondai[i]);
        EXPECT_EQ(back.Kaito[i], set.Kaito[i]);
        EXPECT_EQ(back.Mochibyo[i], set.Mochibyo[i]);
    }
}

TEST(WordListTest, AListFileIsRefusedByItsSizeAndKindBeforeItIsRead) {
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.csv"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxWordListBytes + 1)); // sparse: nothing to read but its size
    file.close();
    const WordListFile tooLarge = readWordListFile(big);
    ASSERT_TRUE(tooLarge.problem);
    EXPECT_EQ(tooLarge.problem->kind, Kind::TooLarge);
    EXPECT_EQ(tooLarge.problem->number, kMaxWordListBytes + 1);

    const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const WordListFile pipe = readWordListFile(fifo); // would block if it were opened for reading
    ASSERT_TRUE(pipe.problem);
    EXPECT_EQ(pipe.problem->kind, Kind::FileUnreadable);

    const WordListFile missing = readWordListFile(dir.filePath(QStringLiteral("none.csv")));
    ASSERT_TRUE(missing.problem);
    EXPECT_EQ(missing.problem->kind, Kind::FileMissing);
}

} // namespace
