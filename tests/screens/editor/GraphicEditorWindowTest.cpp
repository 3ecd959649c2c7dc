#include "EditorWindowFixture.h"

#include "app/CheckCommand.h"
#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/ImageEditorWindow.h"
#include "support/QStringPrinter.h"
#include "support/TypeText.h"

#include "core/FigureAreas.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextStream>

using screens::GraphicEditorWindow;

namespace {

constexpr QSize kMap(400, 200);
constexpr QSize kChart(300, 300);

class GraphicEditorWindowTest : public editor_testing::EditorDirectory {
protected:
    void SetUp() override {
        writeFigure(QStringLiteral("map.bmp"), kMap);
        writeFigure(QStringLiteral("chart.bmp"), kChart);
        writeFigure(QStringLiteral("plan.bmp"), kChart);
    }
    std::unique_ptr<GraphicEditorWindow> open(const QString& set) {
        loadSet(set);
        auto form = std::make_unique<GraphicEditorWindow>(d, dialogs);
        form->show();
        return form;
    }
    static void type(QWidget& form, const QString& box, const QString& text) {
        auto* line = child<QLineEdit>(form, box);
        line->selectAll();
        testing_support::typeText(line, text);
    }
    static void typeQuestion(QWidget& form, const QString& text) {
        auto* box = child<QPlainTextEdit>(form, QStringLiteral("Text1"));
        box->selectAll();
        testing_support::typeText(box, text);
    }
};

} // namespace

TEST_F(GraphicEditorWindowTest, AGraphicSetMadeFromNothingIsRecordedChecksCleanAndItsAreasAreHit) {
    writeGraphicSet("old.mon", {"map"}, {{"古い問題", 1030, "1100110012001200"}});
    auto form = open("old.mon");
    dialogs.answers = {true};
    click(*form, "Command6"); // ﾃﾞｰﾀｸﾘｱ
    type(*form, "Text2", dir.filePath("new.mon"));
    type(*form, "Text3", "世界の地図");
    type(*form, "Text4", "地理");
    type(*form, "Text7", "20");

    // Question 1 on the map: an answer area and a blue mask.
    typeQuestion(*form, "北はどこ？");
    type(*form, "Text6", "15");
    drag(*form, {300, 100}, {100, 20}); // (75 %, 50 %) to (25 %, 10 %)
    click(*form, "Label12_2");
    drag(*form, {1, 1}, {41, 41});
    EXPECT_EQ(d.set.Kaito[1], "1250110017501500"
                              "4002100511021205");
    EXPECT_EQ(d.set.Mochibyo[1], 1015);

    // Declare the chart: the shown question moves onto it, as figure 2.
    click(*form, "Label8");
    doubleClickListed(*form, "chart.bmp");
    EXPECT_EQ(d.set.GraphNum, 2);
    EXPECT_EQ(form->shownFigure(), 2);
    EXPECT_EQ(d.set.Mochibyo[1], 2015);
    click(*form, "Command10"); // back to the map
    EXPECT_EQ(d.set.Mochibyo[1], 1015);

    // Questions 2..5: two on the chart, two on the map.
    const struct {
        int figure;
        QPoint from, to;
    } more[] = {{2, {30, 30}, {90, 120}},
                {2, {150, 150}, {290, 290}},
                {1, {200, 50}, {390, 190}},
                {1, {10, 100}, {60, 150}}};
    for (int i = 0; i < 4; ++i) {
        click(*form, "Command1"); // 追加
        if (form->shownFigure() != more[i].figure)
            click(*form, "Command10");
        typeQuestion(*form, QStringLiteral("問%1").arg(i + 2));
        drag(*form, more[i].from, more[i].to);
        click(*form, "Label12_4"); // a light blue cover beside it
        drag(*form, more[i].from + QPoint(5, 5), more[i].from + QPoint(25, 25));
        click(*form, "Label11"); // back to answer areas
    }
    EXPECT_EQ(d.set.Nmax, 5);
    click(*form, "Command4"); // ファイル記録
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_FALSE(form->list().flags().contentChanged());

    const core::QuestionSet saved = setOnDisk("new.mon");
    EXPECT_EQ(saved.Nmax, 5);
    EXPECT_TRUE(firstLine("new.mon").startsWith("5,\"g18\",")) << firstLine("new.mon").toStdString();
    EXPECT_EQ(saved.GraphNum, 2);
    EXPECT_EQ(saved.ZukeiList, "map     chart   ");
    EXPECT_EQ(saved.Taitoru.toText(), "世界の地図");
    EXPECT_EQ(saved.Mondai[1], "北はどこ？");
    EXPECT_EQ(saved.Mochibyo[1], 1015);
    EXPECT_EQ(saved.Mochibyo[2], 2020);
    EXPECT_EQ(saved.Mochibyo[4], 1020);
    EXPECT_TRUE(QFile::exists(dir.filePath("new.g18")));
    EXPECT_TRUE(QFile::exists(dir.filePath("old.mon")));

    // The check reads it without a word.
    QString report;
    QTextStream out(&report);
    EXPECT_EQ(app::runCheck({dir.filePath("new.mon")}, out), 0) << report.toStdString();

    // The game judges a click where the answer was drawn, and none beside it.
    struct Click {
        int question;
        QPoint at;
        QSize figure;
        bool hits;
    };
    const Click clicks[] = {{1, {200, 60}, kMap, true},  {1, {50, 60}, kMap, false},
                            {2, {60, 75}, kChart, true}, {3, {200, 200}, kChart, true},
                            {4, {300, 120}, kMap, true}, {5, {30, 120}, kMap, true},
                            {5, {20, 110}, kMap, true}, // under its cover, still in the area
                            {5, {100, 30}, kMap, false}};
    for (const Click& c : clicks) {
        core::QuestionSet set = saved;
        core::ParseAreaString(set, saved.Kaito[c.question]);
        const qint32 px = core::encodeFigurePosition(c.at.x(), c.figure.width());
        const qint32 py = core::encodeFigurePosition(c.at.y(), c.figure.height());
        EXPECT_EQ(core::hitsAnyArea(core::parsedAreas(set), px, py), c.hits) << c.question;
    }
}

