#include "screens/editor/EditHistory.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUndoCommand>
#include <optional>
#include <utility>

namespace screens {

namespace {

// Every typing step has this id; whether two of them merge is for mergeWith to say.
constexpr int kTypingId = 1;
constexpr int kNoMerge = -1;

} // namespace

// One step on the stack. Pushing it runs redo(): the window has made the change already, so the
// first redo does nothing.
class EditHistory::Step : public QUndoCommand {
public:
    struct Typing {
        Field field;
        int question;
        int run;
        friend bool operator==(const Typing&, const Typing&) = default;
    };

    Step(EditHistory& history, SetChange change, const QString& text, int shownBefore, int shownAfter,
         std::optional<Typing> typing)
        : QUndoCommand(text), history_(history), change_(std::move(change)), shownBefore_(shownBefore),
          shownAfter_(shownAfter), typing_(typing) {}

    int id() const override { return typing_ ? kTypingId : kNoMerge; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* later = static_cast<const Step*>(other);
        if (later->typing_ != typing_)
            return false;
        change_.absorb(later->change_);
        shownAfter_ = later->shownAfter_;
        setObsolete(change_.isEmpty()); // typed and taken back: the stack drops the step
        return true;
    }

    void undo() override { history_.putBack(change_, true, shownBefore_); }

    void redo() override {
        if (std::exchange(firstRedo_, false))
            return;
        history_.putBack(change_, false, shownAfter_);
    }

private:
    EditHistory& history_;
    SetChange change_;
    int shownBefore_;
    int shownAfter_;
    std::optional<Typing> typing_;
    bool firstRedo_ = true;
};

EditHistory::EditHistory(core::QuestionSet& set, ChangeFlags& flags, std::function<void(int n)> showQuestion,
                         QObject* parent)
    : QObject(parent), set_(set), flags_(flags), showQuestion_(std::move(showQuestion)) {
    stack_.setUndoLimit(kStepLimit);
    connect(&stack_, &QUndoStack::indexChanged, this, &EditHistory::followCleanState);
}

EditHistory::~EditHistory() = default;

void EditHistory::start() {
    stack_.clear();
    last_ = SetContent::of(set_);
    outsideChange_ = false;
    followCleanState();
}

void EditHistory::settle() {
    last_ = SetContent::of(set_);
    ++typingRun_;
}

void EditHistory::commit(const QString& text, int shownBefore, int shownAfter) {
    ++typingRun_;
    push(text, shownBefore, shownAfter, std::nullopt);
}

void EditHistory::commitTyping(Field field, int question) {
    static const QString names[] = {QStringLiteral("ﾀｲﾄﾙの入力"), QStringLiteral("ｼﾞｬﾝﾙの入力"),
                                    QStringLiteral("問題文の入力"), QStringLiteral("解答の入力"),
                                    QStringLiteral("個別秒の入力")};
    push(names[int(field)], question, question, field);
}

void EditHistory::push(const QString& text, int shownBefore, int shownAfter, std::optional<Field> typedIn) {
    SetContent now = SetContent::of(set_);
    SetChange change = SetChange::between(last_, now);
    last_ = std::move(now);
    if (!change.isEmpty()) {
        std::optional<Step::Typing> typing;
        if (typedIn)
            typing = Step::Typing{*typedIn, shownAfter, typingRun_};
        stack_.push(new Step(*this, std::move(change), text, shownBefore, shownAfter, typing));
    }
    followCleanState();
}

void EditHistory::recorded() {
    ++typingRun_;
    stack_.setClean();
    outsideChange_ = false;
    followCleanState();
}

void EditHistory::markOutsideChange() {
    outsideChange_ = true;
    followCleanState();
}

void EditHistory::addActions(QMenu* edit) {
    undo_ = stack_.createUndoAction(this, QStringLiteral("元に戻す"));
    undo_->setObjectName(QStringLiteral("undo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = stack_.createRedoAction(this, QStringLiteral("やり直し"));
    redo_->setObjectName(QStringLiteral("redo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction* first = edit->actions().value(0);
    edit->insertAction(first, undo_);
    edit->insertAction(first, redo_);
    edit->insertSeparator(first);
}

void EditHistory::takeUndoKeys(QWidget* box) {
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->setUndoRedoEnabled(false);
    box->installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::Key(key->key())));
    for (QAction* action : {undo_, redo_}) {
        if (action && action->shortcuts().contains(pressed)) {
            // Taken from the box (so that its own undo does not run), then done as the menu does.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                action->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditHistory::putBack(const SetChange& change, bool undo, int shown) {
    if (undo)
        change.undo(set_);
    else
        change.redo(set_);
    showQuestion_(shown);
    // Showing the question may store its text once more: that is where the next step starts.
    settle();
}

void EditHistory::followCleanState() {
    if (stack_.isClean() && !outsideChange_)
        flags_.clearContent();
    else
        flags_.markContentChanged();
}

} // namespace screens
