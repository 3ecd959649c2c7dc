#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

// What the two question editors do alike with their boxes.
namespace screens::editorboxes {

// A question box holds LF; the set stores a line break as CR LF, as it was typed originally.
QString toStored(QString boxText);
QString toBox(QString stored);

// A half-width double quote typed or pasted into a line box becomes an apostrophe, the cursor
// kept where it was.
void replaceDoubleQuotes(QLineEdit* box);
void replaceDoubleQuotes(QPlainTextEdit* box);

// 切り取り, コピー, 貼り付け on the text box that has the focus.
enum class ClipboardCommand { Cut, Copy, Paste };
void runClipboardCommand(ClipboardCommand command);

// TEXT表示時間 (Text12): only one half-width digit 0..9 is taken. Otherwise the box is set to
// boxText ("0" with a beep, or its first character when more were typed, which is checked again).
struct DisplaySecondsCheck {
    std::optional<qint16> seconds;
    std::optional<QString> boxText;
    bool beep = false;
};
DisplaySecondsCheck checkDisplaySeconds(const QString& text);

} // namespace screens::editorboxes
