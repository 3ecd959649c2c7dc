// Undo and redo in the text question editor: every step taken back and done again, checked on
// the bytes the editor records.
#include "EditorWindowFixture.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/TextEditorWindow.h"
#include "support/QStringPrinter.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <functional>

using screens::TextEditorWindow;

namespace {

class TextEditorUndoTest : public editor_testing::EditorDirectory {
protected:
    void SetUp() override { open(QStringLiteral("iro.mon")); }

    // A set of three questions of its own name.
    void open(const QString& name) {
        setName = name;
        testing_support::writeTextSet(dir.filePath(name), QStringLiteral("色"), QStringLiteral("英語"),
                                      {{QStringLiteral("red"), QStringLiteral("赤")},
                                       {QStringLiteral("blue"), QStringLiteral("青")},
                                       {QStringLiteral("green"), QStringLiteral("緑")}});
        dialogs.questions.clear();
        loadSet(name);
        editor = std::make_unique<TextEditorWindow>(d, dialogs);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    // ファイル記録, and the set file it wrote.
    QByteArray recorded() {
        click(*editor, QStringLiteral("Command4"));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        return bytesOf(setName);
    }
    void retype(const char* name, const QString& text) {
        QWidget* box = child<QWidget>(*editor, QString::fromLatin1(name));
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        else
            qobject_cast<QPlainTextEdit*>(box)->selectAll();
        testing_support::typeText(box, text);
    }
    void undo() { trigger(*editor, QStringLiteral("undo")); }
    void redo() { trigger(*editor, QStringLiteral("redo")); }
    const QUndoStack& stack() const { return editor->history().stack(); }
    // Whether leaving now asks first (answered No: the editor stays).
    bool leaveAsks() {
        const qsizetype asked = dialogs.questions.size();
        dialogs.answers = {false};
        editor->leaveForFileSelection();
        dialogs.answers.clear();
        return dialogs.questions.size() > asked;
    }

    QString setName;
    std::unique_ptr<TextEditorWindow> editor;
};

} // namespace

// Each command that changes the set is one step: undone, the set records byte for byte as
// before it; done again, as after it.
TEST_F(TextEditorUndoTest, EveryCommandIsOneStepUndoneAndRedoneToTheSameBytes) {
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    QFile csv(list);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("apple,りんご\npear,なし,20\n");
    csv.close();

    struct Command {
        const char* step;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"問題文の入力", [this] { retype("Text5", QStringLiteral("scarlet")); }},
        {"解答の入力", [this] { retype("Text4", QStringLiteral("朱色")); }},
        {"個別秒の入力", [this] { retype("Text6", QStringLiteral("45")); }},
        {"ﾀｲﾄﾙの入力", [this] { retype("Text2", QStringLiteral("いろいろ")); }},
        {"ｼﾞｬﾝﾙの入力", [this] { retype("Text3", QStringLiteral("国語")); }},
        {"追加", [this] { click(*editor, QStringLiteral("Command1")); }},
        {"挿入",
         [this] {
             click(*editor, QStringLiteral("Command2"));
             click(*editor, QStringLiteral("Command7"));
         }},
        {"削除",
         [this] {
             click(*editor, QStringLiteral("Command2"));
             click(*editor, QStringLiteral("Command8"));
         }},
        {"全",
         [this] {
             retype("Text7", QStringLiteral("9"));
             dialogs.answers = {true};
             click(*editor, QStringLiteral("Command10"));
         }},
        {"ﾃﾞｰﾀｸﾘｱ",
         [this] {
             dialogs.answers = {true};
             click(*editor, QStringLiteral("Command5"));
         }},
        {"単語リスト読込",
         [this, list] {
             dialogs.answers = {true};
             ASSERT_TRUE(editor->importList(list));
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.step);
        open(QStringLiteral("iro%1.mon").arg(&command - commands));
        expectOneStepBackAndForth(*editor, stack(), command.step, command.run, [this] { return recorded(); });
        EXPECT_EQ(d.set.Nmax, 3) << "and the editor shows the list as it was";
        EXPECT_EQ(child<QLabel>(*editor, QStringLiteral("Label5"))->text(), u"3");
    }
}

TEST_F(TextEditorUndoTest, TypingIsOneStepPerBoxAndQuestionAndTheBoxesKeysUndoTheEditor) {
    retype("Text4", QStringLiteral("朱"));
    retype("Text4", QStringLiteral("朱色"));
    retype("Text5", QStringLiteral("scarlet"));
    click(*editor, QStringLiteral("Command2"));
    retype("Text4", QStringLiteral("紺"));
    EXPECT_EQ(stack().count(), 3);

    // Ctrl+Z in the question box takes back the last step, made in another box of another question.
    auto* question = child<QPlainTextEdit>(*editor, QStringLiteral("Text5"));
    question->setFocus();
    QTest::keyClick(question, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.set.Kaito[2], u"青");
    EXPECT_EQ(child<QLineEdit>(*editor, QStringLiteral("Text4"))->text(), u"青");
    QTest::keyClick(question, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.set.Mondai[1], u"red");
    EXPECT_EQ(editor->list().current(), 1) << "the question of the step is shown";
    EXPECT_EQ(question->toPlainText(), u"red");
    QTest::keyClick(question, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.set.Mondai[1], u"scarlet");
    QTest::keyClick(question, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.set.Kaito[2], u"紺");
    undo();
    undo();
    undo();
    EXPECT_EQ(d.set.Kaito[1], u"赤") << "both edits of the answer were one step";
}

// The leave question asks when the set differs from what was last recorded: undoing back to
// it leaves nothing to record, undoing past it does.
TEST_F(TextEditorUndoTest, TheLeaveQuestionFollowsTheRecordedState) {
    retype("Text4", QStringLiteral("朱"));
    undo();
    EXPECT_FALSE(leaveAsks()) << "back to the set as loaded";
    editor->show();

    redo();
    recorded();
    retype("Text4", QStringLiteral("紅"));
    EXPECT_TRUE(leaveAsks());
    undo();
    EXPECT_FALSE(leaveAsks()) << "back to the set as recorded";
    editor->show();
    undo();
    EXPECT_TRUE(leaveAsks()) << "the set as loaded is no longer on disk";
    redo();
    EXPECT_FALSE(leaveAsks());
    editor->show();

    retype("Text4", QStringLiteral("紫"));
    recorded();
    retype("Text4", QStringLiteral("藍")); // typed on in the same box after a record: a step of its own
    undo();
    EXPECT_EQ(d.set.Kaito[1], u"紫");
    EXPECT_FALSE(leaveAsks());
    editor->show();

    const int steps = stack().count();
    retype("Text1", QStringLiteral("kawari.mon")); // another file name is no step, but unrecorded
    EXPECT_EQ(stack().count(), steps);
    EXPECT_TRUE(leaveAsks());
}

TEST_F(TextEditorUndoTest, AHundredAndFiftyStepsGoBackToTheLoadedSet) {
    const QByteArray loaded = recorded();
    for (int i = 0; i < 150; ++i)
        click(*editor, QStringLiteral("Command1"));
    ASSERT_EQ(d.set.Nmax, 153);
    int undone = 0;
    for (; stack().canUndo(); ++undone)
        undo();
    EXPECT_EQ(undone, 150);
    EXPECT_EQ(recorded(), loaded);
}

TEST_F(TextEditorUndoTest, TheEditMenuOpensWithUndoAndRedoNamingTheStep) {
    QMenu* edit = nullptr;
    for (QAction* entry : editor->menuBar()->actions())
        if (entry->text() == u"編集")
            edit = entry->menu();
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> entries = edit->actions();
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries[0]->objectName(), u"undo");
    EXPECT_EQ(entries[1]->objectName(), u"redo");
    EXPECT_TRUE(entries[2]->isSeparator());
    EXPECT_EQ(entries[3]->objectName(), u"cut");
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(entries[1]->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                            QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_FALSE(entries[0]->isEnabled());

    click(*editor, QStringLiteral("Command1"));
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_EQ(entries[0]->text(), u"元に戻す 追加");
    undo();
    EXPECT_EQ(entries[1]->text(), u"やり直し 追加");
}
