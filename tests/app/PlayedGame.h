#pragma once

#include "screens/game/TextGameWindow.h"
#include "support/WindowControls.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// Plays a whole game in the text game window the home screen opened, by real clicks: 出題準備,
// スタート, and the right answer to each of the eight questions after the given number of ticks
// of its countdown. The window's timers are held back, so that the ticks come from the test alone.
inline void playRightAnswers(screens::TextGameWindow& game,
                             const std::function<int(int question)>& ticksBefore) {
    for (const char* timer : {"Timer1", "AnswerFlash"})
        child<QTimer>(&game, QString::fromLatin1(timer))->setInterval(24 * 3600 * 1000);
    click(child<QPushButton>(&game, QStringLiteral("Command16")));
    click(child<QPushButton>(&game, QStringLiteral("Command17")));
    for (int question = 1; question <= 8; ++question) {
        ASSERT_EQ(game.engine().phase(), screens::GamePhase::Asking) << question;
        for (int t = 0; t < ticksBefore(question); ++t)
            game.tick();
        click(child<QPushButton>(&game, QStringLiteral("Command1_%1").arg(game.engine().state().Seikai)));
    }
    ASSERT_EQ(game.engine().phase(), screens::GamePhase::Ended);
}

} // namespace testing_support
