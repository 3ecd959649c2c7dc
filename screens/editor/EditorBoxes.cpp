#include "screens/editor/EditorBoxes.h"

#include "screens/editor/QuestionList.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace screens::editorboxes {

QString toStored(QString boxText) { return boxText.replace(u'\n', QStringLiteral("\r\n")); }

QString toBox(QString stored) {
    return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

void replaceDoubleQuotes(QLineEdit* box) {
    const QString clean = withoutDoubleQuotes(box->text());
    if (clean == box->text())
        return;
    const int cursor = box->cursorPosition();
    box->setText(clean);
    box->setCursorPosition(cursor);
}

void replaceDoubleQuotes(QPlainTextEdit* box) {
    const QString typed = box->toPlainText();
    const QString clean = withoutDoubleQuotes(typed);
    if (clean == typed)
        return;
    const int cursor = box->textCursor().position();
    const QSignalBlocker quiet(box);
    box->setPlainText(clean);
    QTextCursor c = box->textCursor();
    c.setPosition(std::min<int>(cursor, int(clean.size())));
    box->setTextCursor(c);
}

namespace {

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

void runClipboardCommand(ClipboardCommand command) {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        run(line, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(focused))
        run(text, command);
}

DisplaySecondsCheck checkDisplaySeconds(const QString& text) {
    if (text.size() > 1)
        return {std::nullopt, text.left(1), false};
    if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9')
        return {qint16(text.front().unicode() - u'0'), std::nullopt, false};
    return {std::nullopt, QStringLiteral("0"), true};
}

} // namespace screens::editorboxes
