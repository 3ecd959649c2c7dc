#pragma once

#include "screens/editor/EditHistory.h"
#include "screens/editor/editing/QuestionList.h"

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include "ui/Printing.h"

#include <QMainWindow>

class QLineEdit;
#include <optional>

namespace screens {

// What the text and the graphic question editor share as windows: the loaded set and its question
// list, the way back to the home screen (asking first when question content is not recorded), a
// close by the frame taken as ﾌｧｲﾙ選択, the caption while minimised, and the controls watched for
// their help texts.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    const QuestionList& list() const { return list_; }
    const EditHistory& history() const { return *history_; }

    // Leaving for the home screen, asking first when question content is not recorded. False
    // when the user chose to stay.
    bool leaveForFileSelection();

    // 印刷: a worksheet of the set as it stands, after asking whether the answers go with it, on
    // the printer the user chooses in the printer dialog.
    void printSet();
    // What prints the pages: the printer dialog until another printer is given (the tests give one).
    using Printer = std::function<ui::PrintOutcome(const QString& documentName, const ui::PaintPages& paint)>;
    void setPrinter(Printer printer) { printer_ = std::move(printer); }

signals:
    // The window is hidden and the home screen may show again (it reloads the set).
    void backToFileSelection();

protected:
    // How one editor leaves and looks.
    struct Kind {
        QChar matrixLetter; // of the matrix code the home screen reads the set again with
        int placementRow;   // the row of the settings' window placements kept for the editor
        QString minimisedCaption;
        // The caption when the window is shown again; none where the caption shows help texts.
        std::optional<QString> restoredCaption;
    };

    EditorWindow(core::SharedData& data, core::Dialogs& dialogs, TimeValueCoding coding, Kind kind,
                 QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window's event filter sees the control's mouse moves (for its help text) and focus.
    void watch(QWidget* control);
    // The boxes both editors have: the set's file and the seconds new questions get, which are no
    // part of the set's content (a change only makes leaving ask), and the title and the genre,
    // whose typing is a step of the history.
    void wireSetBoxes(QLineEdit* fileName, QLineEdit* uniformSeconds, QLineEdit* title, QLineEdit* genre);
    // Typing in a box of the shown question is a step of the history, but not when the program
    // fills the boxes.
    void typedIn(EditHistory::Field field);
    // Puts 印刷 (printSet, Ctrl+P) on the menu bar before the given entry.
    void addPrintAction(QAction* before);
    // After an undo or redo has put the set back: the editor shows it, at question n.
    virtual void showRestored(int question) = 0;

    core::SharedData& d;
    core::Dialogs& dialogs_;
    QuestionList list_;
    EditHistory* history_; // the undo history of the set's changes
    QString handedOver_;   // the set's file as the home window handed it over, which it reloads
    bool filling_ = false; // the boxes are being filled by the program, not typed into

private:
    Kind kind_;
    bool leaving_ = false;
    Printer printer_;
};

} // namespace screens
