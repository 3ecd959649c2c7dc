// 新規作成 on the home screen: a set made from an empty directory, named, written in the text
// editor and then listed and selected; refused names and an unrecorded set leave nothing behind.
#include "app/AppController.h"
#include "screens/editor/TextEditorWindow.h"
#include "screens/home/HomeWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"
#include "support/WindowControls.h"

#include "core/QuestionSetFile.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::child;

class NewSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
    }
    void start() {
        controller = std::make_unique<app::AppController>(dir.path(), dialogs);
        controller->setNewSetNameSource([this]() -> std::optional<QString> {
            if (names.empty())
                return std::nullopt; // キャンセル
            const QString name = names.front();
            names.pop_front();
            return name;
        });
        controller->start();
    }
    screens::HomeWindow& home() { return controller->home(); }
    void newSet() { child<QAction>(&home(), QStringLiteral("newSet"))->trigger(); }
    QStringList setsOnDisk() const {
        return QDir(dir.path()).entryList({QStringLiteral("*.mon")}, QDir::Files);
    }

    QTemporaryDir dir;
    const testing_support::CurrentDirectory restored;
    testing_support::ScriptedDialogs dialogs;
    std::deque<QString> names;
    std::unique_ptr<app::AppController> controller;
};

TEST_F(NewSetTest, ASetMadeFromAnEmptyDirectoryIsListedAndSelected) {
    start();
    QCoreApplication::processEvents(); // the first paint, and the start's welcome after it
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1);
    dialogs.messages.clear();
    names = {QStringLiteral("動物")};
    newSet();
    screens::TextEditorWindow* editor = controller->textEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(child<QLineEdit>(editor, QStringLiteral("Text1"))->text(), QStringLiteral("動物.mon"));
    EXPECT_EQ(editor->list().count(), 1);
    EXPECT_TRUE(child<QPlainTextEdit>(editor, QStringLiteral("Text5"))->toPlainText().isEmpty());
    EXPECT_TRUE(setsOnDisk().isEmpty()) << "nothing written before ファイル記録";

    child<QPlainTextEdit>(editor, QStringLiteral("Text5"))->setPlainText(QStringLiteral("犬は英語で？"));
    auto* answer = child<QLineEdit>(editor, QStringLiteral("Text4"));
    answer->setText(QStringLiteral("dog"));
    emit answer->textEdited(answer->text());
    testing_support::click(child<QPushButton>(editor, QStringLiteral("Command4"))); // ファイル記録
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(setsOnDisk(), QStringList{QStringLiteral("動物.mon")});

    dialogs.answers = {true};                                // the member's record for the new set
    child<QAction>(editor, QStringLiteral("g3"))->trigger(); // ﾌｧｲﾙ選択
    EXPECT_TRUE(home().isVisible());
    EXPECT_EQ(child<QLabel>(&home(), QStringLiteral("Label2_1"))->text(), QStringLiteral("動物.mon"));
    EXPECT_EQ(home().SetLoaded(), 1);
    EXPECT_EQ(home().SelRow(), 1);
    EXPECT_EQ(controller->data().set.Mondai[1], QStringLiteral("犬は英語で？"));
    EXPECT_EQ(controller->data().set.Kaito[1], QStringLiteral("dog"));
}

TEST_F(NewSetTest, RefusedNamesAreSaidAndAnUnrecordedSetLeavesTheSelectionAsItWas) {
    testing_support::writeTextSet(dir.filePath(QStringLiteral("iro.mon")), QStringLiteral("色"),
                                  QStringLiteral("色"), testing_support::numberedQuestions(8));
    start();
    dialogs.answers = {true};
    testing_support::click(child<QLabel>(&home(), QStringLiteral("Label5_1")));
    ASSERT_EQ(home().SetLoaded(), 1);
    dialogs.messages.clear(); // the start's welcome, said before the record question

    // An existing set (in another letter case), then a name Shift-JIS cannot write, then キャンセル.
    names = {QStringLiteral("IRO"), QStringLiteral("笑顔😀")};
    newSet();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("すでにあります")));
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("Shift-JIS")));
    EXPECT_EQ(controller->textEditor(), nullptr);

    names = {QStringLiteral("shin")};
    newSet();
    screens::TextEditorWindow* editor = controller->textEditor();
    ASSERT_NE(editor, nullptr);
    dialogs.answers = {true}; // leave without recording
    child<QAction>(editor, QStringLiteral("g3"))->trigger();
    EXPECT_EQ(setsOnDisk(), QStringList{QStringLiteral("iro.mon")});
    EXPECT_EQ(home().SetLoaded(), 1);
    EXPECT_EQ(controller->data().set.MonFile, QStringLiteral("iro.mon"));
    EXPECT_EQ(controller->data().set.Nmax, 8);
}

} // namespace
