#include "app/ListCommands.h"

#include "app/CommandLine.h"
#include "app/CommandSetReading.h"
#include "app/StandardOutput.h"
#include "core/AnswerTrail.h"
#include "core/Dialogs.h"
#include "core/FileAccess.h"
#include "core/QuestionSetFile.h"
#include "core/RecordWriter.h"
#include "core/SharedData.h"
#include "core/WordList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace app {

namespace {

const QString kImportUsage =
    QStringLiteral("usage: norrel import [--title T] [--genre G] [--seconds N] [--rows R --columns C] "
                   "[--force] LIST OUT.mon\n"
                   "  LIST holds a question and its answer on each line (CSV or TSV, UTF-8 or Shift-JIS),\n"
                   "  optionally the seconds as a third column; R and C are 1..9.\n");
const QString kExportUsage =
    QStringLiteral("usage: norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]\n"
                   "  --mistakes writes only the questions the member's last ten answers missed most\n"
                   "  (timed out or passed), most missed first; CODE is a member code of three digits.\n");

constexpr qint16 kDefaultSeconds = 12;

struct ImportOptions {
    QString title;
    QString genre;
    qint16 seconds = kDefaultSeconds;
    int rows = 0;
    int columns = 0;
    bool force = false;
    QStringList paths;
};

std::optional<int> numberIn(const QString& text, int lowest, int highest) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < lowest || n > highest)
        return std::nullopt;
    return n;
}

std::optional<ImportOptions> parseImport(const QStringList& args) {
    ImportOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool takesValue =
            a == u"--title" || a == u"--genre" || a == u"--seconds" || a == u"--rows" || a == u"--columns";
        if (takesValue && ++i >= args.size())
            return std::nullopt;
        if (a == u"--title") {
            o.title = args[i];
        } else if (a == u"--genre") {
            o.genre = args[i];
        } else if (a == u"--seconds") {
            const auto n = numberIn(args[i], 1, 999);
            if (!n)
                return std::nullopt;
            o.seconds = qint16(*n);
        } else if (a == u"--rows" || a == u"--columns") {
            const auto n = numberIn(args[i], 1, 9);
            if (!n)
                return std::nullopt;
            (a == u"--rows" ? o.rows : o.columns) = *n;
        } else if (a == u"--force") {
            o.force = true;
        } else if (a.startsWith(u'-')) {
            return std::nullopt;
        } else {
            o.paths << a;
        }
    }
    if (o.paths.size() != 2 || (o.rows == 0) != (o.columns == 0))
        return std::nullopt;
    return o;
}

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

int runImport(const QStringList& args, QTextStream& out, QTextStream& err) {
    const std::optional<ImportOptions> o = parseImport(args);
    if (!o || !o->paths[1].endsWith(QStringLiteral(".mon"), Qt::CaseInsensitive)) {
        err << kImportUsage;
        return 2;
    }
    const QString& listPath = o->paths[0];
    const QString& setPath = o->paths[1];
    if (QFileInfo::exists(setPath) && !o->force) {
        err << "norrel import: " << setPath << " exists; --force replaces it\n";
        return 1;
    }
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        err << "norrel import: " << listPath << ": " << list.errorString() << '\n';
        return 1;
    }
    const core::WordListRead read = core::readWordList(list.readAll());
    if (!read.list) {
        err << "norrel import: " << listPath << ": "
            << (prefersJapanese() ? read.error->japanese : read.error->message) << '\n';
        return 1;
    }
    if (read.list->entries.empty()) {
        err << "norrel import: " << listPath << ": no questions\n";
        return 1;
    }

    core::SharedData d;
    core::QuestionSet& set = d.set;
    set.MonFile = setPath;
    set.Taitoru = core::FieldValue::text(
        core::withoutDoubleQuotes(o->title.isEmpty() ? QFileInfo(listPath).completeBaseName() : o->title));
    set.Janru = core::FieldValue::text(core::withoutDoubleQuotes(o->genre));
    core::putWordList(*read.list, o->seconds, set);
    set.Zokusei = QStringLiteral("j24");
    core::SetKindFromCode(set);
    core::DeriveMatrix(set); // the grid the load will derive, unless one is given
    if (o->rows != 0)
        set.Zokusei = QStringLiteral("j%1%2").arg(o->rows).arg(o->columns);
    const core::WriteResult written = core::SaveQuestionSet(d);
    if (written.isFailed()) {
        err << "norrel import: " << written.error()->message() << '\n';
        return 1;
    }
    out << setPath << ": " << set.Nmax << " questions, code " << set.Zokusei << '\n';
    if (read.list->quotesReplaced > 0)
        out << "  " << read.list->quotesReplaced << " double quotes written as apostrophes\n";
    return 0;
}

int runExport(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList paths;
    bool force = false;
    bool unknownOption = false;
    bool mistakes = false;
    QString memberCode;
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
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
        err << kExportUsage;
        return 2;
    }
    CommandSet read = readSetForCommand(paths[0], memberCode);
    if (!read.problems.isEmpty()) {
        for (const QString& m : read.problems)
            err << "norrel export: " << m << '\n';
        return 1;
    }
    core::SharedData& d = read.d;
    if (mistakes) {
        if (d.record.KojinStat == 2) {
            err << "norrel export: " << paths[0] << ": member " << memberCode
                << " has no record of this set\n";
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
        err << "norrel export: " << target << " exists; --force replaces it\n";
        return 1;
    }
    if (const QString failure = core::replaceFile(target, csv); !failure.isEmpty()) {
        err << "norrel export: " << target << ": " << failure << '\n';
        return 1;
    }
    out << target << ": " << d.set.Nmax << " questions\n";
    return 0;
}

int runListCommand(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(2);
    const QString command = QCoreApplication::arguments().value(1);
    const bool imports = command == u"import";
    const int status = imports ? runImport(args, out, err) : runExport(args, out, err);
    return finishStandardOutput(out, status, imports ? "import" : "export");
}

} // namespace app
