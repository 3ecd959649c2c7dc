// The graphic question editor's figures: showing a question with its figure and areas, the
// declared figure list, and the areas drawn stored into the question.
#include "screens/editor/GraphicEditorWindow.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/EditorBoxes.h"
#include "screens/editor/FigureAreaPanel.h"
#include "screens/editor/GraphicEditorHelpTexts.h"
#include "screens/editor/editing/FigureEditorTexts.h"
#include "screens/editor/editing/GraphicRecordPreparation.h"

#include "core/Arithmetic.h"
#include "core/FigureList.h"
#include "core/RecordFile.h"
#include "ui/FigureView.h"
#include "ui/QuestionTextFitting.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace screens {

namespace {

const QString kCancelQuestion = QStringLiteral(
    "今指定の図形ファイルを削除します。削除前に他の解答で使用していないか良く確認して下さい。削除してよろしい"
    "ですか。");

} // namespace

// Text, figure and areas of the shown question.
void GraphicEditorWindow::showQuestion() {
    showQuestionTexts();
    loadFigure();
    areas_.read(d.set.Kaito[list_.current()]);
    panel_->render();
}

void GraphicEditorWindow::showQuestionTexts() {
    const int n = list_.current();
    filling_ = true;
    Text10->setText(QString::number(n));
    const QString boxText = ui::asBoxText(d.set.Mondai[n]);
    if (Text1->toPlainText() == boxText)
        questionTextChanged(); // the font fitted for this question
    else
        Text1->setPlainText(boxText);
    zno_ = core::FigureOfSeconds(d.set.Mochibyo[n]);
    Text6->setText(QString::number(core::SecondsPart(d.set.Mochibyo[n])));
    Label5->setText(QString::number(d.set.Nmax));
    Command10->setText(QString::number(zno_));
    Text5->setText(figures_.name(zno_));
    filling_ = false;
}

// A figure number outside the declared ones loads nothing: the areas are drawn over the figure
// shown before.
void GraphicEditorWindow::loadFigure() {
    if (zno_ < 1 || zno_ > figures_.count())
        return;
    areas_.resetMasks();
    Frame1->hideMarkers();
    if (zno_ == loadedFigure_)
        return;
    loadedFigure_ = zno_;
    areas_.forgetAreas();
    if (!Frame1->loadFigure(core::findFileAnyCase(figures_.fileName(zno_)))) {
        dialogs_.message(figuretexts::kLoadFailed);
        return;
    }
    panel_->pictureLoaded();
}

void GraphicEditorWindow::showFigureList() {
    File1->clear();
    const QStringList files =
        QDir::current().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1->addItems(files);
    File1->show();
    File1->raise();
    history_->markOutsideChange();
}

void GraphicEditorWindow::declareFigure(QListWidgetItem* item) {
    const std::optional<int> declared = figures_.declare(item->text(), dialogs_);
    if (!declared)
        return;
    zno_ = *declared;
    list_.setTimeValue(core::FigureSeconds(zno_, core::textValue(Text6->text())));
    Text5->setText(figures_.name(zno_));
    Command10->setText(QString::number(zno_));
    File1->hide();
    loadFigure();
    areas_.read(d.set.Kaito[list_.current()]);
    panel_->render();
    history_->commit(Label8->text(), list_.current(), list_.current());
}

void GraphicEditorWindow::nextFigure() {
    if (figures_.count() == 0)
        return;
    zno_ = figures_.next(zno_);
    Command10->setText(QString::number(zno_));
    Text5->setText(figures_.name(zno_));
    list_.setTimeValue(core::FigureSeconds(zno_, core::textValue(Text6->text())));
    loadFigure();
    areas_.read(d.set.Kaito[list_.current()]);
    panel_->render();
    history_->commit(QStringLiteral("図形の切替"), list_.current(), list_.current());
    setHelpCaption(graphicEditorHelpText(QStringLiteral("Command10")));
}

// On yes the figure goes and the questions follow their figures; yes or no, the set is recorded.
void GraphicEditorWindow::cancelFigure() {
    if (dialogs_.askYesNo(kCancelQuestion)) {
        zno_ = figures_.cancel(zno_);
        loadedFigure_ = -1;
    }
    Text5->setText(figures_.name(zno_));
    Command10->setText(QString::number(zno_));
    const bool written = writeSetAndRankingFile(d, dialogs_, *preparation());
    showQuestion();
    history_->commit(QStringLiteral("図形の削除"), list_.current(), list_.current());
    if (written)
        history_->recorded();
    // Still the leave question asks, as after every change of the figures, until ファイル記録.
    history_->markOutsideChange();
}

void GraphicEditorWindow::storeAreas(const QString& areaString) {
    d.set.Kaito[list_.current()] = areaString;
    history_->commit(areaStepName(), list_.current(), list_.current());
}

QString GraphicEditorWindow::areaStepName() const {
    switch (areas_.mode()) {
    case WriteMode::Answer:
        return QStringLiteral("解答域の設定");
    case WriteMode::Mask:
        return QStringLiteral("ﾏｽｸ域の設定");
    case WriteMode::Erase:
        break;
    }
    return QStringLiteral("解答域の消去");
}

// After an undo or redo: the set's boxes, its figures and question n with the working list of
// areas as the set now holds them.
void GraphicEditorWindow::showRestored(int question) {
    const WorkingAreas working = WorkingAreas::of(d.set);
    const QString loadedFile = figures_.fileName(loadedFigure_);
    figures_.split();
    if (figures_.fileName(loadedFigure_) != loadedFile)
        loadedFigure_ = -1; // the figure of that number is another one now
    editorboxes::showTitleAndGenre(Text3, Text4, d.set);
    list_.show(question);
    showQuestionTexts();
    loadFigure();
    working.putInto(d.set);
    areas_.redrawCentred();
    panel_->render();
}

} // namespace screens
