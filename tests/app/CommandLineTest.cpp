#include "app/CommandLine.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    // The files stay empty, so a set is recognised here without any content. They cover both
    // letter cases of the extension, a file of another kind and a directory whose name looks like
    // an option. A fatal failure here makes GoogleTest skip the body of the test.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"kuku.mon", "KUKU2.MON", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("-sets")));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Puts the program name in front, as in a real argument vector, so that the first argument of
    // a test is not taken for it. The fixed data directory is the one the help text has to show,
    // and the help test looks for this very string.
    app::StartRequest parse(const QStringList& arguments, bool japanese = false) const {
        return app::parseStartArguments(QStringList{QStringLiteral("norrel")} + arguments, japanese,
                                        QStringLiteral("/home/u/.local/share/norrel"));
    }

    QTemporaryDir dir;
};

TEST_F(CommandLineTest, ADirectoryOrASetFileSaysWhereTheHomeScreenStarts) {
    struct Case {
        QStringList arguments;
        QString directory;
        QString setName;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}}, // the user's data directory
        {{dir.path()}, dir.path(), {}},
        {{path("kuku.mon")}, dir.path(), QStringLiteral("kuku.mon")},
        {{path("KUKU2.MON")}, dir.path(), QStringLiteral("KUKU2.MON")},
        {{QStringLiteral("--"), path("-sets")}, path("-sets"), {}},
    };
    // A set file is split into its directory and its name, and the name keeps its letter case:
    // KUKU2.MON stays in capitals. The "--" is used up by the parser and does not count as a
    // place.
    for (const Case& c : cases) {
        const app::StartRequest r = parse(c.arguments);
        EXPECT_FALSE(r.exitStatus.has_value())
            << c.arguments.join(u' ').toStdString() << r.text.toStdString();
        EXPECT_EQ(r.directory, c.directory) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.setName, c.setName) << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(CommandLineTest, UnknownOptionsAndBadPlacesGiveTheUsageAndStatusTwo) {
    struct Case {
        QStringList arguments;
        QString problem;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("--frobnicate")}, QStringLiteral("norrel: unknown option: --frobnicate")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")},
         QStringLiteral("unknown option: -platform")},
        {{QStringLiteral("-sets")}, QStringLiteral("unknown option: -sets")}, // a directory so named needs --
        {{dir.path(), path("kuku.mon")}, QStringLiteral("norrel: too many arguments")},
        {{path("notes.txt")}, QStringLiteral("neither a directory nor a question set (*.mon)")},
        {{path("missing")}, QStringLiteral("no such directory or question set")},
    };
    // The first argument that is wrong is the one reported: for "-platform offscreen" it is the
    // option, though offscreen is no valid place either.
    for (const Case& c : cases) {
        const app::StartRequest r = parse(c.arguments);
        // Comparing two optionals fails cleanly when no status is set, where reading the value
        // directly would be undefined.
        EXPECT_EQ(r.exitStatus, std::optional<int>(2)) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.text.contains(c.problem)) << r.text.toStdString();
        // The newline in front matters: the usage has to begin on a line of its own after the
        // problem, and the hint to --help comes last.
        EXPECT_TRUE(r.text.contains(QStringLiteral("\nUsage: norrel [DIRECTORY | SET.mon]\n")))
            << r.text.toStdString();
        EXPECT_TRUE(r.text.endsWith(QStringLiteral("Try norrel --help for more.\n"))) << r.text.toStdString();
    }
}

TEST_F(CommandLineTest, HelpAndVersionEndAtOnceWhereverTheyStand) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
          QStringList{dir.path(), QStringLiteral("--help")}}) {
        const app::StartRequest r = parse(arguments);
        EXPECT_EQ(r.exitStatus, std::optional<int>(0)) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("Usage: norrel [DIRECTORY | SET.mon]\n")))
            << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(QStringLiteral("\n  /home/u/.local/share/norrel\n")))
            << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(
            QStringLiteral("norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]")))
            << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(QStringLiteral("norrel report [--json|--csv] DIRECTORY")))
            << r.text.toStdString();
    }
    const app::StartRequest version = parse({QStringLiteral("--version")});
    EXPECT_EQ(version.exitStatus, std::optional<int>(0));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^norrel \\d+\\.\\d+\\n$")).match(version.text).hasMatch())
        << version.text.toStdString();
}

TEST_F(CommandLineTest, AJapaneseReaderIsAnsweredInJapanese) {
    EXPECT_TRUE(app::prefersJapanese(QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_FALSE(app::prefersJapanese(QLocale(QLocale::English, QLocale::UnitedStates)));
    // The C locale names no language of the user, and it has to lead to the English texts.
    EXPECT_FALSE(app::prefersJapanese(QLocale::c()));

    const app::StartRequest help = parse({QStringLiteral("--help")}, true);
    EXPECT_TRUE(help.text.startsWith(QStringLiteral("使い方: norrel [ディレクトリ | 問題集.mon]\n")))
        << help.text.toStdString();
    EXPECT_TRUE(help.text.contains(QStringLiteral("多肢選択の問題集を覚えるためのドリルゲームです。")))
        << help.text.toStdString();
    EXPECT_TRUE(
        parse({QStringLiteral("--version")}, true).text.startsWith(QStringLiteral("norrel バージョン ")));
    // The problem and the usage have to follow each other directly, and the option is repeated as
    // it was typed.
    const app::StartRequest unknown = parse({QStringLiteral("-x")}, true);
    EXPECT_EQ(unknown.exitStatus, std::optional<int>(2));
    EXPECT_TRUE(unknown.text.startsWith(QStringLiteral("norrel: 不明なオプションです: -x\n使い方: ")))
        << unknown.text.toStdString();
    EXPECT_TRUE(parse({path("missing")}, true)
                    .text.contains(QStringLiteral("そのようなディレクトリも問題集もありません")));
}

} // namespace
