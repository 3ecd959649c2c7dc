// Play by keyboard: 1 to 9 answer with the buttons in reading order, Space or Return takes the
// next step of the game, Escape goes back to the file selection. The mouse plays as before.
#include "screens/game/Form1.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

namespace screens {

const QString Form1::kKeyHelp =
    QStringLiteral("キー操作：1～9＝選択肢（左上から横に順に）　スペース・リターン＝出題準備・"
                   "スタート・パス・確認ＧＯ・ＯＫ　Esc＝ﾌｧｲﾙ選択");

// Shortcuts of the window: a text box the member clicked into keeps the keys it types, a
// focused button does not take Space for itself, and a key held down acts once.
void Form1::buildKeys() {
    const auto onKey = [this](int key, auto act) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, act);
    };
    for (int position = 1; position <= 9; ++position)
        onKey(Qt::Key_0 + position, [this, position] { answerByKey(position); });
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        onKey(key, [this] { goOnByKey(); });
    onKey(Qt::Key_Escape, [this] { g13->trigger(); });
}

// The buttons are numbered down the columns; the keys count along the rows, as the grid is read.
void Form1::answerByKey(int position) {
    const int rows = d.set.Tate;
    const int columns = d.set.Yoko;
    if (rows < 1 || columns < 1 || position > engine_.blockSize())
        return;
    const int row = (position - 1) / columns;
    const int column = (position - 1) % columns;
    Command1[column * rows + row + 1]->click();
}

// 出題準備 before a game, スタート, パス and 確認ＧＯ during one, ＯＫ at its end.
void Form1::goOnByKey() {
    if (Command17->isEnabled())
        Command17->click();
    else if (engine_.phase() == GamePhase::Ended)
        clickLabel(QStringLiteral("Label1"));
    else if (Command16->isEnabled())
        Command16->click();
}

} // namespace screens