TEST_F(GraphicEditorWindowTest, CancellingFigureTwoOfThreeRenumbersAndRecords) {
    writeGraphicSet("three.mon", {"map", "chart", "plan"},
                    {{"地図1", 1012, ""}, {"表2", 2012, ""}, {"平面3", 3015, ""}, {"平面4", 3020, ""}});
    auto form = open("three.mon");
    click(*form, "Command2"); // question 2, on the chart
    ASSERT_EQ(form->shownFigure(), 2);
    dialogs.answers = {true};
    click(*form, "Label4");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith("今指定の図形ファイルを削除します。"));
    EXPECT_EQ(d.set.GraphNum, 2);
    EXPECT_EQ(d.set.ZukeiList, "map     plan    ");
    EXPECT_EQ(form->shownFigure(), 1);
    EXPECT_EQ(child<QPushButton>(*form, "Command10")->text(), "1");

    // Recorded at once; the content stays marked changed.
    const core::QuestionSet saved = setOnDisk("three.mon");
    const qint16 expected[] = {1012, 1012, 2015, 2020};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(saved.Mochibyo[i], expected[i - 1]) << i;
    EXPECT_EQ(saved.GraphNum, 2);
    EXPECT_TRUE(form->list().flags().contentChanged());

    // Answered No: nothing goes, the set is recorded all the same.
    dialogs.answers = {false};
    click(*form, "Label4");
    EXPECT_EQ(setOnDisk("three.mon").GraphNum, 2);
}

