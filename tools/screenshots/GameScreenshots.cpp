// The text game window on the bundled prefecture set: as loaded, then at four moments of a game (a
// question shown, just after a wrong click, after a time-out, the end of the game), and after ＯＫ.
#include "Screenshots.h"

#include "screens/game/TextGameTestSupport.h"

#include <QRandomGenerator>

#include <cstdio>

namespace screenshots {

using screens::GamePhase;
using text_game_testing::TextGameUnderTest;

bool drawGameWindow(const QString& directory) {
    QRandomGenerator generator(20240506);
    TextGameUnderTest g(QStringLiteral(NORREL_SAMPLES "/kencho.mon"),
                        [&generator] { return generator.generateDouble(); });
    if (::testing::Test::HasFailure() || !g.form)
        return false;
    g.form->show();
    if (!save(*g.form, directory, "game-load.png"))
        return false;
    g.startGame();
    g.ticks(7);
    if (!save(*g.form, directory, "game-question.png"))
        return false;

    for (int k = 1; k <= g.form->engine().blockSize(); ++k)
        if (k != g.form->engine().state().Seikai) {
            g.clickAnswer(k);
            break;
        }
    g.ticks(2);
    if (!save(*g.form, directory, "game-wrong.png"))
        return false;

    if (!timeOutNextQuestion(g))
        return false;
    g.form->endAnswerFlash();
    if (!save(*g.form, directory, "game-timeout.png"))
        return false;

    g.click(QStringLiteral("Command17"));
    while (g.form->engine().phase() == GamePhase::Asking) {
        g.ticks(5);
        g.clickRight();
    }
    if (g.form->engine().phase() != GamePhase::Ended) {
        std::fprintf(stderr, "norrel_screenshots: the game did not end\n");
        return false;
    }
    if (!save(*g.form, directory, "game-end.png"))
        return false;
    g.click(QStringLiteral("Label1"));
    return save(*g.form, directory, "game-closed.png");
}

} // namespace screenshots
