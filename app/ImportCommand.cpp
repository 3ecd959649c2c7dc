// norrel import: text sets from a word list.
#include "app/CommandTexts.h"
#include "app/ListCommands.h"

#include "core/QuestionSetFile.h"
#include "core/RecordWriter.h"
#include "core/SharedData.h"
#include "core/WordList.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace app {

namespace {

const QString kUsageEnglish = QStringLiteral(
    "usage: norrel import [--title T] [--genre G] [--seconds N] [--separator S] [--header] [--html]\n"
    "                     [--replace] [--first N | --split] [--force] LIST OUT.mon\n"
    "  LIST holds a question and its answer on each row, optionally the seconds as a third column\n"
    "  (UTF-8, UTF-16 with its byte-order mark, or Shift-JIS).\n"
    "  --seconds N      the seconds of questions the list gives none (1..999, default 12)\n"
    "  --separator S    tab, comma or semicolon (default: as the list says, else chosen from it)\n"
    "  --header         the first row names the columns: skip it\n"
    "  --html           the texts are HTML (also when the list says #html:true)\n"
    "  --replace        write look-alikes for characters Shift-JIS cannot hold (see man norrel)\n"
    "  --first N        take the first N questions (1..300)\n"
    "  --split          a list of more than 300 questions becomes sets OUT-1.mon, OUT-2.mon, ...\n"
    "  --force          replace existing sets\n");

const QString kUsageJapanese =
    QStringLiteral("使い方: norrel import [--title タイトル] [--genre ジャンル] [--seconds 秒数]\n"
                   "                      [--separator 区切り] [--header] [--html] [--replace]\n"
                   "                      [--first 問題数 | --split] [--force] 一覧 出力.mon\n"
                   "  一覧には 1 行に問題と解答を、3 列目に秒数を書けます\n"
                   "  （UTF-8、バイト順マーク付きの UTF-16、Shift-JIS）。\n"
                   "  --seconds 秒数    一覧に秒数のない問題の秒数（1〜999、既定は 12）\n"
                   "  --separator 区切り tab、comma、semicolon（既定: 一覧の指定、なければ一覧から判断）\n"
                   "  --header          1 行目は列の見出し: 読み飛ばします\n"
                   "  --html            問題文と解答は HTML（一覧に #html:true があるときも）\n"
                   "  --replace         Shift-JIS で書けない文字を似た文字で書きます（man norrel 参照）\n"
                   "  --first 問題数    最初の問題だけを使います（1〜300）\n"
                   "  --split           300 問を超える一覧から 出力-1.mon、出力-2.mon … を作ります\n"
                   "  --force           すでにある問題集を置き換えます\n");

constexpr qint16 kDefaultSeconds = 12;

struct ImportOptions {
    QString title;
    QString genre;
    qint16 seconds = kDefaultSeconds;
    core::WordListOptions list;
    bool split = false;
    bool force = false;
    bool help = false;
    QStringList paths;
};

std::optional<int> numberIn(const QString& text, int lowest, int highest) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < lowest || n > highest)
        return std::nullopt;
    return n;
}

// The options, or what is wrong with them.
struct ParsedImport {
    ImportOptions options;
    QString problem;
};

