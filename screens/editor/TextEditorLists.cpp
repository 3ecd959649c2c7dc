// The text question editor's word lists: questions read from a list and written to one as CSV.
#include "screens/editor/TextEditorWindow.h"

#include "screens/editor/EditHistory.h"

#include "core/FileAccess.h"
#include "core/WordList.h"
#include "screens/editor/editing/ListImport.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace screens {

namespace {

const QString kReplaceQuestion =
    QStringLiteral("今の問題を、読み込むリストの問題で置き換えます。よろしいですか。？");
const QString kListFilter = QStringLiteral("単語リスト (*.csv *.tsv *.txt)");

bool hasQuestions(const core::QuestionSet& set) {
    return set.Nmax > 1 || !set.Mondai[1].isEmpty() || !set.Kaito[1].isEmpty();
}

} // namespace

bool TextEditorWindow::importList(const QString& path) {
    const std::optional<core::WordList> list = readListForEditor(path, dialogs_);
    if (!list)
        return false;
    if (hasQuestions(d.set) && !dialogs_.askYesNo(kReplaceQuestion))
        return false;
    const int before = list_.current();
    core::putWordList(list->entries, boxValue(Text7->text()), d.set);
    list_.open();
    showQuestion();
    history_->commit(QStringLiteral("単語リスト読込"), before, list_.current());
    return true;
}

bool TextEditorWindow::exportList(const QString& path) {
    const QString failure = core::replaceFile(path, core::writeWordList(d.set));
    if (failure.isEmpty())
        return true;
    dialogs_.message(QStringLiteral("単語リスト %1 を書けません: %2").arg(path, failure));
    return false;
}

void TextEditorWindow::chooseImportFile() {
    const QString path = QFileDialog::getOpenFileName(this, listImport->text(), QString(), kListFilter);
    if (!path.isEmpty())
        importList(path);
}

void TextEditorWindow::chooseExportFile() {
    const QString suggested = QFileInfo(Text1->text()).completeBaseName() + QStringLiteral(".csv");
    const QString path = QFileDialog::getSaveFileName(this, listExport->text(), suggested, kListFilter);
    if (!path.isEmpty())
        exportList(path);
}

} // namespace screens
