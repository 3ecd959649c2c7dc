// Choosing a set from the list, its strategy and tallies, and the doors to the game, the editors
// and the per-question window.
#include "screens/home/HomeWindow.h"

#include "core/Arithmetic.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/Strategies.h"
#include "screens/home/HomeHelpTexts.h"
#include "ui/WaitCursor.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace screens {

void HomeWindow::loadSelectedSet() {
    // The loader is handed the bare file name, which names the set in the current directory;
    // another window may have moved elsewhere meanwhile.
    QDir::setCurrent(listDir_);
    d_.record.KojinStat = 1;
    core::LoadQuestionSet(d_, dialogs_);
}

void HomeWindow::SelectRow(int r, bool titleCell) {
    if (titleCell)
        SelState_ = 1; // also when the click then finds nothing to load
    if (r == 0)
        return;
    const QString entry = listEntry(PageNo_ * 5 + r - 1);
    if (entry.isEmpty())
        return;
    d_.set.MonFile = entry;
    SelState_ = 1;
    loadSelectedSet();
    if (d_.record.KojinStat == 2) {
        declineSelection();
        return;
    }
    drawHistory();
    refreshSetPath();
    SetLoaded_ = 1;
    paintRow(SelRow_, false);
    paintRow(r, true);
    Label14->show();
    Command3->setText(QStringLiteral("ゲーム"));
    SelRow_ = qint16(r);
    ApplySelectedStrategy();
    RecountSettings();
    showCaption();
    graph_->resetReference();
}

bool HomeWindow::selectListEntry(const QString& entry) {
    readFileList();
    const qsizetype n = File1.indexOf(entry);
    if (n < 0)
        return false;
    PageNo_ = qint16(n / 5);
    FillPage();
    SelectRow(int(n % 5) + 1, true);
    return SetLoaded_ == 1;
}

void HomeWindow::declineSelection() {
    // The member did not want a personal file: what the load left in memory belongs to no saved
    // record, so nothing may act on it or save it.
    clearSelection();
    leavePage(0);
}

// A damaged set may load no question at all; there is nothing to play then.
bool HomeWindow::hasQuestions() {
    if (d_.set.Nmax >= 1)
        return true;
    setHelpLine(homeHelpText(HelpSpot::NoQuestion));
    return false;
}

void HomeWindow::PlayRow(int r) {
    if (listEntry(PageNo_ * 5 + r - 1).isEmpty() || SetLoaded_ != 1 || !hasQuestions())
        return;
    ui::WaitCursor wait;
    Command3->setText(QStringLiteral("待って"));
    loadSelectedSet();
    drawHistory();
    dialogs_.beep();
    dialogs_.beep();
    emit gameRequested();
}

void HomeWindow::StartGame() {
    if (SetLoaded_ != 1 || SelState_ <= 0 || !hasQuestions())
        return;
    ui::WaitCursor wait;
    dialogs_.beep();
    // A question added on the teacher's computer since the set was read is asked here too.
    if (d_.setAsLoaded.changedOnDisk()) {
        loadSelectedSet();
        if (d_.record.KojinStat == 2) {
            declineSelection();
            return;
        }
        drawHistory();
    }
    refreshSetPath();
    Command3->setText(QStringLiteral("待って"));
    dialogs_.beep();
    emit gameRequested(); // the set and record are those of the selection or the last activation
}

void HomeWindow::OpenEditor() {
    if (SetLoaded_ != 1 || SelState_ <= 0)
        return;
    SetPath_ = d_.set.MonFile;
    ui::WaitCursor wait;
    emit editorRequested();
}

void HomeWindow::perQuestionClicked() {
    if (SetLoaded_ == 1)
        emit perQuestionRequested();
    else
        setHelpLine(homeHelpText(HelpSpot::SelectFirst));
}

void HomeWindow::ApplySelectedStrategy() {
    // A strategy number outside the six options (a damaged file) is shown as ﾏﾆｭｱﾙ, which is
    // what the routines make of it.
    const qint16 stored = d_.record.Senryaku;
    const int chosen = stored >= 0 && stored <= 5 ? stored : 0;
    if (optionGroup_->checkedId() != chosen) {
        Option1[chosen]->setChecked(true);
        StrategyClicked(chosen);
    }
    const core::StrategyOutcome outcome = core::ApplyStrategy(d_);
    Label11[SelRow_]->setText(outcome.name);
}

void HomeWindow::StrategyClicked(int i) {
    d_.record.Senryaku = qint16(i);
    paintOptions(i);
    if (SetLoaded_ != 1)
        return; // before a set is loaded the click only records the choice
    const core::StrategyOutcome outcome = core::ApplyStrategy(d_);
    setHelpLine(outcome.explanation);
    if (SelRow_ >= 1 && SelRow_ <= 5)
        Label11[SelRow_]->setText(outcome.name);
    RecountSettings();
    saveRecord();
}

void HomeWindow::RecountSettings() {
    core::TallySettings(d_);
    for (int s = 0; s < 3; ++s) {
        Label6[s]->setText(QString::number(d_.strategy.SetteiSu[s]));
        Label8[s]->setText(core::plainNumber(d_.strategy.SetteiHeikin[s] / 10.0));
    }
}

void HomeWindow::saveRecord() {
    const core::WriteResult result = core::SavePersonalFile(d_, dialogs_);
    if (result.isFailed() && result.error())
        dialogs_.message(result.error()->message());
}

void HomeWindow::showCaption() {
    const CaptionOutcome outcome = ShowCaption(d_);
    if (outcome.caption)
        setWindowTitle(*outcome.caption);
    Label14->setText(outcome.label14);
}

void HomeWindow::drawHistory() {
    graph_->DrawHistory();
}

void HomeWindow::applyChosenFont() {
    applyListFont(d_.ChosenFont);
}

} // namespace screens
