// One member's way through the program: a set chosen, its personal file created, a strategy
// picked, a whole game played in the text game window, and back to the home screen.
#include "app/AppController.h"
#include "app/PlayedGame.h"
#include "screens/game/TextGameWindow.h"
#include "screens/home/HomeWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const testing_support::TextQuestions kColours = {
    {QStringLiteral("りんごの色は？"), QStringLiteral("赤")},
    {QStringLiteral("空の色は？"), QStringLiteral("青")},
    {QStringLiteral("葉の色は？"), QStringLiteral("緑")},
    {QStringLiteral("雪の色は？"), QStringLiteral("白")},
    {QStringLiteral("炭の色は？"), QStringLiteral("黒")},
    {QStringLiteral("バナナの色は？"), QStringLiteral("黄")},
    {QStringLiteral("みかんの色は？"), QStringLiteral("橙")},
    {QStringLiteral("なすの色は？"), QStringLiteral("紫")},
    {QStringLiteral("桜の色は？"), QStringLiteral("桃")},
    {QStringLiteral("土の色は？"), QStringLiteral("茶")},
};

void writeColourSet(const QString& path) {
    testing_support::writeTextSet(path, QStringLiteral("いろいろな色"), QStringLiteral("色"), kColours);
}

using testing_support::child;
using testing_support::click;

// The home screen's tally column (禁止, 自動, 出題) against the settings in memory.
void expectTalliesShowTheSettings(screens::HomeWindow& home, const core::SharedData& d) {
    std::array<int, 3> counted{};
    for (int q = 1; q <= d.set.Nmax; ++q)
        ++counted.at(d.record.Hsettei[q]);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(child<QLabel>(&home, QStringLiteral("Label6_%1").arg(s))->text(),
                  QString::number(counted[s]))
            << s;
}

TEST(EndToEnd, AMemberPlaysAGameAndTheHomeScreenShowsIt) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testing_support::CurrentDirectory restored; // the program moves into the directory it lists
    const QString monFile = dir.filePath(QStringLiteral("colours.mon"));
    writeColourSet(monFile);

    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    core::SharedData& d = controller->data();
    ASSERT_TRUE(home.isVisible());

    // Choose the set; Yes creates the personal file.
    dialogs.answers = {true};
    click(child<QLabel>(&home, QStringLiteral("Label5_1")));
    ASSERT_EQ(dialogs.questions.size(), 1);
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("colours.000"))));
    EXPECT_EQ(testing_support::recordOnDisk(monFile).Senryaku, 1);

    // Choose 集中, which sets questions anew after every game: saved at once.
    click(child<QRadioButton>(&home, QStringLiteral("Option1_4")));
    EXPECT_EQ(testing_support::recordOnDisk(monFile).Senryaku, 4);

    // The game button hands over to the text game window.
    click(child<QPushButton>(&home, QStringLiteral("Command3")));
    screens::TextGameWindow* game = controller->gameWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(home.isVisible());
    ASSERT_NO_FATAL_FAILURE(
        testing_support::playRightAnswers(*game, [](int question) { return 4 * question; }));
    click(child<QLabel>(game, QStringLiteral("Label1")));   // ＯＫ
    child<QAction>(game, QStringLiteral("g13"))->trigger(); // ﾌｧｲﾙ選択

    // Back home: the set is read again and its graph and caption show the game.
    EXPECT_EQ(controller->gameWindow(), nullptr);
    ASSERT_TRUE(home.isVisible());
    EXPECT_EQ(d.record.Kaisu, 1);
    const core::PersonalRecord disk = testing_support::recordOnDisk(monFile);
    EXPECT_EQ(disk.Kaisu, 1);
    EXPECT_EQ(disk.Senryaku, 4);
    EXPECT_EQ(d.record.Hgohin[1], disk.Hgohin[1]);
    expectTalliesShowTheSettings(home, d); // the game's strategy has set them anew
    const qint64 mean = screens::captionMean(disk.Hgohin[1], d.set.Nmax);
    EXPECT_EQ(home.windowTitle(), QStringLiteral("現成績(左ｸﾞﾗﾌ最下段):最終平均頻度＝") +
                                      QString::number(mean) + QStringLiteral("･･･") +
                                      screens::encouragementPhrase(mean));
    EXPECT_TRUE(home.graph()
                    .GraphTip(child(&home, QStringLiteral("Picture1"))->height() - 12)
                    .startsWith(QStringLiteral("第 1 回成績")));
    const QImage graph = child(&home, QStringLiteral("Picture1"))->grab().toImage();
    const int bottomRow = graph.height() * 30 / 32 + 2;
    EXPECT_EQ(graph.pixelColor(graph.width() / 30 + 2, bottomRow), QColor(255, 128, 0));
    EXPECT_EQ(graph.pixelColor(graph.width() * 20 / 30 + 2, bottomRow), QColor(255, 128, 0));

    // Ending from the home screen keeps the settings.
    QSignalSpy finished(controller.get(), &app::AppController::finished);
    child<QAction>(&home, QStringLiteral("g_end"))->trigger();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("norel.ini"))));
    EXPECT_FALSE(home.isVisible());
}

TEST(EndToEnd, EndingFromTheGameWindowKeepsTheHomeWindowsPlacement) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testing_support::CurrentDirectory restored; // the program moves into the directory it lists
    writeColourSet(dir.filePath(QStringLiteral("colours.mon")));
    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    home.move(20, 30);
    home.findChild<QAction*>(QStringLiteral("a400"))->trigger();
    dialogs.answers = {true};
    click(child<QLabel>(&home, QStringLiteral("Label4_1")));
    click(child<QPushButton>(&home, QStringLiteral("Command3")));
    screens::TextGameWindow* game = controller->gameWindow();
    ASSERT_NE(game, nullptr);

    QSignalSpy finished(controller.get(), &app::AppController::finished);
    child<QAction>(game, QStringLiteral("g_end"))->trigger();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(controller->hasEnded());
    EXPECT_FALSE(game->isVisible());
    QFile ini(dir.filePath(QStringLiteral("norel.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readLine().startsWith("300,450,9600,6000"));
}

} // namespace
