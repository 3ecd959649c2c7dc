// norrel report on a folder of a class: its three forms, its usage, and that it writes nothing.
#include "app/ReportCommand.h"

#include "support/ClassRecords.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

int report(const QStringList& args, QString& out, QString& err) {
    QTextStream o(&out), e(&err);
    return app::runReport(args, o, e);
}

TEST(ReportCommand, PrintsEachFormAndLeavesTheFolderAsItWas) {
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("kanji.mon"));
    testing_support::writeTextSet(set, QStringLiteral("漢字"), QStringLiteral("国語"),
                                  testing_support::numberedQuestions(8));
    testing_support::writeRecord(
        set, QStringLiteral("021"), QStringLiteral("鈴木"), [](core::PersonalRecord& r) {
            testing_support::playGames(r, 2, 600, 80, QStringLiteral("27/01/02.16:30"));
            r.Hrireki[4] = QStringLiteral("20000");
        });
    const testing_support::DirectoryState before(dir.path());

    const std::pair<QStringList, QString> forms[] = {
        {{dir.path()},
         QStringLiteral("  021 鈴木  2 games  last 27/01/02.16:30  mean 75.0 (-10.0)  trend 85.0 75.0 "
                        "(-10.0 over 2 games)\n      most missed: Q4 (1/1) 問題4\n")},
        {{QStringLiteral("--json"), dir.path()}, QStringLiteral("\"lastScore\":75,")},
        {{QStringLiteral("--csv"), dir.path()},
         QStringLiteral(
             "kanji.mon,漢字,021,鈴木,8,2,27/01/02.16:30,75.0,-10.0,85.0 75.0,Q4 (1/1) 問題4,\r\n")},
    };
    for (const auto& [args, expected] : forms) {
        QString out, err;
        EXPECT_EQ(report(args, out, err), 0) << err.toStdString();
        EXPECT_TRUE(out.contains(expected)) << out.toStdString();
    }
    EXPECT_TRUE(testing_support::DirectoryState(dir.path()) == before);
}

TEST(ReportCommand, UsageAndAPathThatIsNoDirectory) {
    QTemporaryDir dir;
    for (const QStringList& args : {QStringList{}, QStringList{"--json", "--csv", dir.path()},
                                    QStringList{"--xml", dir.path()}, QStringList{dir.path(), dir.path()}}) {
        QString out, err;
        EXPECT_EQ(report(args, out, err), 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(err.startsWith(u"usage: norrel report")) << err.toStdString();
    }
    QString out, err;
    EXPECT_EQ(report({dir.filePath(QStringLiteral("none"))}, out, err), 1);
    EXPECT_TRUE(err.contains(u"not a directory")) << err.toStdString();
}

} // namespace
