#include "app/ListCommands.h"

#include "app/CommandLine.h"
#include "app/CommandSetReading.h"
#include "app/CommandTexts.h"
#include "app/StandardOutput.h"

#include "core/AnswerTrail.h"
#include "core/FileAccess.h"
#include "core/SharedData.h"
#include "core/WordList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace app {

namespace {

const QString kExportUsageEnglish =
    QStringLiteral("usage: norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]\n"
                   "  writes the questions, answers and seconds of a text set as UTF-8 CSV\n"
                   "  to OUT, or to the output; --force replaces an existing OUT\n"
                   "  --mistakes writes only the questions the member's last ten answers missed most\n"
                   "  (timed out or passed), most missed first; CODE is a member code of three digits.\n");
const QString kExportUsageJapanese = QStringLiteral(
    "使い方: norrel export [--force] [--mistakes --member コード] 問題集.mon [出力]\n"
    "  テキストの問題集の問題・解答・秒数を UTF-8 の CSV で出力へ、なければ標準出力へ書きます。\n"
    "  --force を付けると、すでにある出力を置き換えます\n"
    "  --mistakes を付けると、メンバーの最近10回の解答で間違い（時間切れ・パス）の多い問題だけを、\n"
    "  多い順に書きます。コードは3桁のメンバーコードです\n");

// The set keeps only the questions the member's trails missed, most missed first.
void keepOnlyMostMissed(core::SharedData& d) {
    core::QuestionSet& set = d.set;
    QStringList questions;
    QStringList answers;
    std::vector<qint16> seconds;
    for (const core::MissedQuestion& m : core::mostOftenMissed(d.record, set.Nmax)) {
        questions << set.Mondai[m.question];
        answers << set.Kaito[m.question];
        seconds.push_back(set.Mochibyo[m.question]);
    }
    set.Nmax = qint16(questions.size());
    for (int i = 1; i <= set.Nmax; ++i) {
        set.Mondai[i] = questions[i - 1];
        set.Kaito[i] = answers[i - 1];
        set.Mochibyo[i] = seconds[std::size_t(i - 1)];
    }
}

} // namespace

int runExport(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese) {
    const CommandTexts say{japanese};
    QStringList paths;
    bool force = false;
    bool unknownOption = false;
    bool mistakes = false;
    QString memberCode;
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--help" || a == u"-h") {
            out << say(kExportUsageEnglish, kExportUsageJapanese);
            return 0;
        }
        if (a == u"--force")
            force = true;
        else if (a == u"--mistakes")
            mistakes = true;
        else if (a == u"--member" && i + 1 < args.size() && threeDigits.match(args[i + 1]).hasMatch())
            memberCode = args[++i];
        else if (a.startsWith(u'-'))
            unknownOption = true;
        else
            paths << a;
    }
    if (unknownOption || paths.isEmpty() || paths.size() > 2 || mistakes == memberCode.isEmpty()) {
        err << say(kExportUsageEnglish, kExportUsageJapanese);
        return 2;
    }
    CommandSet read = readSetForCommand(paths[0], memberCode);
    if (!read.problems.isEmpty()) {
        for (const QString& m : read.problems)
            err << "norrel export: " << m << '\n';
        return 1;
    }
    core::SharedData& d = read.d;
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
    if (mistakes) {
        if (d.record.KojinStat == 2) {
            err << "norrel export: "
                << say(QStringLiteral("%1: member %2 has no record of this set"),
                       QStringLiteral("%1: メンバー %2 にはこの問題集の記録がありません"))
                       .arg(paths[0], memberCode)
                << '\n';
            return 1;
        }
        keepOnlyMostMissed(d);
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
