#include "app/ListCommands.h"

#include "app/CommandLine.h"
#include "app/CommandTexts.h"
#include "app/StandardOutput.h"

#include "core/Dialogs.h"
#include "core/FileAccess.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"
#include "core/WordList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace app {

namespace {

const QString kExportUsageEnglish =
    QStringLiteral("usage: norrel export [--force] SET.mon [OUT]\n"
                   "  writes the questions, answers and seconds of a text set as UTF-8 CSV\n"
                   "  to OUT, or to the output; --force replaces an existing OUT\n");
const QString kExportUsageJapanese = QStringLiteral(
    "使い方: norrel export [--force] 問題集.mon [出力]\n"
    "  テキストの問題集の問題・解答・秒数を UTF-8 の CSV で出力へ、なければ標準出力へ書きます。\n"
    "  --force を付けると、すでにある出力を置き換えます\n");

// The export reads the set as the program does; it never offers to create a personal file.
class ExportDialogs : public core::Dialogs {
public:
    QStringList messages;
    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
};

} // namespace

int runExport(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese) {
    const CommandTexts say{japanese};
    QStringList paths;
    bool force = false;
    bool unknownOption = false;
    for (const QString& a : args) {
        if (a == u"--help" || a == u"-h") {
            out << say(kExportUsageEnglish, kExportUsageJapanese);
            return 0;
        }
        if (a == u"--force")
            force = true;
        else if (a.startsWith(u'-'))
            unknownOption = true;
        else
            paths << a;
    }
    if (unknownOption || paths.isEmpty() || paths.size() > 2) {
        err << say(kExportUsageEnglish, kExportUsageJapanese);
        return 2;
    }
    core::SharedData d;
    ExportDialogs dialogs;
    d.set.MonFile = paths[0];
    d.record.KojinStat = 1;
    core::LoadQuestionSet(d, dialogs);
    if (!dialogs.messages.isEmpty()) {
        for (const QString& m : dialogs.messages)
            err << "norrel export: " << m << '\n';
        return 1;
    }
    if (d.set.GraphNum > 0 || d.set.Shu != u"j") {
        err << "norrel export: "
            << say(QStringLiteral("%1 is a graphic set: its answers are areas on figures, which a word list "
                                  "cannot hold"),
                   QStringLiteral(
                       "%1 はグラフィック問題集です。解答が図形の上の領域なので、単語リストには書き出せ"
                       "ません"))
                   .arg(paths[0])
            << '\n';
        return 1;
    }
    const QByteArray csv = core::writeWordList(d.set);
    if (paths.size() == 1) {
        out.flush();
        // A short write is found when the output is finished (finishStandardOutput).
        std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout);
        return 0;
    }
    const QString& target = paths[1];
    if (QFileInfo::exists(target) && !force) {
        err << "norrel export: "
            << say(QStringLiteral("%1 exists; --force replaces it"),
                   QStringLiteral("%1 はすでにあります。置き換えるには --force を付けてください"))
                   .arg(target)
            << '\n';
        return 1;
    }
    if (const QString failure = core::replaceFile(target, csv); !failure.isEmpty()) {
        err << "norrel export: " << target << ": " << failure << '\n';
        return 1;
    }
    out << say.written(target, d.set.Nmax) << '\n';
    return 0;
}

int runListCommand(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(2);
    const QString command = QCoreApplication::arguments().value(1);
    const bool imports = command == u"import";
    const bool japanese = prefersJapanese();
    const int status = imports ? runImport(args, out, err, japanese) : runExport(args, out, err, japanese);
    return finishStandardOutput(out, status, imports ? "import" : "export");
}

} // namespace app
