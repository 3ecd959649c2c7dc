// A set written from nothing in the text editor: opened from the home screen, recorded under a new
// name, found in the home list and played.
#include "app/AppController.h"
#include "app/PlayedGame.h"
#include "screens/editor/TextEditorWindow.h"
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::child;
using testing_support::click;

// What a user's typing leaves in a box.
void fill(QWidget* window, const char* name, const QString& text) {
    // setText() does not emit textEdited, which Qt keeps for real typing, so it is emitted by hand
    // for whatever listens to it. A name that belongs to no line edit is taken as a plain text
    // box, where setPlainText() is enough.
    if (auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(name))) {
        line->setText(text);
        emit line->textEdited(text);
    } else {
        child<QPlainTextEdit>(window, QString::fromLatin1(name))->setPlainText(text);
    }
}

TEST(EditorRoad, ASetWrittenFromNothingIsListedAndPlays) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testing_support::CurrentDirectory restored;
    const QString oldSet = dir.filePath(QStringLiteral("old.mon"));
    testing_support::writeTextSet(oldSet, QStringLiteral("古い問題"), QStringLiteral("色"),
                                  testing_support::numberedQuestions(8));

    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    dialogs.answers = {true};
    click(child<QLabel>(&home, QStringLiteral("Label5_1")));
    dialogs.messages.clear(); // the start's message of what it made, said before the record question
    child<QAction>(&home, QStringLiteral("g2"))->trigger();
    screens::TextEditorWindow* editor = controller->textEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(home.isVisible());

    dialogs.answers = {true};
    click(child<QPushButton>(editor, QStringLiteral("Command5"))); // ﾃﾞｰﾀｸﾘｱ
    const QString newSet = dir.filePath(QStringLiteral("animals.mon"));
    fill(editor, "Text1", newSet);
    fill(editor, "Text2", QStringLiteral("動物の英語"));
    const QStringList words = {"dog", "cat", "bird", "fish", "cow", "pig", "fox", "bear"};
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            click(child<QPushButton>(editor, QStringLiteral("Command1"))); // 追加
        fill(editor, "Text5", QStringLiteral("%1 は？").arg(words[i]));
        fill(editor, "Text4", words[i].toUpper());
    }
    click(child<QPushButton>(editor, QStringLiteral("Command4"))); // ファイル記録
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(newSet));
    child<QAction>(editor, QStringLiteral("g3"))->trigger(); // ﾌｧｲﾙ選択
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(controller->textEditor(), nullptr);
    ASSERT_TRUE(home.isVisible());
    EXPECT_EQ(controller->data().set.MonFile, QStringLiteral("old.mon"))
        << "home reloads the set it had selected";
    EXPECT_EQ(child<QLabel>(&home, QStringLiteral("Label2_1"))->text(), u"animals.mon");
    EXPECT_EQ(child<QLabel>(&home, QStringLiteral("Label4_1"))->text(), u"動物の英語");
    EXPECT_EQ(child<QLabel>(&home, QStringLiteral("Label2_2"))->text(), u"old.mon");

    dialogs.answers = {true};
    click(child<QLabel>(&home, QStringLiteral("Label5_1")));
    EXPECT_EQ(controller->data().set.Nmax, 8);
    click(child<QPushButton>(&home, QStringLiteral("Command3")));
    screens::TextGameWindow* game = controller->gameWindow();
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(testing_support::playRightAnswers(*game, [](int) { return 1; }));
    EXPECT_EQ(testing_support::recordOnDisk(newSet).Kaisu, 1);
}

TEST(EditorRoad, AQuestionAddedToTheChosenSetIsCountedOnTheHomeScreen) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testing_support::CurrentDirectory restored;
    testing_support::writeTextSet(dir.filePath(QStringLiteral("kazu.mon")), QStringLiteral("数"),
                                  QStringLiteral("数"), testing_support::numberedQuestions(8));
    testing_support::ScriptedDialogs dialogs;
    auto controller = std::make_unique<app::AppController>(dir.path(), dialogs);
    controller->start();
    screens::HomeWindow& home = controller->home();
    dialogs.answers = {true};
    click(child<QLabel>(&home, QStringLiteral("Label5_1")));
    child<QAction>(&home, QStringLiteral("g2"))->trigger();
    screens::TextEditorWindow* editor = controller->textEditor();
    ASSERT_NE(editor, nullptr);

    click(child<QPushButton>(editor, QStringLiteral("Command1"))); // 追加
    fill(editor, "Text5", QStringLiteral("九 は？"));
    fill(editor, "Text4", QStringLiteral("9"));
    dialogs.messages.clear();
    click(child<QPushButton>(editor, QStringLiteral("Command4"))); // ファイル記録
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    child<QAction>(editor, QStringLiteral("g3"))->trigger(); // ﾌｧｲﾙ選択

    ASSERT_TRUE(home.isVisible());
    ASSERT_EQ(controller->data().set.Nmax, 9);
    EXPECT_EQ(child<QLabel>(&home, QStringLiteral("Label3_1"))->text(), u"9");
    int tallied = 0;
    for (int s = 0; s < 3; ++s)
        tallied += child<QLabel>(&home, QStringLiteral("Label6_%1").arg(s))->text().toInt();
    EXPECT_EQ(tallied, 9);
}

} // namespace
