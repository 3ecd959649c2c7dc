// Undo and redo in the graphic question editor: every step taken back and done again, checked on
// the bytes the editor records.
#include "EditorWindowFixture.h"

#include "screens/editor/EditHistory.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "support/QStringPrinter.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

using screens::GraphicEditorWindow;

namespace {

// Two areas on question 1: 10..20 % and 30..40 % of the figure each way.
const QString kTwoAreas = QStringLiteral("1100110012001200"
                                         "1300130014001400");

class GraphicEditorUndoTest : public editor_testing::EditorDirectory {
protected:
    void SetUp() override {
        writeFigure(QStringLiteral("map.bmp"), {400, 200});
        writeFigure(QStringLiteral("chart.bmp"), {300, 300});
        writeFigure(QStringLiteral("plan.bmp"), {300, 300});
        open(QStringLiteral("zu.mon"));
    }
    void open(const QString& name) {
        setName = name;
        writeGraphicSet(name, {"map", "chart"},
                        {{"北", 1030, kTwoAreas}, {"南", 2020, ""}, {"東", 1015, ""}});
        dialogs.questions.clear();
        loadSet(name);
        form = std::make_unique<GraphicEditorWindow>(d, dialogs);
        form->show();
    }
    QByteArray recorded() {
        click(*form, QStringLiteral("Command4"));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        return bytesOf(setName);
    }
    void type(const QString& box, const QString& text) {
        auto* line = child<QLineEdit>(*form, box);
        line->selectAll();
        testing_support::typeText(line, text);
    }
    void undo() { trigger(*form, QStringLiteral("undo")); }
    void redo() { trigger(*form, QStringLiteral("redo")); }
    const QUndoStack& stack() const { return form->history().stack(); }
    int workingAreas() const { return form->areaEditor().set().AreaMax + 1; }

    QString setName;
    std::unique_ptr<GraphicEditorWindow> form;
};

} // namespace

TEST_F(GraphicEditorUndoTest, EveryCommandIsOneStepUndoneAndRedoneToTheSameBytes) {
    struct Command {
        const char* step;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"解答域の設定",
         [this] {
             drag(*form, {300, 100}, {100, 20});
         }},
        {"ﾏｽｸ域の設定",
         [this] {
             click(*form, QStringLiteral("Label12_2"));
             drag(*form, {200, 100}, {240, 140});
         }},
        {"解答域の消去",
         [this] {
             click(*form, QStringLiteral("Label11")); // 消去
             QTest::mouseClick(child<QWidget>(*form, QStringLiteral("Picture1")), Qt::LeftButton, {},
                               {60, 30});
         }},
        {"図形呼び込み",
         [this] {
             click(*form, QStringLiteral("Label8"));
             doubleClickListed(*form, QStringLiteral("plan.bmp"));
         }},
        {"図形の切替", [this] { click(*form, QStringLiteral("Command10")); }},
        {"図形の削除",
         [this] {
             click(*form, QStringLiteral("Command2")); // question 2, on the chart
             dialogs.answers = {true};
             click(*form, QStringLiteral("Label4"));
         }},
        {"追加", [this] { click(*form, QStringLiteral("Command1")); }},
        {"挿入",
         [this] {
             click(*form, QStringLiteral("Command2"));
             click(*form, QStringLiteral("Command7"));
         }},
        {"削除", [this] { click(*form, QStringLiteral("Command8")); }},
        {"全",
         [this] {
             type(QStringLiteral("Text7"), QStringLiteral("9"));
             dialogs.answers = {true};
             click(*form, QStringLiteral("Command11"));
         }},
        {"ﾃﾞｰﾀｸﾘｱ",
         [this] {
             dialogs.answers = {true};
             click(*form, QStringLiteral("Command6"));
         }},
        {"問題文の入力",
         [this] {
             auto* box = child<QPlainTextEdit>(*form, QStringLiteral("Text1"));
             box->selectAll();
             testing_support::typeText(box, QStringLiteral("北の端は？"));
         }},
        {"個別秒の入力", [this] { type(QStringLiteral("Text6"), QStringLiteral("45")); }},
        {"ﾀｲﾄﾙの入力", [this] { type(QStringLiteral("Text3"), QStringLiteral("白地図")); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.step);
        open(QStringLiteral("zu%1.mon").arg(&command - commands));
        expectOneStepBackAndForth(*form, stack(), command.step, command.run, [this] { return recorded(); });
        EXPECT_EQ(form->shownFigure(), form->list().current() == 2 ? 2 : 1) << "the figure follows";
        EXPECT_EQ(child<QLineEdit>(*form, QStringLiteral("Text5"))->text(),
                  form->shownFigure() == 2 ? u"chart" : u"map");
        EXPECT_EQ(workingAreas(), form->list().current() == 1 ? 2 : 0) << "with its areas on it";
    }
}

// 全再設定 empties only the working list; undone, the areas are on the figure again, and the
// next area drawn after it is undone back to the question's full list.
TEST_F(GraphicEditorUndoTest, RemovingAllAreasIsAStepOfTheWorkingList) {
    click(*form, QStringLiteral("Command12"));
    ASSERT_EQ(workingAreas(), 0);
    drag(*form, {300, 100}, {100, 20});
    EXPECT_EQ(d.set.Kaito[1], "1250110017501500");

    undo();
    EXPECT_EQ(d.set.Kaito[1], kTwoAreas);
    EXPECT_EQ(workingAreas(), 0) << "as 全再設定 left it";
    undo();
    EXPECT_EQ(workingAreas(), 2);
    EXPECT_EQ(form->areaEditor().text11(), "Box 2=1300130014001400");
    redo();
    redo();
    EXPECT_EQ(d.set.Kaito[1], "1250110017501500");
    EXPECT_EQ(workingAreas(), 1);
}

TEST_F(GraphicEditorUndoTest, UndoingBackToTheRecordedSetLeavesWithoutAsking) {
    drag(*form, {300, 100}, {100, 20});
    click(*form, QStringLiteral("Command1"));
    undo();
    undo();
    EXPECT_FALSE(form->list().flags().contentChanged());
    EXPECT_TRUE(form->leaveForFileSelection());
    EXPECT_TRUE(dialogs.questions.isEmpty());
}
