// Play by keyboard, alike in both game windows.
#include "screens/game/GameWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace screens {

// Shortcuts of the window: a text box the member clicked into keeps the keys it types, a
// focused button does not take Space for itself, and a key held down acts once.
void GameWindow::buildKeys() {
    const auto onKey = [this](int key, auto act) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, act);
    };
    for (int number = 1; number <= 9; ++number)
        onKey(Qt::Key_0 + number, [this, number] { answerByKey(number); });
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        onKey(key, [this] { goOnByKey(); });
    onKey(Qt::Key_Escape, [this] { g13->trigger(); });
    onKey(Qt::Key_M, [this] { mistakes_->trigger(); });
}

// 出題準備 before a game, スタート, パス and 確認ＧＯ during one, ＯＫ at its end.
void GameWindow::goOnByKey() {
    if (Command17->isEnabled())
        Command17->click();
    else if (engine_.phase() == GamePhase::Ended)
        clickLabel(Label1);
    else if (Command16->isEnabled())
        Command16->click();
}

} // namespace screens
