// The image view beside the windows that show a question: it appears with the question's figure
// and never lies over the question it illustrates, wherever the record left it.
#include "app/AppController.h"
#include "screens/editor/TextEditorWindow.h"
#include "screens/game/TextGameWindow.h"
#include "screens/home/FrequencyWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/shared/ImageViewWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "ui/Twips.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ImageViewPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        QImage figure(QSize(200, 100), QImage::Format_RGB32);
        figure.fill(Qt::white);
        ASSERT_TRUE(figure.save(dir.filePath(QStringLiteral("zu01.bmp")), "BMP"));
        testing_support::TextQuestions questions = testing_support::numberedQuestions(8);
        for (auto& [question, answer] : questions)
            question += QStringLiteral("<pic>zu01.bmp");
        testing_support::writeTextSet(dir.filePath(QStringLiteral("zu.mon")), QStringLiteral("図"),
                                      QStringLiteral("図"), questions);
        controller = std::make_unique<app::AppController>(dir.path(), dialogs);
        controller->start();
        dialogs.answers = {true}; // the member's record is made
        QTest::mouseClick(controller->home().findChild<QLabel*>(QStringLiteral("Label5_1")), Qt::LeftButton);
        ASSERT_EQ(dialogs.questions.size(), 1);
    }
    screens::ImageViewWindow& view() { return controller->figureWindow(); }
    screens::TextGameWindow& startGame() {
        QTest::mouseClick(controller->home().findChild<QPushButton*>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        screens::TextGameWindow* game = controller->gameWindow();
        EXPECT_NE(game, nullptr);
        QTest::mouseClick(game->findChild<QPushButton*>(QStringLiteral("Command16")), Qt::LeftButton);
        QTest::mouseClick(game->findChild<QPushButton*>(QStringLiteral("Command17")), Qt::LeftButton);
        return *game;
    }

    QTemporaryDir dir;
    const testing_support::CurrentDirectory restored;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<app::AppController> controller;
};

TEST_F(ImageViewPlacement, ANewRecordPutsTheViewAtTheTopAndTheGameBelowIt) {
    screens::TextGameWindow& game = startGame();
    ASSERT_TRUE(view().isVisible());
    EXPECT_EQ(game.pos(), ui::twipsPoint(60, 3504));
    EXPECT_EQ(view().pos(), ui::twipsPoint(24, 324));
    EXPECT_EQ(view().size(), ui::twipsRect(24, 324, 9624, 2520).size());
    EXPECT_FALSE(view().frameGeometry().intersects(game.questionBoxOnScreen()));
}

TEST_F(ImageViewPlacement, NoStoredPlacementPutsTheViewOverTheGamesQuestion) {
    struct Case {
        const char* what;
        std::array<qint16, 4> game;
        std::array<qint16, 4> view;
    };
    const Case cases[] = {
        {"both at the top left", {0, 15, 9528, 6492}, {0, 15, 9624, 2520}},
        {"view on the middle of the question", {600, 3000, 9528, 6492}, {600, 3800, 9624, 2520}},
        {"view larger than the room above and below", {0, 2000, 9528, 6492}, {0, 0, 9624, 9000}},
    };
    for (const Case& c : cases) {
        controller->data().record.MadoA = c.game;
        controller->data().record.MadoC = c.view;
        screens::TextGameWindow& game = startGame();
        ASSERT_TRUE(view().isVisible()) << c.what;
        EXPECT_FALSE(view().frameGeometry().intersects(game.questionBoxOnScreen())) << c.what;
        game.findChild<QAction*>(QStringLiteral("g13"))->trigger(); // ﾌｧｲﾙ選択
    }
}

TEST_F(ImageViewPlacement, TheTextEditorShowsQuestionOnesFigureClearOfItsQuestionBox) {
    controller->data().record.MadoC = {0, 0, 0, 0};
    controller->home().findChild<QAction*>(QStringLiteral("g2"))->trigger(); // 問題編集
    screens::TextEditorWindow* editor = controller->textEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(view().isVisible());
    EXPECT_FALSE(view().frameGeometry().intersects(editor->questionBoxOnScreen()));
}

TEST_F(ImageViewPlacement, ThePerQuestionWindowShowsTheFigureClearOfItsQuestionTexts) {
    QTest::mouseClick(controller->home().findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
    screens::FrequencyWindow* frequency = controller->frequencyWindow();
    ASSERT_NE(frequency, nullptr);
    view().move(frequency->questionTextsOnScreen().topLeft()); // where the user last left it
    QTest::mouseClick(frequency->findChild<QLabel*>(QStringLiteral("Label8_3")), Qt::LeftButton);
    ASSERT_TRUE(view().isVisible());
    EXPECT_FALSE(view().frameGeometry().intersects(frequency->questionTextsOnScreen()));
}

} // namespace
