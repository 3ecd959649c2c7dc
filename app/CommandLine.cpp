#include "app/CommandLine.h"

#include <QFileInfo>

namespace app {

namespace {

const QString kUsageEnglish = QStringLiteral(
    "Usage: norrel [DIRECTORY | SET.mon]\n"
    "       norrel check [--member CODE] [--json] PATH...\n"
    "       norrel import [--title T] [--genre G] [--seconds N] [--separator S] [--header] [--html]\n"
    "                     [--replace] [--first N | --split] [--force] LIST OUT.mon\n"
    "       norrel export [--force] [--mistakes --member CODE] SET.mon [OUT]\n"
    "       norrel report [--json|--csv] DIRECTORY\n"
    "       norrel print [--answers] [--paper a4|letter] [--force] SET.mon OUT.pdf\n"
    "       norrel --help | --version\n");

const QString kUsageJapanese =
    QStringLiteral("使い方: norrel [ディレクトリ | 問題集.mon]\n"
                   "        norrel check [--member コード] [--json] パス...\n"
                   "        norrel import [--title タイトル] [--genre ジャンル] [--seconds 秒数]\n"
                   "                      [--separator 区切り] [--header] [--html] [--replace]\n"
                   "                      [--first 問題数 | --split] [--force] 一覧 出力.mon\n"
                   "        norrel export [--force] [--mistakes --member コード] 問題集.mon [出力]\n"
                   "        norrel report [--json|--csv] ディレクトリ\n"
                   "        norrel print [--answers] [--paper a4|letter] [--force] 問題集.mon 出力.pdf\n"
                   "        norrel --help | --version\n");

const QString kHelpEnglish = QStringLiteral(
    "\n"
    "A drill game for memorising multiple-choice question sets.\n"
    "\n"
    "Without an argument the home screen shows the sets of your own data directory,\n"
    "  %1\n"
    "into which the sample sets are copied on the first start. Given a DIRECTORY it shows the\n"
    "sets there; given a question set (SET.mon) it shows the set's directory with that set\n"
    "selected. The directory shown first also keeps the settings (norel.ini) and the members.\n"
    "\n"
    "Commands:\n"
    "  check    load question sets as the game does and report every problem\n"
    "           (writes nothing)\n"
    "  import   make a text question set from a list of questions and answers (tab, comma or\n"
    "           semicolon separated, as spreadsheets and flash-card programs write them)\n"
    "  export   write the questions, answers and seconds of a text set as UTF-8 CSV\n"
    "           (--mistakes: only those a member's last ten answers missed most)\n"
    "  report   every member's record of every set of a directory: games, last game,\n"
    "           trend of the last ten, questions most often missed (writes nothing)\n"
    "  print    write a worksheet of a set (questions, and with --answers the answers) as PDF\n"
    "  norrel import --help and norrel export --help explain their options.\n"
    "\n"
    "Options:\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "More in the manual page: man norrel\n");

const QString kHelpJapanese =
    QStringLiteral("\n"
                   "多肢選択の問題集を覚えるためのドリルゲームです。\n"
                   "\n"
                   "引数なしで起動すると、ホーム画面にはあなた専用のデータディレクトリ\n"
                   "  %1\n"
                   "の問題集が並びます。最初の起動のときに、見本の問題集がそこへコピーされます。\n"
                   "ディレクトリを指定するとそのディレクトリの問題集を、問題集（.mon）を指定すると\n"
                   "そのディレクトリを、その問題集を選んだ状態で表示します。最初に表示するディレクトリには\n"
                   "設定ファイル（norel.ini）とメンバーのファイルも置かれます。\n"
                   "\n"
                   "コマンド:\n"
                   "  check    問題集をゲームと同じように読み込み、見つかった問題をすべて報告します\n"
                   "           （ファイルには何も書き込みません）\n"
                   "  import   問題と答えの一覧（タブ・コンマ・セミコロン区切り。表計算ソフトや単語カードの\n"
                   "           ソフトが書き出すもの）からテキストの問題集を作ります\n"
                   "  export   テキストの問題集の問題・答え・秒数を UTF-8 の CSV に書き出します\n"
                   "           （--mistakes: メンバーの最近10回で間違いの多い問題だけ）\n"
                   "  report   ディレクトリの全問題集・全メンバーの成績一覧: ゲーム数、最後のゲーム、\n"
                   "           最近10回の推移、よく間違える問題（ファイルには何も書き込みません）\n"
                   "  print    問題集の問題用紙（--answers で解答も）を PDF に書き出します\n"
                   "  オプションは norrel import --help と norrel export --help で説明します。\n"
                   "\n"
                   "オプション:\n"
                   "  -h, --help   この説明を表示して終了します\n"
                   "  --version    バージョンを表示して終了します\n"
                   "\n"
                   "詳しくはマニュアルを参照してください: man norrel\n");

// A request with a status tells the caller to end; the directory and the set stay empty.
StartRequest endsWith(int status, const QString& text) {
    return {status, text, {}, {}};
}

// The problem arrives with its path or option already filled in and is only joined here, so a %1
// inside a file name is printed as it stands.
StartRequest usageError(const QString& problem, bool japanese) {
    const QString hint = japanese ? QStringLiteral("詳しくは norrel --help を実行してください。\n")
                                  : QStringLiteral("Try norrel --help for more.\n");
    return endsWith(2, QStringLiteral("norrel: ") + problem + u'\n' +
                           (japanese ? kUsageJapanese : kUsageEnglish) + hint);
}

// The directory test comes first, so a directory that happens to be called x.mon is opened as a
// directory. An empty status means that the program goes on to start.
StartRequest startAt(const QString& path, bool japanese) {
    const QFileInfo info(path);
    if (info.isDir())
        return {std::nullopt, {}, info.absoluteFilePath(), {}};
    // Only the part after the last dot counts, in any letter case: sets/a.b.MON gives the absolute
    // path of sets and the file name a.b.MON.
    if (info.isFile() && info.suffix().compare(QLatin1String("mon"), Qt::CaseInsensitive) == 0)
        return {std::nullopt, {}, info.absolutePath(), info.fileName()};
    // Something is there, but it is of the wrong kind, such as notes.txt; a missing path gets its
    // own message below.
    if (info.exists())
        return usageError(
            japanese ? QStringLiteral("%1: ディレクトリでも問題集（*.mon）でもありません").arg(path)
                     : QStringLiteral("%1: neither a directory nor a question set (*.mon)").arg(path),
            japanese);
    return usageError(japanese ? QStringLiteral("%1: そのようなディレクトリも問題集もありません").arg(path)
                               : QStringLiteral("%1: no such directory or question set").arg(path),
                      japanese);
}

} // namespace

// Only the language the user puts first counts: with English before Japanese the answer is false.
// The prefix test accepts ja as well as ja-JP.
bool prefersJapanese(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("ja"));
}

// Arguments are read from left to right and the first --help, --version or unknown option settles
// the result. A command word such as check has no branch here and would be taken as a place.
StartRequest parseStartArguments(const QStringList& arguments, bool japanese, const QString& dataDirectory) {
    QStringList places;
    bool optionsEnded = false;
    for (const QString& a : arguments.mid(1)) {
        // A lone dash is a place, and so is anything after --, which lets a name that begins with
        // a dash be given.
        if (optionsEnded || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
            places << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return endsWith(0, (japanese ? kUsageJapanese + kHelpJapanese : kUsageEnglish + kHelpEnglish)
                                   .arg(dataDirectory));
        } else if (a == QLatin1String("--version")) {
            return endsWith(
                0, (japanese ? QStringLiteral("norrel バージョン %1\n") : QStringLiteral("norrel %1\n"))
                       .arg(QStringLiteral(NORREL_VERSION)));
        } else {
            return usageError(japanese ? QStringLiteral("不明なオプションです: %1").arg(a)
                                       : QStringLiteral("unknown option: %1").arg(a),
                              japanese);
        }
    }
    // Counted only after the loop, so --help still shows the help when too many places are given.
    if (places.size() > 1)
        return usageError(
            japanese ? QStringLiteral("引数が多すぎます") : QStringLiteral("too many arguments"), japanese);
    // No place was named, so the request keeps its defaults and the file system is not asked.
    if (places.isEmpty())
        return {};
    return startAt(places.first(), japanese);
}

} // namespace app