// Questions only looked at keep their line breaks as the set has them (a bare LF, a bare CR from
// another tool): recorded without an edit, the set is the same byte for byte.
TEST_F(GraphicEditorWindowTest, QuestionsOnlyShownAreRecordedUnchanged) {
    writeGraphicSet("lines.mon", {"map", "chart"}, {{"上\n下", 1012, ""}, {"左\r右", 2012, ""}});
    QFile file(dir.filePath("lines.mon"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_TRUE(before.contains("\n\x89\xba")) << "a bare LF before 下";
    auto form = open("lines.mon");
    click(*form, "Command2"); // 次
    click(*form, "Command4"); // ファイル記録
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(GraphicEditorWindowTest, DeclaringADeclaredFileOnlyShowsIt) {
    writeGraphicSet("two.mon", {"map", "chart"}, {{"地図1", 1012, ""}});
    auto form = open("two.mon");
    click(*form, "Label8");
    auto* list = child<QListWidget>(*form, "File1");
    EXPECT_TRUE(list->isVisible());
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    EXPECT_EQ(listed, QStringList({"chart.bmp", "map.bmp", "plan.bmp"}));
    doubleClickListed(*form, "chart.bmp");
    EXPECT_EQ(d.set.GraphNum, 2);
    EXPECT_EQ(form->shownFigure(), 2);
    EXPECT_EQ(d.set.Mochibyo[1], 2012);
    EXPECT_EQ(child<QLineEdit>(*form, "Text5")->text(), "chart");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(GraphicEditorWindowTest, SecondsCarryTheFigureAndUnifyKeepsIt) {
    writeGraphicSet("three.mon", {"map", "chart", "plan"}, {{"平面", 3030, ""}, {"地図", 1030, ""}});
    auto form = open("three.mon");
    type(*form, "Text6", "15");
    EXPECT_EQ(d.set.Mochibyo[1], 3015);
    type(*form, "Text7", "12");
    dialogs.answers = {true};
    click(*form, "Command11");
    EXPECT_EQ(dialogs.questions.value(0),
              "すべての問題の個別秒（持秒）を、均一秒にします。よろしいですか。？");
    EXPECT_EQ(d.set.Mochibyo[1], 3012);
    EXPECT_EQ(d.set.Mochibyo[2], 1012);
    EXPECT_EQ(child<QLineEdit>(*form, "Text6")->text(), "12");
}

TEST_F(GraphicEditorWindowTest, RowsColumnsAndTheGraphicToggle) {
    writeGraphicSet("one.mon", {"map"}, {{"地図", 1030, ""}});
    auto form = open("one.mon");
    const struct {
        QString typed, shown;
        bool beep;
    } cases[] = {
        {"3", "3", false}, {"0", "1", true}, {"x", "1", true}, {"45", "4", false}, {"９", "1", true}};
    for (const auto& c : cases) {
        const int beeps = dialogs.beeps;
        type(*form, "Text8", c.typed);
        EXPECT_EQ(child<QLineEdit>(*form, "Text8")->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(dialogs.beeps > beeps, c.beep) << c.typed.toStdString();
    }
    EXPECT_EQ(d.set.Tate, 1);
    type(*form, "Text9", "8");
    type(*form, "Text8", "2");
    EXPECT_EQ(child<QLabel>(*form, "Label14")->text(), " 16択一問題");
    EXPECT_EQ(form->list().flags().settingChanges() > 0, true);

    type(*form, "Text12", "7");
    EXPECT_EQ(d.record.Hyojibyo, 7);
    const int beeps = dialogs.beeps;
    type(*form, "Text12", "１"); // full width: refused
    EXPECT_EQ(child<QLineEdit>(*form, "Text12")->text(), "0");
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(d.record.Hyojibyo, 0);

    click(*form, "Command14");
    EXPECT_EQ(child<QPushButton>(*form, "Command14")->text(), "h");
    EXPECT_EQ(child<QLabel>(*form, "Label16")->text(), " お助けＧ ");
    click(*form, "Command14");
    EXPECT_EQ(child<QLabel>(*form, "Label16")->text(), " ｸﾞﾗﾌｨｯｸ ");

    d.record.Junjo = QStringLiteral("出題設定");
    child<QLabel>(*form, "Label17")->setText(d.record.Junjo);
    click(*form, "Label17"); // anything but ｼｬﾌﾙ出題 becomes ｼｬﾌﾙ出題
    click(*form, "Label17");
    EXPECT_EQ(d.record.Junjo, "作成順出題");
    EXPECT_EQ(child<QLabel>(*form, "Label17")->text(), "作成順出題");
    click(*form, "Label17");
    EXPECT_EQ(d.record.Junjo, "ｼｬﾌﾙ出題");
}

TEST_F(GraphicEditorWindowTest, AMissingFigureIsReportedAndTheEditorStaysUsable) {
    writeGraphicSet("gone.mon", {"nothere"}, {{"地図", 1030, "1100110012001200"}});
    auto form = open("gone.mon");
    EXPECT_TRUE(dialogs.messages.value(0).startsWith("図形ファイルの読み込みに失敗しました。"))
        << dialogs.messages.join(u'\n').toStdString();
    typeQuestion(*form, "まだ使える");
    EXPECT_EQ(d.set.Mondai[1], "まだ使える");
}

TEST_F(GraphicEditorWindowTest, LeavingAsksBeforeUnrecordedContentIsDropped) {
    writeGraphicSet("one.mon", {"map"}, {{"地図", 1030, ""}});
    auto form = open("one.mon");
    QSignalSpy left(form.get(), &GraphicEditorWindow::backToFileSelection);
    drag(*form, {10, 10}, {100, 100});
    dialogs.answers = {false};
    EXPECT_FALSE(form->leaveForFileSelection());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 1);
    dialogs.answers = {true};
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(d.set.Zokusei, "g81"); // the working code, as the load derived it

    auto unchanged = std::make_unique<GraphicEditorWindow>(d, dialogs);
    unchanged->show();
    EXPECT_TRUE(unchanged->leaveForFileSelection()); // nothing changed: nothing asked
    EXPECT_EQ(dialogs.questions.size(), 2);
}

// Every caption of the two editors fits its control in the font it is shown in.
TEST_F(GraphicEditorWindowTest, CaptionsFitTheirControls) {
    writeGraphicSet("one.mon", {"map"}, {{"地図", 1030, "1100110012001200"}});
    auto graphic = open("one.mon");
    screens::ImageEditorWindow images(d, dialogs, "map.bmp", "");
    images.show();
    for (QWidget* window : {static_cast<QWidget*>(graphic.get()), static_cast<QWidget*>(&images)}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->objectName().startsWith("Label13_"))
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString();
            EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height())
                << label->objectName().toStdString();
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_LE(needed, button->width() - 4) << button->objectName().toStdString();
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->objectName() == "Text11" && !box->text().isEmpty()) {
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 8);
            }
            EXPECT_LE(box->fontMetrics().height(), box->height() - 2) << box->objectName().toStdString();
        }
    }
}
