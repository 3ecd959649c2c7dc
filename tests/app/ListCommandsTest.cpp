// norrel import and norrel export on files in a temporary directory.
#include "app/ListCommands.h"
#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "support/QStringPrinter.h"

#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/WordList.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/Trails.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int import(const QStringList& args, bool japanese = false) {
        QTextStream out(&outText), err(&errText);
        return app::runImport(args, out, err, japanese);
    }
    int exportList(const QStringList& args, bool japanese = false) {
        QTextStream out(&outText), err(&errText);
        return app::runExport(args, out, err, japanese);
    }
    // The set as the game loads it.
    core::QuestionSet load(const QString& file) {
        core::SharedData d;
        testing_support::ScriptedDialogs dialogs;
        d.set.MonFile = file;
        d.record.KojinStat = 1;
        core::LoadQuestionSet(d, dialogs);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        return d.set;
    }

    QTemporaryDir dir;
    QString outText;
    QString errText;
};

TEST_F(ListCommandsTest, A300LineListRoundTripsThroughTheSetToTheSameFields) {
    QByteArray csv;
    for (int i = 1; i <= 300; ++i) {
        const QString question = i % 3 == 0   ? QStringLiteral("\"第%1問, 何?\"").arg(i)
                                 : i % 3 == 1 ? QStringLiteral("\"%1行目\r\nの“問”\"").arg(i)
                                              : QStringLiteral("単語%1").arg(i);
        csv += (question + QStringLiteral(",\"答え, %1\",%2\r\n").arg(i).arg(i % 20 + 5)).toUtf8();
    }
    write(path("list.csv"), csv);
    ASSERT_EQ(import({"--title", "三百問", path("list.csv"), path("big.mon")}), 0) << errText.toStdString();
    EXPECT_TRUE(outText.contains(u"300 questions")) << outText.toStdString();

    QString checked;
    QTextStream checkOut(&checked);
    EXPECT_EQ(app::runCheck({path("big.mon")}, checkOut), 0) << checked.toStdString();

    ASSERT_EQ(exportList({path("big.mon"), path("back.csv")}), 0) << errText.toStdString();
    const core::WordListRead original = core::readWordList(csv);
    const core::WordListRead back = core::readWordList(read(path("back.csv")));
    ASSERT_TRUE(original.ok() && back.ok());
    ASSERT_EQ(back.list.entries.size(), 300u);
    for (std::size_t i = 0; i < 300; ++i) {
        const core::WordListEntry& o = original.list.entries[i];
        const core::WordListEntry& b = back.list.entries[i];
        EXPECT_EQ(b.question, o.question) << i;
        EXPECT_EQ(b.answer, o.answer) << i;
        EXPECT_EQ(b.seconds, o.seconds) << i;
    }
    EXPECT_EQ(back.list.entries[0].question, u"1行目\r\nの“問”");
}

TEST_F(ListCommandsTest, ImportReadsRegularFilesOnly) {
    // Nothing ever writes to the FIFO: an import that opened it blocking would never return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("list.csv")).constData(), 0600), 0);
    EXPECT_EQ(import({path("list.csv"), path("new.mon")}), 1);
    EXPECT_TRUE(errText.contains(u"not a regular file, or not readable")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("new.mon")));
}

TEST_F(ListCommandsTest, ImportRefusesWhatItCannotWriteAndKeepsAnExistingSet) {
    write(path("list.tsv"), "犬\tdog\n猫\tcat😀\n");
    write(path("old.mon"), "old");
    EXPECT_EQ(import({path("list.tsv"), path("new.mon")}), 1);
    EXPECT_TRUE(errText.contains(u"line 2, column 2")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("new.mon")));

    write(path("list.tsv"), "犬\tdog\n");
    EXPECT_EQ(import({path("list.tsv"), path("old.mon")}), 1);
    EXPECT_EQ(read(path("old.mon")), "old");
    EXPECT_EQ(import({"--force", "--seconds", "20", path("list.tsv"), path("old.mon")}), 0);
    EXPECT_TRUE(read(path("old.mon")).startsWith("1,\"j24\",\"list\"\r\n0,\"\",\"\"\r\n20,"));
    EXPECT_EQ(import({path("list.tsv"), path("x.txt")}), 2) << "a set's name ends in .mon";

    // The grid is derived again at every load from the longest answer, so a stated one is refused.
    EXPECT_EQ(import({"--rows", "5", "--columns", "3", path("list.tsv"), path("y.mon")}), 2);
    EXPECT_TRUE(errText.contains(u"--rows and --columns are gone")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("y.mon")));
}

TEST_F(ListCommandsTest, ExportKeepsAnExistingFileWithoutForce) {
    write(path("list.csv"), "a,b\n");
    ASSERT_EQ(import({path("list.csv"), path("s.mon")}), 0);
    write(path("out.csv"), "mine");
    EXPECT_EQ(exportList({path("s.mon"), path("out.csv")}), 1);
    EXPECT_EQ(read(path("out.csv")), "mine");
    EXPECT_EQ(exportList({"--force", path("s.mon"), path("out.csv")}), 0);
    // The list named no seconds, so the 12 is a default, and the lone line feed comes back as a
    // carriage return and line feed.
    EXPECT_EQ(read(path("out.csv")), "a,b,12\r\n");
    EXPECT_EQ(exportList({path("missing.mon"), path("z.csv")}), 1);
}