ParsedImport parseImport(const QStringList& args, const CommandTexts& say) {
    ParsedImport parsed;
    ImportOptions& o = parsed.options;
    const auto wrong = [&](const QString& problem) {
        parsed.problem = problem;
        return parsed;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        static const QStringList takingValue = {QStringLiteral("--title"), QStringLiteral("--genre"),
                                                QStringLiteral("--seconds"), QStringLiteral("--separator"),
                                                QStringLiteral("--first")};
        if (takingValue.contains(a) && ++i >= args.size())
            return wrong(
                say(QStringLiteral("%1 needs a value"), QStringLiteral("%1 には値が要ります")).arg(a));
        if (a == u"--title") {
            o.title = args[i];
        } else if (a == u"--genre") {
            o.genre = args[i];
        } else if (a == u"--seconds") {
            const auto n = numberIn(args[i], 1, 999);
            if (!n)
                return wrong(say(QStringLiteral("--seconds takes 1..999"),
                                 QStringLiteral("--seconds は 1〜999 です")));
            o.seconds = qint16(*n);
        } else if (a == u"--separator") {
            const auto separator = core::wordListSeparatorNamed(args[i]);
            if (!separator)
                return wrong(say(QStringLiteral("--separator takes tab, comma or semicolon"),
                                 QStringLiteral("--separator は tab、comma、semicolon のどれかです")));
            o.list.separator = *separator;
        } else if (a == u"--first") {
            const auto n = numberIn(args[i], 1, core::kMaxQuestions);
            if (!n)
                return wrong(
                    say(QStringLiteral("--first takes 1..300"), QStringLiteral("--first は 1〜300 です")));
            o.list.first = *n;
        } else if (a == u"--header") {
            o.list.skipFirstRow = true;
        } else if (a == u"--html") {
            o.list.html = true;
        } else if (a == u"--replace") {
            o.list.replaceLookAlikes = true;
        } else if (a == u"--split") {
            o.split = true;
        } else if (a == u"--force") {
            o.force = true;
        } else if (a == u"--help" || a == u"-h") {
            o.help = true;
        } else if (a == u"--rows" || a == u"--columns") {
            return wrong(
                say(QStringLiteral("--rows and --columns are gone: every load lays the answer buttons "
                                   "out by the longest answer (2 x 4 up to 5 half-width characters, "
                                   "4 x 2 up to 25, 8 x 1 beyond), whatever a set stores"),
                    QStringLiteral("--rows と --columns はなくなりました。解答ボタンの並びは、読み込みの"
                                   "たびに一番長い解答から決まります（半角 5 文字まで 2 × 4、25 文字まで "
                                   "4 × 2、それより長いと 8 × 1）。問題集に何が書いてあっても同じです")));
        } else if (a.startsWith(u'-')) {
            return wrong(
                say(QStringLiteral("unknown option: %1"), QStringLiteral("不明なオプションです: %1")).arg(a));
        } else {
            o.paths << a;
        }
    }
    if (o.help)
        return parsed;
    if (o.split && o.list.first > 0)
        return wrong(say(QStringLiteral("--first and --split exclude each other"),
                         QStringLiteral("--first と --split は同時に使えません")));
    if (o.paths.size() != 2)
        return wrong(say(QStringLiteral("a list and a set are needed"),
                         QStringLiteral("一覧と問題集を指定してください")));
    if (!o.paths[1].endsWith(QStringLiteral(".mon"), Qt::CaseInsensitive))
        return wrong(say(QStringLiteral("the name of a set ends in .mon"),
                         QStringLiteral("問題集の名前は .mon で終わります")));
    return parsed;
}

// The sets the questions become: one, or for --split as few as hold them, as even as can be.
struct PlannedSet {
    QString path;
    QString title;
    std::span<const core::WordListEntry> entries;
};

std::vector<PlannedSet> planSets(const ImportOptions& o, const std::vector<core::WordListEntry>& entries) {
    const QString& target = o.paths[1];
    const QString title = o.title.isEmpty() ? QFileInfo(o.paths[0]).completeBaseName() : o.title;
    const std::size_t count = (entries.size() + core::kMaxQuestions - 1) / core::kMaxQuestions;
    if (count <= 1)
        return {{target, title, entries}};
    std::vector<PlannedSet> sets;
    std::size_t from = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t size = (entries.size() - from) / (count - k);
        const QString number = QString::number(k + 1);
        sets.push_back({target.chopped(4) + u'-' + number + target.right(4),
                        QStringLiteral("%1 (%2/%3)").arg(title, number).arg(count),
                        std::span(entries).subspan(from, size)});
        from += size;
    }
    return sets;
}

bool writeSet(const PlannedSet& planned, const ImportOptions& o, QTextStream& err) {
    core::SharedData d;
    core::QuestionSet& set = d.set;
    set.MonFile = planned.path;
    set.Taitoru = core::FieldValue::text(core::withoutDoubleQuotes(planned.title));
    set.Janru = core::FieldValue::text(core::withoutDoubleQuotes(o.genre));
    core::putWordList(planned.entries, o.seconds, set);
    set.Zokusei = QStringLiteral("j24");
    core::SetKindFromCode(set);
    core::DeriveMatrix(set); // the grid every load derives again
    const core::WriteResult written = core::SaveQuestionSet(d);
    if (written.isFailed()) {
        err << "norrel import: " << written.error()->message() << '\n';
        return false;
    }
    return true;
}

