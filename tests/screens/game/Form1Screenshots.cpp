// Pictures of the text game window for the documentation, taken only when NORREL_SCREENSHOT_DIR
// names a directory (scripts/screenshot-game.sh runs this under a virtual X display, so that the
// window is drawn with the real fonts).
#include "Form1TestSupport.h"

#include <QDir>
#include <QPixmap>
#include <QRandomGenerator>

using form1_testing::Form1Game;
using screens::GamePhase;

namespace {

void save(const Form1Game& g, const QString& directory, const char* name) {
    QCoreApplication::processEvents();
    const QString path = QDir(directory).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(g.form->grab().save(path)) << path.toStdString();
}

TEST(Form1Screenshots, QuestionWrongClickTimeOutAndEnd) {
    const QString directory = qEnvironmentVariable("NORREL_SCREENSHOT_DIR");
    if (directory.isEmpty())
        GTEST_SKIP() << "NORREL_SCREENSHOT_DIR is not set";
    QRandomGenerator generator(20240506);
    Form1Game g(QStringLiteral(NORREL_SAMPLES "/kencho.mon"),
                [&generator] { return generator.generateDouble(); });
    g.form->show();
    g.startGame();
    g.ticks(7);
    save(g, directory, "game-question.png");

    for (int k = 1; k <= g.form->engine().blockSize(); ++k)
        if (k != g.form->engine().state().Seikai) {
            g.clickAnswer(k);
            break;
        }
    g.ticks(2);
    save(g, directory, "game-wrong.png");

    g.clickRight();
    g.ticks(60);
    ASSERT_EQ(g.form->engine().phase(), GamePhase::AwaitingConfirmation);
    g.form->endAnswerFlash();
    save(g, directory, "game-timeout.png");

    g.click(QStringLiteral("Command17"));
    while (g.form->engine().phase() == GamePhase::Asking) {
        g.ticks(5);
        g.clickRight();
    }
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Ended);
    save(g, directory, "game-end.png");
}

} // namespace