// Lists as flash-card programs and spreadsheets write them, from tests/fixtures/wordlists.
TEST_F(ListCommandsTest, ListsOfOtherProgramsBecomeSets) {
    struct Case {
        const char* list;
        QStringList options;
        int questions;
        QString question1, answer1;
        int seconds1;
    };
    const Case cases[] = {
        {"flashcards.txt", {"--replace"}, 6, "apple", "りんご\r\n（果物）", 12},
        {"spreadsheet-semicolon.csv", {"--header"}, 5, "apple", "りんご", 10},
        {"unicode-text.txt", {}, 5, "apple", "りんご", 12},
        {"accents.csv", {"--replace"}, 5, "cafe", "喫茶店", 12},
        {"shift-jis.csv", {}, 5, "犬", "いぬ", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QString list = QStringLiteral(NORREL_FIXTURES "/wordlists/") + QString::fromLatin1(c.list);
        const QString set = path("set.mon");
        errText.clear();
        ASSERT_EQ(import(c.options + QStringList{"--force", list, set}), 0) << errText.toStdString();
        const core::QuestionSet loaded = load(set);
        EXPECT_EQ(loaded.Nmax, c.questions);
        EXPECT_EQ(loaded.Mondai[1], c.question1);
        EXPECT_EQ(loaded.Kaito[1], c.answer1);
        EXPECT_EQ(loaded.Mochibyo[1], c.seconds1);
    }
}

TEST_F(ListCommandsTest, EveryCharacterThatCannotBeWrittenIsListedInOneRun) {
    const QString list = QStringLiteral(NORREL_FIXTURES "/wordlists/accents.csv");
    EXPECT_EQ(import({list, path("a.mon")}), 1);
    for (const char* place :
         {"line 1, column 1, character 4: U+00E9", "line 2, column 1, character 3: U+00EF",
          "line 3, column 1, character 2: U+00FC", "line 4, column 1, character 2: U+2013",
          "line 5, column 1, character 6: U+00E9"})
        EXPECT_TRUE(errText.contains(QLatin1String(place))) << place << '\n' << errText.toStdString();
    EXPECT_TRUE(errText.contains(u"--replace")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("a.mon")));

    errText.clear();
    EXPECT_EQ(import({list, path("a.mon")}, true), 1);
    EXPECT_TRUE(errText.contains(u"1行目 1列目 4文字目: U+00E9 「é」は Shift-JIS で書けません"))
        << errText.toStdString();
}

TEST_F(ListCommandsTest, AListOfMoreThan300QuestionsGivesItsFirst300OrSeveralSets) {
    QByteArray list = "#separator:tab\n#html:true\n";
    for (int i = 1; i <= 320; ++i)
        list += QStringLiteral("word%1\t<b>語</b>%1\n").arg(i).toUtf8();
    write(path("vocab.txt"), list);

    EXPECT_EQ(import({path("vocab.txt"), path("vocab.mon")}), 1);
    EXPECT_TRUE(errText.contains(u"320 questions")) << errText.toStdString();
    EXPECT_TRUE(errText.contains(u"--split makes 2 sets")) << errText.toStdString();

    ASSERT_EQ(import({"--first", "300", path("vocab.txt"), path("vocab.mon")}), 0) << errText.toStdString();
    const core::QuestionSet first = load(path("vocab.mon"));
    EXPECT_EQ(first.Nmax, 300);
    EXPECT_EQ(first.Kaito[300], u"語300");

    ASSERT_EQ(import({"--split", "--title", "英単語", path("vocab.txt"), path("vocab.mon")}), 0)
        << errText.toStdString();
    const core::QuestionSet one = load(path("vocab-1.mon"));
    const core::QuestionSet two = load(path("vocab-2.mon"));
    EXPECT_EQ(std::pair(one.Nmax, two.Nmax), std::pair(qint16(160), qint16(160)));
    EXPECT_EQ(one.Taitoru.toText(), u"英単語 (1/2)");
    EXPECT_EQ(two.Mondai[1], u"word161");
    EXPECT_EQ(two.Mondai[160], u"word320");

    // Without --force, no numbered set is written while any of them exists.
    QFile::remove(path("vocab-1.mon"));
    EXPECT_EQ(import({"--split", path("vocab.txt"), path("vocab.mon")}), 1);
    EXPECT_FALSE(QFile::exists(path("vocab-1.mon")));
}

TEST_F(ListCommandsTest, ExportRefusesAGraphicSet) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(NORREL_FIXTURES "/sets/zukei.mon"), path("zukei.mon")));
    EXPECT_EQ(exportList({path("zukei.mon"), path("z.csv")}), 1);
    EXPECT_TRUE(errText.contains(u"is a graphic set")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("z.csv")));
}