void reportProblems(const core::WordListRead& read, const ImportOptions& o, const CommandTexts& say,
                    QTextStream& err) {
    const QString prefix = QStringLiteral("norrel import: %1: ").arg(o.paths[0]);
    for (const core::WordListProblem& p : read.problems)
        err << prefix << core::describe(p, say.japanese) << '\n';
    if (read.problemsLeftOut > 0)
        err << prefix
            << say(QStringLiteral("and %1 more"), QStringLiteral("ほかに%1か所")).arg(read.problemsLeftOut)
            << '\n';
    const bool lookAlikes = std::any_of(read.problems.begin(), read.problems.end(),
                                        [](const core::WordListProblem& p) { return p.hasLookAlike; });
    if (lookAlikes && !o.list.replaceLookAlikes)
        err << prefix
            << say(QStringLiteral("--replace writes the look-alikes named"),
                   QStringLiteral("--replace を付けると、示した似た文字で書きます"))
            << '\n';
    if (!read.list.headerRow.isEmpty())
        err << prefix
            << say(QStringLiteral("line %1 looks like a row of column names; --header skips it"),
                   QStringLiteral("%1行目は列の見出しのようです。--header で読み飛ばせます"))
                   .arg(read.list.headerLine)
            << '\n';
}

} // namespace

int runImport(const QStringList& args, QTextStream& out, QTextStream& err, bool japanese) {
    const CommandTexts say{japanese};
    const ParsedImport parsed = parseImport(args, say);
    const ImportOptions& o = parsed.options;
    if (o.help) {
        out << say(kUsageEnglish, kUsageJapanese);
        return 0;
    }
    if (!parsed.problem.isEmpty()) {
        err << "norrel import: " << parsed.problem << '\n' << say(kUsageEnglish, kUsageJapanese);
        return 2;
    }
    const QString& listPath = o.paths[0];
    const core::WordListFile file = core::readWordListFile(listPath);
    if (file.problem) {
        err << "norrel import: " << listPath << ": " << core::describe(*file.problem, japanese) << '\n';
        return 1;
    }
    const core::WordListRead read = core::readWordList(file.bytes, o.list);
    if (!read.ok()) {
        reportProblems(read, o, say, err);
        return 1;
    }
    const std::vector<core::WordListEntry>& entries = read.list.entries;
    if (entries.empty()) {
        err << "norrel import: " << listPath << ": "
            << say(QStringLiteral("no questions"), QStringLiteral("問題がありません")) << '\n';
        return 1;
    }
    if (entries.size() > std::size_t(core::kMaxQuestions) && !o.split) {
        const int sets = int((entries.size() + core::kMaxQuestions - 1) / core::kMaxQuestions);
        err << "norrel import: " << listPath << ": "
            << say(QStringLiteral("%1 questions; a set holds at most 300: --first 300 takes the first 300, "
                                  "--split makes %2 sets"),
                   QStringLiteral("%1問あります。問題集に入るのは300問までです。--first 300 で最初の300問を、"
                                  "--split で%2個の問題集を作ります"))
                   .arg(entries.size())
                   .arg(sets)
            << '\n';
        return 1;
    }
    const std::vector<PlannedSet> sets = planSets(o, entries);
    if (!o.force) {
        for (const PlannedSet& s : sets) {
            if (QFileInfo::exists(s.path)) {
                err << "norrel import: "
                    << say(QStringLiteral("%1 exists; --force replaces it"),
                           QStringLiteral("%1 はすでにあります。置き換えるには --force を付けてください"))
                           .arg(s.path)
                    << '\n';
                return 1;
            }
        }
    }
    for (const PlannedSet& s : sets) {
        if (!writeSet(s, o, err))
            return 1;
        out << say.written(s.path, qsizetype(s.entries.size())) << '\n';
    }
    if (read.list.rows > int(entries.size()))
        out << say(QStringLiteral("  the first %1 of %2 questions"), QStringLiteral("  %2問のうち最初の%1問"))
                   .arg(entries.size())
                   .arg(read.list.rows)
            << '\n';
    if (read.list.quotesReplaced > 0)
        out << say(QStringLiteral("  %1 double quotes written as apostrophes"),
                   QStringLiteral("  半角の二重引用符%1個をアポストロフィにしました"))
                   .arg(read.list.quotesReplaced)
            << '\n';
    if (read.list.lookAlikesReplaced > 0)
        out << say(QStringLiteral("  %1 characters written as their look-alikes"),
                   QStringLiteral("  %1文字を似た文字で書きました"))
                   .arg(read.list.lookAlikesReplaced)
            << '\n';
    if (!read.list.headerRow.isEmpty())
        out << say(QStringLiteral("  line %1 looks like a row of column names (%2); --header skips it"),
                   QStringLiteral("  %1行目は列の見出しのようです（%2）。--header で読み飛ばせます"))
                   .arg(read.list.headerLine)
                   .arg(read.list.headerRow.join(QStringLiteral(", ")))
            << '\n';
    return 0;
}

} // namespace app
