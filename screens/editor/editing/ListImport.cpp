#include "screens/editor/editing/ListImport.h"

#include <QFileInfo>
#include <QStringList>

namespace screens {

namespace {

// A message box shows this many places; the others are counted.
constexpr std::size_t kPlacesShown = 20;

QString placesOf(const core::WordListRead& read) {
    QStringList lines;
    for (std::size_t k = 0; k < read.problems.size() && k < kPlacesShown; ++k)
        lines << core::describe(read.problems[k], true);
    const int more =
        int(read.problems.size() - std::min(read.problems.size(), kPlacesShown)) + read.problemsLeftOut;
    if (more > 0)
        lines << QStringLiteral("ほかに%1か所").arg(more);
    return lines.join(u'\n');
}

int placeCount(const core::WordListRead& read) {
    return int(read.problems.size()) + read.problemsLeftOut;
}

} // namespace

std::optional<core::WordList> readListForEditor(const QString& path, core::Dialogs& dialogs) {
    const QString name = QFileInfo(path).fileName();
    const core::WordListFile file = core::readWordListFile(path);
    if (file.problem) {
        dialogs.message(
            QStringLiteral("単語リスト %1 を読めません: %2").arg(name, core::describe(*file.problem, true)));
        return std::nullopt;
    }
    core::WordListOptions options;
    core::WordListRead read = core::readWordList(file.bytes, options);
    if (!read.list.headerRow.isEmpty()) {
        options.skipFirstRow =
            dialogs.askYesNo(QStringLiteral("単語リスト %1 の%2行目「%3」は列の見出しのようです。"
                                            "この行を問題にせずに読み飛ばしますか。")
                                 .arg(name)
                                 .arg(read.list.headerLine)
                                 .arg(read.list.headerRow.join(QStringLiteral("」「"))));
        if (options.skipFirstRow)
            read = core::readWordList(file.bytes, options);
    }
    if (read.list.rows > core::kMaxQuestions) {
        if (!dialogs.askYesNo(QStringLiteral("単語リスト %1 には%2問あります。問題集に入るのは%3問までです。"
                                             "最初の%3問を読み込みますか。")
                                  .arg(name)
                                  .arg(read.list.rows)
                                  .arg(core::kMaxQuestions)))
            return std::nullopt;
        options.first = core::kMaxQuestions;
        read = core::readWordList(file.bytes, options);
    }
    if (read.onlyLookAlikes()) {
        if (!dialogs.askYesNo(
                QStringLiteral("単語リスト %1 には Shift-JIS で書けない文字が%2か所あります。\n%3\n"
                               "似た文字に置き換えて読み込みますか。")
                    .arg(name)
                    .arg(placeCount(read))
                    .arg(placesOf(read))))
            return std::nullopt;
        options.replaceLookAlikes = true;
        read = core::readWordList(file.bytes, options);
    }
    if (!read.ok()) {
        dialogs.message(QStringLiteral("単語リスト %1 は読み込めません（%2か所）。\n%3")
                            .arg(name)
                            .arg(placeCount(read))
                            .arg(placesOf(read)));
        return std::nullopt;
    }
    if (read.list.entries.empty()) {
        dialogs.message(QStringLiteral("単語リスト %1 に問題がありません").arg(name));
        return std::nullopt;
    }
    return std::move(read.list);
}

} // namespace screens
