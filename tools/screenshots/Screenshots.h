#pragma once

#include "screens/game/engine/GameState.h"

#include <QString>
#include <cstdio>

class QWidget;

namespace screenshots {

// Each draws its windows at the moments the documentation shows and writes them as PNG files
// into directory; false when a picture could not be taken or written (the reason is on stderr).
bool drawGameWindow(const QString& directory);
bool drawGraphicWindows(const QString& directory);
bool drawHomeWindows(const QString& directory);
bool drawFrequencyWindow(const QString& directory);
bool drawEditorWindow(const QString& directory);
bool drawGraphicEditorWindows(const QString& directory);

// Writes what window shows once the pending events are handled, as directory/name.
bool save(QWidget& window, const QString& directory, const char* name);

// Answers the question asked and lets the next one run out of time; false (said on stderr) when
// it did not time out.
template <typename Game> bool timeOutNextQuestion(const Game& g) {
    g.clickRight();
    g.ticks(60);
    if (g.form->engine().phase() == screens::GamePhase::AwaitingConfirmation)
        return true;
    std::fprintf(stderr, "norrel_screenshots: the question did not time out\n");
    return false;
}

} // namespace screenshots
