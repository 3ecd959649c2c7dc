#pragma once

#include "screens/editor/editing/ChangeFlags.h"
#include "screens/editor/editing/SetChange.h"

#include "core/SharedData.h"

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace screens {

// An editor's undo history: every step that changes the set goes on a QUndoStack as the
// SetChange it made, found by comparing the set with its content after the step before. The
// stack's clean state is the set as last written, and the change flags' content part follows it:
// undoing back to what was recorded leaves nothing to record.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // The box a typing step was made in: steps typed in one box of one question one after the
    // other are one step.
    enum class Field { Title, Genre, Question, Answer, Seconds };

    // showQuestion shows question n after an undo or redo has put the set back.
    EditHistory(core::QuestionSet& set, ChangeFlags& flags, std::function<void(int n)> showQuestion,
                QObject* parent);
    ~EditHistory() override;

    // A set was loaded: no history, and the set as it stands counts as recorded.
    void start();
    // The set as it stands is where the next step starts, without a step of its own: a move through
    // the list shows another question and ends the typing in the one before.
    void settle();
    // What changed since the last step, as a step named text; shownBefore is the question shown
    // when the step began, shownAfter the one shown now. Nothing changed, no step.
    void commit(const QString& text, int shownBefore, int shownAfter);
    void commitTyping(Field field, int question);
    // The set file was written from the set as it stands.
    void recorded();
    // A change that is no step of the set (the file name, the seconds new questions get): the
    // leave question asks until the next record.
    void markOutsideChange();

    // 元に戻す and やり直し at the top of the edit menu, on Ctrl+Z and Ctrl+Y or Ctrl+Shift+Z.
    void addActions(QMenu* edit);
    // The box's own undo gives way to the editor's: Ctrl+Z and Ctrl+Y in it undo and redo steps.
    void takeUndoKeys(QWidget* box);

    const QUndoStack& stack() const { return stack_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

    // Steps kept: far more than anyone undoes, few enough that a long session stays small.
    static constexpr int kStepLimit = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Step;
    friend class Step;

    void push(const QString& text, int shownBefore, int shownAfter, std::optional<Field> typedIn);
    void putBack(const SetChange& change, bool undo, int shown);
    void followCleanState();

    core::QuestionSet& set_;
    ChangeFlags& flags_;
    std::function<void(int)> showQuestion_;
    QUndoStack stack_;
    SetContent last_;
    bool outsideChange_ = false;
    int typingRun_ = 0; // a new run of typing starts after every other step, move or undo
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace screens
