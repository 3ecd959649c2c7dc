// The home window's 問題編集 opens the editor of the set's kind; the text editor's 図形設定 opens
// the image editor, whose 終了 stores the image into the question shown.
#include "app/AppController.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/ImageEditorWindow.h"
#include "screens/editor/TextEditorWindow.h"
#include "screens/home/HomeWindow.h"
#include "screens/shared/ImageViewWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EditorHandOver : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
        QImage figure(QSize(200, 100), QImage::Format_RGB32);
        figure.fill(Qt::white);
        ASSERT_TRUE(figure.save(dir.filePath(QStringLiteral("zu01.bmp")), "BMP"));
    }
    // The program started in the directory with the set chosen (its personal file made).
    void startWithSetChosen() {
        controller = std::make_unique<app::AppController>(dir.path(), dialogs);
        controller->start();
        dialogs.answers = {true};
        QTest::mouseClick(controller->home().findChild<QLabel*>(QStringLiteral("Label5_1")), Qt::LeftButton);
        ASSERT_EQ(dialogs.questions.size(), 1);
        controller->home().findChild<QAction*>(QStringLiteral("g2"))->trigger();
    }
    // A text set of three questions opened in the text editor, and its figure button 図形設定
    // pressed for question 1.
    screens::TextEditorWindow* openImageEditorOnTextSet() {
        testing_support::writeTextSet(dir.filePath(QStringLiteral("iro.mon")), QStringLiteral("色"),
                                      QStringLiteral("色"), testing_support::numberedQuestions(3));
        startWithSetChosen();
        screens::TextEditorWindow* editor = controller->textEditor();
        EXPECT_NE(editor, nullptr);
        if (editor)
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Command12_0")), Qt::LeftButton);
        return editor;
    }

    // Members are destroyed from the last to the first: the controller goes before the dialogs it
    // asks, and the directory goes after everything that works in it. Anything new that the
    // controller uses belongs above it.
    QTemporaryDir dir;
    const testing_support::CurrentDirectory restored;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<app::AppController> controller;
};

TEST_F(EditorHandOver, AGraphicSetOpensTheGraphicEditorAndComesBackHome) {
    core::SharedData author;
    author.set.MonFile = dir.filePath(QStringLiteral("zukei.mon"));
    author.set.Nmax = 1;
    author.set.Zokusei = QStringLiteral("g18");
    author.set.GraphNum = 1;
    author.set.ZukeiList = QStringLiteral("zu01    ");
    author.set.Mochibyo[1] = 1030;
    author.set.Mondai[1] = QStringLiteral("どこ？");
    author.set.Kaito[1] = QStringLiteral("1100110012001200");
    ASSERT_TRUE(core::SaveQuestionSet(author).isWritten());

    startWithSetChosen();
    screens::GraphicEditorWindow* editor = controller->graphicEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(controller->textEditor(), nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(controller->home().isVisible());
    EXPECT_EQ(editor->list().count(), 1);

    editor->findChild<QAction*>(QStringLiteral("g3"))->trigger();
    EXPECT_EQ(controller->graphicEditor(), nullptr);
    EXPECT_TRUE(controller->home().isVisible());
}

TEST_F(EditorHandOver, TheTextEditorsFigureButtonOpensTheImageEditorWhichStoresTheImage) {
    screens::TextEditorWindow* editor = openImageEditorOnTextSet();
    ASSERT_NE(editor, nullptr);
    screens::ImageEditorWindow* images = controller->imageEditor();
    ASSERT_NE(images, nullptr);
    EXPECT_TRUE(images->isVisible());
    auto* list = images->findChild<QListWidget*>(QStringLiteral("File1"));
    const auto items = list->findItems(QStringLiteral("zu01.bmp"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(images->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);

    EXPECT_EQ(controller->data().set.Mondai[1], "問題1<pic>zu01.bmp");
    EXPECT_TRUE(editor->list().flags().contentChanged());
    EXPECT_TRUE(controller->figureWindow().isVisible()); // the question's image is shown beside it
}

TEST_F(EditorHandOver, TheImageEditorLeftUntouchedLeavesNothingToRecord) {
    screens::TextEditorWindow* editor = openImageEditorOnTextSet();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(controller->imageEditor(), nullptr);
    QTest::mouseClick(controller->imageEditor()->findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton); // 中断
    EXPECT_EQ(controller->data().set.Mondai[1], "問題1");
    EXPECT_FALSE(editor->list().flags().contentChanged());

    dialogs.questions.clear();
    editor->findChild<QAction*>(QStringLiteral("g3"))->trigger(); // ﾌｧｲﾙ選択 without a question
    EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join(u'\n').toStdString();
    EXPECT_TRUE(controller->home().isVisible());
}

} // namespace
