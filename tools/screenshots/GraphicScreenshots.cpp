// The graphic game window on the bundled graphic set (a question with numbered markers, and a
// timed-out question with its answer drawn), and the image view beside a text question.
#include "Screenshots.h"

#include "screens/game/GraphicGameTestSupport.h"
#include "screens/shared/ImageViewWindow.h"

#include <cstdio>

namespace screenshots {

using graphic_game_testing::GraphicGameUnderTest;
using screens::GamePhase;

namespace {

bool markersShown(const GraphicGameUnderTest& g) {
    for (int i = 0; i < ui::FigureView::kMarkerCount; ++i)
        if (g.figure().marker(i)->isVisible())
            return true;
    return false;
}

bool drawImageView(const QString& directory) {
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    testing_support::CurrentDirectory inSamples(QStringLiteral(NORREL_SAMPLES));
    testing_support::loadAsHomeScreen(d, dialogs, QStringLiteral("genso.mon"));
    screens::ImageViewWindow view(d, dialogs);
    for (int q = 1; q <= d.set.Nmax; ++q)
        if (d.set.Mondai[q].contains(QStringLiteral("<pic>"))) {
            core::SplitFigureSuffix(d.set, d.set.Mondai[q], -1, view.hooks());
            return save(view, directory, "figure-view.png");
        }
    std::fprintf(stderr, "norrel_screenshots: no question with a figure in genso.mon\n");
    return false;
}

} // namespace

bool drawGraphicWindows(const QString& directory) {
    GraphicGameUnderTest g;
    if (::testing::Test::HasFailure() || !g.form)
        return false;
    g.startGame();
    while (g.form->engine().phase() == GamePhase::Asking && !markersShown(g))
        g.clickRight();
    if (!markersShown(g)) {
        std::fprintf(stderr, "norrel_screenshots: no question with markers came up\n");
        return false;
    }
    g.ticks(9);
    if (!save(*g.form, directory, "graphic-question.png"))
        return false;
    if (!timeOutNextQuestion(g))
        return false;
    return save(*g.form, directory, "graphic-timeout.png") && drawImageView(directory);
}

} // namespace screenshots
