// The per-question window opened from the home screen: the home window hides while it is open,
// and comes back having read the record again, with the tallies of the settings changed there.
#include "app/AppController.h"
#include "screens/home/FrequencyWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/shared/ImageViewWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"
#include "support/WindowControls.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::child;
using testing_support::click;

class FrequencyHandOver : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
        testing_support::TextQuestions questions = testing_support::numberedQuestions(12);
        questions[1].first += QStringLiteral("<pic>zu01.bmp<pcd>");
        QImage figure(QSize(120, 80), QImage::Format_RGB32);
        figure.fill(Qt::white);
        ASSERT_TRUE(figure.save(dir.filePath(QStringLiteral("zu01.bmp")), "BMP"));
        testing_support::writeTextSet(monFile(), QStringLiteral("数の問題"), QStringLiteral("数"), questions);
        controller = std::make_unique<app::AppController>(dir.path(), dialogs);
        controller->start();
        dialogs.answers = {true}; // the personal file is made
        click(child<QLabel>(&home(), QStringLiteral("Label5_1")));
        click(child<QRadioButton>(&home(),
                                  QStringLiteral("Option1_0"))); // ﾏﾆｭｱﾙ: the settings stay as made here
        ASSERT_EQ(dialogs.questions.size(), 1);
        dialogs.messages.clear(); // those of the first start in a directory
    }

    QString monFile() const { return dir.filePath(QStringLiteral("kazu.mon")); }
    screens::HomeWindow& home() { return controller->home(); }
    QString homeTally(int s) { return child<QLabel>(&home(), QStringLiteral("Label6_%1").arg(s))->text(); }

    screens::FrequencyWindow* open() {
        click(child<QPushButton>(&home(), QStringLiteral("Command9")));
        screens::FrequencyWindow* window = controller->frequencyWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }
    void clickRow(screens::FrequencyWindow* window, int i) {
        click(child<QPushButton>(window, QStringLiteral("Command1_%1").arg(i)));
    }

    QTemporaryDir dir;
    const testing_support::CurrentDirectory restored; // the program moves into the directory it lists
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<app::AppController> controller;
};

TEST_F(FrequencyHandOver, EndSavesAndTheHomeScreenShowsTheNewTallies) {
    EXPECT_EQ(homeTally(1), "12");
    screens::FrequencyWindow* window = open();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(home().isVisible());
    clickRow(window, 1);
    clickRow(window, 2);
    clickRow(window, 2);
    click(child<QPushButton>(window, QStringLiteral("Command5")));

    ASSERT_TRUE(home().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->frequencyWindow(), nullptr);
    EXPECT_EQ(child<QPushButton>(&home(), QStringLiteral("Command3"))->text(), "ゲーム");
    EXPECT_EQ(homeTally(0), "1");
    EXPECT_EQ(homeTally(1), "10");
    EXPECT_EQ(homeTally(2), "1");
    const core::PersonalRecord onDisk = testing_support::recordOnDisk(monFile());
    EXPECT_EQ(onDisk.Hsettei[1], 0);
    EXPECT_EQ(onDisk.Hsettei[2], 2);
    EXPECT_EQ(onDisk.Senryaku, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();

    // Opened again, the window starts at its first page and shows what was saved.
    window = open();
    EXPECT_EQ(window->pages().MonOffset(), 0);
    EXPECT_EQ(child<QPushButton>(window, QStringLiteral("Command1_2"))->text(), "◎最高頻度");
}

TEST_F(FrequencyHandOver, ClosingByTheFrameReturnsHomeWithoutSaving) {
    screens::FrequencyWindow* window = open();
    clickRow(window, 3);
    window->close();
    ASSERT_TRUE(home().isVisible());
    EXPECT_EQ(controller->data().record.Hsettei[3], 1); // read again from the file
    EXPECT_EQ(testing_support::recordOnDisk(monFile()).Hsettei[3], 1);
    EXPECT_EQ(homeTally(0), "0");
}

TEST_F(FrequencyHandOver, AQuestionWithAFigureShowsItInTheImageView) {
    screens::FrequencyWindow* window = open();
    clickRow(window, 2); // question 2 names zu01.bmp
    EXPECT_TRUE(controller->figureWindow().isVisible());
    clickRow(window, 1); // question 1 has no figure
    EXPECT_FALSE(controller->figureWindow().isVisible());
}

} // namespace