// Every option the commands take is in their --help, in both languages, in the program's help and in
// the manual page.
TEST_F(ListCommandsTest, EveryOptionIsDocumented) {
    QFile manual(QStringLiteral(NORREL_FIXTURES "/../../data/norrel.1"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    const auto helpOf = [](bool japanese) {
        QString text;
        QTextStream out(&text), err(&text);
        app::runImport({"--help"}, out, err, japanese);
        app::runExport({"--help"}, out, err, japanese);
        out.flush();
        return text + app::parseStartArguments({"norrel", "--help"}, japanese, {}).text;
    };
    const QString english = helpOf(false);
    const QString japanese = helpOf(true);
    const QStringList options = {"--title",  "--genre", "--seconds",  "--separator",
                                 "--header", "--html",  "--replace",  "--first",
                                 "--split",  "--force", "--mistakes", "--member"};
    for (const QString& option : options) {
        EXPECT_TRUE(english.contains(option) && japanese.contains(option)) << option.toStdString();
        EXPECT_TRUE(page.contains(QString(option).replace(u'-', QStringLiteral("\\-"))))
            << option.toStdString();
    }
    for (const QString& help : {english, japanese})
        EXPECT_EQ(help.count(QStringLiteral("export [--force]")), 2) << help.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(".B norrel export\n.RB [ \\-\\-force ]")));
}

// The questions whose trails ran out of time most often, for one member: the record is read, never
// created or changed.
TEST_F(ListCommandsTest, ExportOfTheMistakesWritesTheMostMissedQuestionsOfTheMember) {
    write(path("list.csv"), "犬,dog,10\n猫,cat,11\n鳥,bird,12\n魚,fish,13\n");
    ASSERT_EQ(import({path("list.csv"), path("s.mon")}), 0);
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    core::InitStartUpConstants(d);
    d.member.MemberCode = QStringLiteral("012");
    ASSERT_NO_FATAL_FAILURE(testing_support::loadCreatingPersonalFile(d, dialogs, path("s.mon")));
    d.record.Hrireki[2] = testing_support::trail({"20000", "05011"});
    d.record.Hrireki[3] = testing_support::trail({"20000", "20000"});
    d.record.Hrireki[4] = QStringLiteral("05011");
    ASSERT_TRUE(core::SavePersonalFile(d, dialogs).isWritten());
    const QByteArray record = read(path("s.012"));

    ASSERT_EQ(exportList({"--mistakes", "--member", "012", path("s.mon"), path("m.csv")}), 0)
        << errText.toStdString();
    EXPECT_EQ(QString::fromUtf8(read(path("m.csv"))), QStringLiteral("鳥,bird,12\r\n猫,cat,11\r\n"));
    EXPECT_TRUE(outText.contains(u"2 questions")) << outText.toStdString();
    EXPECT_EQ(read(path("s.012")), record);

    // A member without a record of the set gets none made.
    EXPECT_EQ(exportList({"--mistakes", "--member", "013", path("s.mon"), path("n.csv")}), 1);
    EXPECT_TRUE(errText.contains(u"member 013 has no record")) << errText.toStdString();
    EXPECT_FALSE(QFile::exists(path("s.013")));
    EXPECT_FALSE(QFile::exists(path("n.csv")));

    for (const QStringList& usage :
         {QStringList{"--mistakes", path("s.mon")}, QStringList{"--member", "012", path("s.mon")},
          QStringList{"--mistakes", "--member", "../x", path("s.mon")}})
        EXPECT_EQ(exportList(usage), 2) << usage.join(u' ').toStdString();
}

} // namespace

// Output that cannot be written all (a full disk, here /dev/full) fails the command: a script
// reading it learns from the status, where before it got a cut list and status 0.
TEST_F(ListCommandsTest, OutputThatCannotBeWrittenFailsTheCommand) {
    write(path("list.tsv"), "犬\tdog\n猫\tcat\n");
    ASSERT_EQ(import({path("list.tsv"), path("s.mon")}), 0) << errText.toStdString();
    // The exit status and standard error of the program run with its output sent to the file.
    const auto run = [](const QStringList& arguments, const QString& output) {
        QProcess program;
        program.setStandardOutputFile(output);
        program.start(NORREL_PROGRAM, arguments);
        EXPECT_TRUE(program.waitForFinished(20000));
        return std::make_pair(program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError()));
    };
    const QStringList commands[] = {{"export", path("s.mon")}, {"check", "--json", path("s.mon")}};
    for (const QStringList& arguments : commands) {
        const std::string name = arguments.join(' ').toStdString();
        const auto [full, said] = run(arguments, "/dev/full");
        EXPECT_EQ(full, 1) << name;
        EXPECT_TRUE(said.contains(u"standard output: No space left on device")) << said.toStdString();
        EXPECT_EQ(run(arguments, path("out.txt")).first, 0) << name;
        EXPECT_FALSE(read(path("out.txt")).isEmpty()) << name;
    }
}
