#include "screens/editor/EditorBoxes.h"

#include "ui/WindowLook.h"

#include "core/Dialogs.h"
#include "core/RecordWriter.h"
#include "core/SharedData.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

namespace screens::editorboxes {

namespace {

constexpr double kSmallText = 9;

// Never refuses input: it rewrites the text through the reference and reports it as acceptable, so
// a pasted text with quotes still arrives whole.
class NoDoubleQuotes : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = core::withoutDoubleQuotes(input);
        return Acceptable;
    }
};

// A template because QLineEdit and QPlainTextEdit both have cut, copy and paste but share no base
// class that declares them.
template <typename Box> void run(Box* box, ClipboardCommand command) {
    switch (command) {
    case ClipboardCommand::Cut:
        box->cut();
        break;
    case ClipboardCommand::Copy:
        box->copy();
        break;
    case ClipboardCommand::Paste:
        box->paste();
        break;
    }
}

} // namespace

QAction* menuItem(QMainWindow* window, QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu ? menu->addAction(text) : window->menuBar()->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

EditorMenu addEditorMenu(QMainWindow* window, const QString& editTitle) {
    EditorMenu m{};
    m.fileSelection = menuItem(window, nullptr, "g3", QStringLiteral("ﾌｧｲﾙ選択"));
    m.edit = window->menuBar()->addMenu(editTitle);
    m.edit->setObjectName(QStringLiteral("hensyu"));
    m.cut = menuItem(window, m.edit, "cut", QStringLiteral("切り取り"));
    m.cut->setShortcut(QKeySequence::Cut);
    m.copy = menuItem(window, m.edit, "copy", QStringLiteral("コピー"));
    m.copy->setShortcut(QKeySequence::Copy);
    m.paste = menuItem(window, m.edit, "apend", QStringLiteral("貼り付け"));
    m.paste->setShortcut(QKeySequence::Paste);
    return m;
}

QLineEdit* lineBox(QWidget* parent, const QString& name, double left, double top, double width) {
    auto* created = new QLineEdit(parent);
    created->setValidator(new NoDoubleQuotes(created));
    created->setObjectName(name);
    created->setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    ui::look::place(created, left, top, width, 300);
    return created;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, double left, double top,
                double width) {
    QLabel* created = ui::look::label(parent, name, text, kSmallText);
    ui::look::place(created, left, top, width, 300);
    return created;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                    double width) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    ui::look::place(created, left, top, width, 330);
    return created;
}

void replaceDoubleQuotes(QPlainTextEdit* box) {
    const QString typed = box->toPlainText();
    const QString clean = core::withoutDoubleQuotes(typed);
    if (clean == typed)
        return;
    const int cursor = box->textCursor().position();
    // Without the blocker, setPlainText would emit textChanged and run the box's change handlers a
    // second time for the same edit.
    const QSignalBlocker quiet(box);
    box->setPlainText(clean);
    QTextCursor c = box->textCursor();
    // setPlainText puts the cursor at the start, so the old position is restored, held within the
    // new text because setPosition refuses one beyond its end.
    c.setPosition(std::min<int>(cursor, int(clean.size())));
    box->setTextCursor(c);
}

QString toStored(QString boxText) {
    return boxText.replace(u'\n', QStringLiteral("\r\n"));
}

void showTitleAndGenre(QLineEdit* title, QLineEdit* genre, const core::QuestionSet& set) {
    const QSignalBlocker keepTitle(title);
    const QSignalBlocker keepGenre(genre);
    title->setText(set.Taitoru.toText());
    genre->setText(set.Janru.toText());
}

// With no focused widget, or one of another type, both casts give null and the command does
// nothing.
void runClipboardCommand(ClipboardCommand command, QWidget* focused) {
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        run(line, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(focused))
        run(text, command);
}

std::array<qint16, 4> outerPlacement(const QWidget& window) {
    const auto t = [](double twips) { return qint16(std::clamp<double>(twips, -32768, 32767)); };
    return {t(ui::toTwips(window.x())), t(ui::toTwips(window.y())),
            t(ui::toTwips(window.width()) + ui::look::kOuterFrameWidth),
            t(ui::toTwips(window.height()) + ui::look::kOuterFrameHeight)};
}

void takeDisplaySeconds(QLineEdit* box, const QString& text, qint16& seconds, core::Dialogs& dialogs) {
    if (text.size() > 1) {
        // seconds is not written on this path; it relies on the box's change signal bringing the
        // shortened text back here. "12" becomes "1", and the second pass stores 1.
        box->setText(text.left(1));
        return;
    }
    if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9') {
        seconds = qint16(text.front().unicode() - u'0');
        return;
    }
    // Reached by an empty text too, and by a full-width digit, which lies outside u'0' to u'9'.
    box->setText(QStringLiteral("0"));
    dialogs.beep();
}

} // namespace screens::editorboxes
