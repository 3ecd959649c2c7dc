// The graphic set's way through the program: chosen on the home screen, played in the graphic
// game window, and back.
#include "app/AppController.h"
#include "screens/game/GraphicGameTestSupport.h"
#include "screens/home/HomeWindow.h"

#include <QAction>
#include <QSignalSpy>

namespace {

// Drives a real AppController over a temporary directory by clicking the windows' own controls,
// with ScriptedDialogs supplying the answers. Controls are found by object name and type, and a
// miss is recorded as a failure here while null is still returned. One game window serves two
// games, so the pointer taken at the first game is used to the end.
template <typename T = QWidget> T* child(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

TEST(GraphicHandOver, TheGameButtonOpensTheGraphicGameAndFileSelectionComesBack) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    const testing_support::CurrentDirectory restored; // the program moves into the directory it lists
    graphic_game_testing::copyGraphicSample(dir);
    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    dialogs.answers = {true}; // create the personal file
    QTest::mouseClick(child(&home, QStringLiteral("Label5_1")), Qt::LeftButton);
    ASSERT_EQ(controller->data().set.GraphNum, 2);

    QTest::mouseClick(child(&home, QStringLiteral("Command3")), Qt::LeftButton);
    screens::GraphicGameWindow* game = controller->graphicGameWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(home.isVisible());
    child<QObject>(game, QStringLiteral("Timer1"))->setProperty("interval", 24 * 3600 * 1000);

    QTest::mouseClick(child(game, QStringLiteral("Command16")), Qt::LeftButton);
    QTest::mouseClick(child(game, QStringLiteral("Command17")), Qt::LeftButton);
    for (int question = 1; question <= 8; ++question) {
        ASSERT_EQ(game->engine().phase(), screens::GamePhase::Asking) << question;
        game->tick();
        graphic_game_testing::answerOnFigure(*game, controller->data());
    }
    ASSERT_EQ(game->engine().phase(), screens::GamePhase::Ended);
    child<QAction>(game, QStringLiteral("g13"))->trigger(); // ﾌｧｲﾙ選択
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(controller->graphicGameWindow(), game); // hidden, not unloaded
    ASSERT_TRUE(home.isVisible());
    const core::PersonalRecord disk =
        testing_support::recordOnDisk(dir.filePath(QStringLiteral("zukei.mon")));
    EXPECT_EQ(disk.Kaisu, 1);
    EXPECT_EQ(disk.MadoB[2], game->placement().width);

    // A second game starts afresh in the same window.
    QTest::mouseClick(child(&home, QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->engine().phase(), screens::GamePhase::Loaded);

    QSignalSpy finished(controller.get(), &app::AppController::finished);
    child<QAction>(game, QStringLiteral("g_end"))->trigger();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(game->isVisible());
}

} // namespace
