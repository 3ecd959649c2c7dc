#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace core {
class Dialogs;
struct QuestionSet;
} // namespace core

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// What the two question editors do alike with their boxes.
namespace screens::editorboxes {

inline const QString kClearQuestion = QStringLiteral(
    "作成中のデータを記録しなくていいですか｡全てのﾃﾞｰﾀが消えます｡新規作成目的でﾌｧｲﾙ名を変えた上で"
    "実行すべきものです｡本当に消しますがよろしいですか｡？");
inline const QString kLeaveQuestion = QStringLiteral(
    "問題に変更があるのに、最後にファイル記録されていません。このまま、問題作成編集面を終了しますと、"
    "加えた変更が記録されません｡良ければ、このまま、問題作成編集面を終了しますが、よろしいですか。？");

// An entry of the window's menu bar (menu null) or of one of its menus, named for the tests.
QAction* menuItem(QMainWindow* window, QMenu* menu, const char* name, const QString& text);

// The menu entries both editors open with: ﾌｧｲﾙ選択 (g3), then the edit menu, titled as each
// editor calls it, with 切り取り, コピー and 貼り付け on the usual shortcuts.
struct EditorMenu {
    QAction* fileSelection;
    QMenu* edit;
    QAction* cut;
    QAction* copy;
    QAction* paste;
};
EditorMenu addEditorMenu(QMainWindow* window, const QString& editTitle);

// An editor window's Left, Top, Width, Height as its row of Ichi keeps them: twips, with the old
// window's caption and borders, held within 16 bits.
std::array<qint16, 4> outerPlacement(const QWidget& window);

// The editors' controls in the window font, placed in twips: a line box (300 high) that turns a
// half-width double quote into an apostrophe in whatever reaches it (typed, pasted or composed by
// an input method), a caption (300 high) and a command button (330 high).
QLineEdit* lineBox(QWidget* parent, const QString& name, double left, double top, double width);
QLabel* caption(QWidget* parent, const QString& name, const QString& text, double left, double top,
                double width);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                    double width);

// The same for a multi-line question box, which takes no validator: the text is cleaned after the
// change, the cursor kept where it was.
void replaceDoubleQuotes(QPlainTextEdit* box);

// A question box holds LF (ui::asBoxText makes it); the set stores a line break as CR LF, as it
// was typed originally.
QString toStored(QString boxText);

// The title and genre boxes show the set's after an undo or redo, without storing them back: a
// title the file holds as a number stays one.
void showTitleAndGenre(QLineEdit* title, QLineEdit* genre, const core::QuestionSet& set);

// 切り取り, コピー, 貼り付け on the window's focused text box.
enum class ClipboardCommand { Cut, Copy, Paste };
void runClipboardCommand(ClipboardCommand command, QWidget* focused);

// TEXT表示時間 (Text12) changed to text: one half-width digit 0..9 becomes the display seconds.
// More characters are cut to the first, which is checked again; anything else sets the box to "0"
// with a beep.
void takeDisplaySeconds(QLineEdit* box, const QString& text, qint16& seconds, core::Dialogs& dialogs);

} // namespace screens::editorboxes
