#include "screens/editor/EditorWindow.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/EditorBoxes.h"

#include "core/QuestionSetFile.h"

#include "core/Worksheet.h"
#include "ui/WorksheetPainter.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>

namespace screens {

EditorWindow::EditorWindow(core::SharedData& data, core::Dialogs& dialogs, TimeValueCoding coding, Kind kind,
                           QWidget* parent)
    : QMainWindow(parent), d(data), dialogs_(dialogs), list_(data.set, dialogs, coding),
      history_(new EditHistory(
          data.set, list_.flags(), [this](int n) { showRestored(n); }, this)),
      kind_(std::move(kind)) {}

bool EditorWindow::leaveForFileSelection() {
    if (list_.flags().contentChanged() && !dialogs_.askYesNo(editorboxes::kLeaveQuestion))
        return false;
    d.set.Zokusei = core::MatrixCode(kind_.matrixLetter, d.set.Tate, d.set.Yoko);
    // The home window reloads the set it has selected, also when this one was recorded under
    // another name: the new set is in its list.
    d.set.MonFile = handedOver_;
    d.record.Hyojibyo = 0;
    d.settings.Ichi[std::size_t(kind_.placementRow)] = editorboxes::outerPlacement(*this);
    leaving_ = true;
    hide();
    emit backToFileSelection();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Closed by the frame: as "ﾌｧｲﾙ選択", and kept open when the user wants to stay.
    if (leaving_ || leaveForFileSelection())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            setWindowTitle(kind_.minimisedCaption);
        else if (kind_.restoredCaption)
            setWindowTitle(*kind_.restoredCaption);
    }
    QMainWindow::changeEvent(event);
}

void EditorWindow::wireSetBoxes(QLineEdit* fileName, QLineEdit* uniformSeconds, QLineEdit* title,
                                QLineEdit* genre) {
    for (QLineEdit* box : {fileName, uniformSeconds})
        connect(box, &QLineEdit::textEdited, this, [this] { history_->markOutsideChange(); });
    connect(title, &QLineEdit::textChanged, this, [this](const QString& t) {
        d.set.Taitoru = core::FieldValue::text(t);
        typedIn(EditHistory::Field::Title);
    });
    connect(genre, &QLineEdit::textChanged, this, [this](const QString& t) {
        d.set.Janru = core::FieldValue::text(t);
        typedIn(EditHistory::Field::Genre);
    });
}

void EditorWindow::typedIn(EditHistory::Field field) {
    if (!filling_)
        history_->commitTyping(field, list_.current());
}

void EditorWindow::addPrintAction(QAction* before) {
    auto* print = new QAction(QStringLiteral("印刷"), this);
    print->setObjectName(QStringLiteral("printSet"));
    print->setShortcut(QKeySequence::Print);
    menuBar()->insertAction(before, print);
    connect(print, &QAction::triggered, this, &EditorWindow::printSet);
}

void EditorWindow::printSet() {
    const bool withAnswers = dialogs_.askYesNo(QStringLiteral("解答も印刷しますか？"));
    const core::Worksheet sheet = core::MakeWorksheet(d.set);
    const QString figures = QFileInfo(d.set.MonFile).absolutePath();
    const ui::PaintPages paint = [&](QPagedPaintDevice& device) {
        return ui::paintWorksheet(device, sheet, withAnswers, figures);
    };
    const ui::PrintOutcome outcome =
        printer_ ? printer_(sheet.title, paint) : ui::printWithDialog(this, sheet.title, paint);
    if (outcome == ui::PrintOutcome::Failed)
        dialogs_.message(QStringLiteral("印刷できませんでした。プリンターの設定を確かめて下さい。"));
}

void EditorWindow::watch(QWidget* control) {
    control->installEventFilter(this);
    control->setMouseTracking(true);
}

} // namespace screens
