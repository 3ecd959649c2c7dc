// The per-question window on real widgets: its rows and pages, the setting buttons, the "all" and
// strategy buttons, the help texts, the refusal of 終了 and what reaches the personal file.
#include "screens/home/FrequencyWindow.h"
#include "screens/home/FrequencyRows.h"

#include "core/PersonalFile.h"
#include "core/SettingsFile.h"
#include "support/LaidOutText.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/Trails.h"
#include "support/WidgetTestApplication.h"
#include "ui/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using screens::FrequencyWindow;
using testing_support::TextQuestions;

// Compared whole with the dialog's text in two tests: 20 questions of which 0 can be asked, and 4
// of which 3 can.
const QString kTooFewAskable =
    QStringLiteral("出題禁止ばかりで、出題できる問題が少なすぎます、５問以上有効にしてください。");

// A file that cannot be opened reads as empty bytes, so a personal file that vanished between two
// readings shows up as a difference from its earlier, non-empty content.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are destroyed in reverse order of declaration. The window comes last so that it goes
// first, while the record, the dialogs and the place it works on still exist; the temporary
// directory comes first and is removed at the end.
class FrequencyWindowTest : public ::testing::Test {
protected:
    // The application has to exist before a widget is built, and open() builds the first one. A
    // failed assertion here keeps the test body from running without a directory.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
    }

    // The set and its personal file share the base name and differ in the extension alone, which
    // is how the tests find the file that 終了 writes.
    QString monFile() const { return dir.filePath(QStringLiteral("drill.mon")); }
    QString personalFile() const { return dir.filePath(QStringLiteral("drill.000")); }

    // The set written and loaded as the home screen loads it, its personal file created.
    void load(const TextQuestions& questions) {
        // The set must be on disk before the loader is called with its path; the loader then
        // creates the personal file beside it.
        testing_support::writeTextSet(monFile(), QStringLiteral("試しの問題集"), QStringLiteral("試し"),
                                      questions);
        core::InitStartUpConstants(d);
        d.settings.AppDir = dir.path() + u'/';
        ASSERT_NO_FATAL_FAILURE(testing_support::loadCreatingPersonalFile(d, dialogs, monFile()));
    }
    // Question n reads 問題n and its answer 答n, so a row's text tells which question it holds.
    void load(int n) { load(testing_support::numberedQuestions(n)); }

    // Tests that need a special record change d.record between load() and this call, because the
    // rows are filled on opening. Running the event loop once lets layout and painting finish
    // before sizes or pixels are read.
    void open() {
        window = std::make_unique<FrequencyWindow>(d, dialogs, place);
        window->show();
        QCoreApplication::processEvents();
    }

    // The type takes part in the search: a widget with the right name but another class is not
    // found either, and the failure names what was looked for.
    template <typename T = QWidget> T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Array members are named by array and index: element("Command1", 2) looks for "Command1_2".
    // Row arrays count from 1 to 8, while Label3 and Command6 count from 0.
    template <typename T = QWidget> T* element(const char* array, int i) const {
        return child<T>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(QLatin1String(name)); }
    QString labelText(const char* array, int i) const { return element<QLabel>(array, i)->text(); }
    QString rowText(int i) const { return element<QPlainTextEdit>("Text1", i)->toPlainText(); }
    QString settingCaption(int i) const { return element<QPushButton>("Command1", i)->text(); }
    // In the order 禁止, 自動, 最高頻度, the same order as the setting values 0, 1 and 2. The three
    // figures add up to the number of questions in the set.
    QStringList tallies() const {
        return {labelText("Label3", 0), labelText("Label3", 1), labelText("Label3", 2)};
    }

    // The default point is a null QPoint, which QTest takes as the middle of the widget.
    void click(QWidget* w, QPoint at = QPoint()) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }
    // No button is held, and Qt hands such a move only to a widget that has mouse tracking
    // switched on. The help texts therefore depend on tracking being set on the control itself.
    void moveOver(QWidget* w, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    // The pixel of a row's graph at a point given in thirtieths of its width and 22nds of its
    // height, the units the graph is drawn in.
    QColor graphPixel(int i, double u, double v) const {
        // The graph is rendered by grab(), so nothing has to be visible on a screen. On a graph
        // 300 wide and 220 high, (5, 20) would be the pixel (50, 200); fractions are cut off.
        auto* graph = element<ui::PictureBox>("Picture2", i);
        const QImage image = graph->grab().toImage();
        return image.pixelColor(int(u * graph->width() / 30), int(v * graph->height() / 22));
    }

    QTemporaryDir dir;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    // Shared by successive windows: 終了 writes position and size here and the next window starts
    // from them. A width of 0 means nothing has been remembered.
    screens::FrequencyWindowPlace place;
    std::unique_ptr<FrequencyWindow> window;
};

// Paging moves by 8 questions: 1 to 8, 9 to 16, 17 to 20. One more step finds no further questions
// and goes to the last full page instead, which starts at 20 - 8 + 1 = 13. Going back from there
// subtracts 8 again and gives 5, not a multiple of the page size plus one.
TEST_F(FrequencyWindowTest, TwentyQuestionsPageByEightAndTheLastPageIsPulledBack) {
    load(20);
    open();
    struct Step {
        const char* button;
        int first; // question in row 1
        int rowsShown;
    };
    // Each step starts from the page the one before it left, so the order matters. The null button
    // stands for the page as opened.
    const std::vector<Step> steps{
        {nullptr, 1, 8}, {"Command2", 9, 8}, {"Command2", 17, 4}, {"Command2", 13, 8}, {"Command3", 5, 8},
    };
    for (const Step& s : steps) {
        if (s.button)
            click(button(s.button));
        EXPECT_EQ(labelText("Label8", 1), QStringLiteral("%1     0回目").arg(s.first)) << s.first;
        EXPECT_EQ(rowText(1), QStringLiteral("問題%1").arg(s.first));
        for (int i = 1; i <= 8; ++i) {
            const bool shown = i <= s.rowsShown;
            for (const char* array : {"Text1", "Picture2", "Command1", "Label8", "Label1"})
                EXPECT_EQ(element(array, i)->isVisible(), shown) << array << i << " from " << s.first;
            // Hidden rows must also lose their texts; otherwise question 13 to 16 of the previous
            // page would still stand in rows 5 to 8.
            if (!shown) {
                EXPECT_EQ(rowText(i), QString());
                EXPECT_EQ(settingCaption(i), QString());
                EXPECT_EQ(labelText("Label8", i), QString());
                EXPECT_EQ(labelText("Label1", i), QString());
            }
        }
    }
}

// Every page colours a row's graph and names its setting by the question it shows, not by the row.
TEST_F(FrequencyWindowTest, LaterPagesShowTheSettingOfTheirOwnQuestions) {
    load(20);
    d.record.Hsettei.fill(1);
    d.record.Hsettei[2] = 0;  // what row 2 shows on the first page
    d.record.Hsettei[10] = 2; // what row 2 shows on the second
    open();
    auto* graph = element<ui::PictureBox>("Picture2", 2);
    EXPECT_EQ(graph->backgroundColor(), QColor(Qt::black));
    click(button("Command2"));
    ASSERT_EQ(labelText("Label8", 2), "10     0回目");
    EXPECT_EQ(graph->backgroundColor(), QColor(192, 0, 0));
    EXPECT_EQ(settingCaption(2), screens::settingCaption(2));
    EXPECT_EQ(element<ui::PictureBox>("Picture2", 3)->backgroundColor(), QColor(0, 128, 0));
}

// Five questions fit on one page, so the next-page button leaves the offset at 0. Events are sent
// straight to the hidden controls of rows 6 to 8, since handlers that did not check the row would
// act on questions the set does not have.
TEST_F(FrequencyWindowTest, ASmallSetStaysOnItsPageAndItsBlankRowsDoNothing) {
    load(5);
    open();
    QSignalSpy figures(window.get(), &FrequencyWindow::figureRequested);
    click(button("Command2"));
    EXPECT_EQ(window->pages().MonOffset(), 0);
    EXPECT_EQ(labelText("Label8", 1), "1     0回目");
    // A copy, because the window changes d.record in place and a reference would compare the
    // settings with themselves.
    const auto settings = d.record.Hsettei;
    const QString caption = window->windowTitle();
    for (int i = 6; i <= 8; ++i) {
        EXPECT_FALSE(element("Command1", i)->isVisible());
        click(element("Command1", i));
        click(element("Label1", i));
        click(element("Label8", i));
        moveOver(element("Label8", i), QPoint(2, 2));
    }
    EXPECT_EQ(d.record.Hsettei, settings);
    EXPECT_EQ(tallies(), (QStringList{"0", "5", "0"}));
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(figures.count(), 0);
}

// The stored setting runs 1, 0, 2 and back to 1, that is 自動, 禁止, 最高頻度, 自動. The steps build on each
// other, and each moves one question between the tallies, whose sum stays 20.
TEST_F(FrequencyWindowTest, TheSettingButtonCyclesThroughTheThreeSettingsAndTheTalliesFollow) {
    load(20);
    open();
    EXPECT_EQ(tallies(), (QStringList{"0", "20", "0"}));
    struct Step {
        QString caption;
        QColor graph;
        QStringList tallies;
    };
    const std::vector<Step> steps{
        {"◆禁止◆", Qt::black, {"1", "19", "0"}},
        {"◎最高頻度", QColor(192, 0, 0), {"0", "19", "1"}},
        {"自 動", QColor(0, 128, 0), {"0", "20", "0"}},
    };
    for (const Step& s : steps) {
        click(element("Command1", 2));
        EXPECT_EQ(settingCaption(2), s.caption);
        // The strip at 0.5u carries the colour of the setting. The point at 5u lies on the blue
        // scale, which has to stay blue whatever the setting, as question 2 has no answers to draw
        // over it.
        EXPECT_EQ(graphPixel(2, 0.5, 11), s.graph) << s.caption.toStdString(); // left of the scales
        EXPECT_EQ(graphPixel(2, 5, 11), QColor(0, 0, 255));
        EXPECT_EQ(tallies(), s.tallies);
    }
    EXPECT_EQ(d.record.Hsettei[2], 1);
}

// The index of a Command6 button is the setting it gives to the whole set. Forty questions fill
// five pages, so the tallies prove that questions off the current page change as well.
TEST_F(FrequencyWindowTest, AllButtonsSetEveryQuestionAndStrategyButtonsOnlyPropose) {
    load(40);
    // A value put in before opening, so that a strategy button writing its own choice into the
    // record would be noticed.
    d.record.Senryaku = 3;
    open();
    click(button("Command6_0"));
    EXPECT_EQ(tallies(), (QStringList{"40", "0", "0"}));
    EXPECT_EQ(settingCaption(8), "◆禁止◆");
    click(button("Command6_2"));
    EXPECT_EQ(tallies(), (QStringList{"0", "0", "40"}));
    click(button("Command6_1"));
    EXPECT_EQ(tallies(), (QStringList{"0", "40", "0"}));

    // 弱点 on forty questions at 100: the first twenty in question order, up to its limit of 20.
    click(button("Command7"));
    EXPECT_EQ(window->windowTitle(), "攻略法の変更はﾌｧｲﾙ選択画面で行って下さい｡[ﾏﾆｭｱﾙ]時のみ有効です。");
    EXPECT_EQ(tallies(), (QStringList{"20", "20", "0"}));
    // The limit falls between these two: question 20 is the last one proposed and keeps 自動,
    // question 21 is the first one set to 禁止.
    EXPECT_EQ(d.record.Hsettei[20], 1);
    EXPECT_EQ(d.record.Hsettei[21], 0);
    EXPECT_EQ(d.record.Senryaku, 3);
    for (const char* strategy : {"Command4", "Command8", "Command9", "Command10"}) {
        click(button(strategy));
        EXPECT_EQ(d.record.Senryaku, 3) << strategy;
    }
}

// Bars start at 1u for the frequency and at 20u for the time. 150 fills 18u and 30 ticks fill 9u;
// what exceeds them is drawn in red from the start of the bar. So 200 gives 50 x 0.12 = 6u of red,
// and 50 ticks give 20 x 0.3 = 6u.
TEST_F(FrequencyWindowTest, GraphsShowTheTrailWithRedOverflowAndANeverAskedQuestionShowsNone) {
    load(3);
    d.record.Hkaisu[1] = 2;
    // Five digits an answer, oldest first: three for the frequency, two for what is left of 60
    // ticks. "07550" is 75 with 60 - 50 = 10 ticks used, "20010" is 200 with 60 - 10 = 50.
    d.record.Hrireki[1] = QStringLiteral("0755020010"); // 75 after 10 ticks, then 200 after 50
    d.record.Hhindo[1] = 200;
    open();
    EXPECT_EQ(labelText("Label8", 1), "1     2回目");
    EXPECT_EQ(labelText("Label1", 1), "200");
    // The newest answer in slot 10 (20v): red over orange on both sides.
    EXPECT_EQ(graphPixel(1, 5, 20), QColor(255, 0, 0));    // under the 50 above 150 (u .. 7u)
    EXPECT_EQ(graphPixel(1, 12, 20), QColor(255, 128, 0)); // the full orange
    EXPECT_EQ(graphPixel(1, 24, 20), QColor(255, 0, 0));   // under the 20 ticks above 30 (20u .. 26u)
    EXPECT_EQ(graphPixel(1, 28, 20), QColor(255, 128, 0));
    // Slot 9 (18v): 75 of 150 and 10 of 30, no red.
    EXPECT_EQ(graphPixel(1, 5, 18), QColor(255, 128, 0));
    // 75 reaches 1u + 9u = 10u and 10 ticks reach 20u + 3u = 23u, so 12u and 24u show the bare
    // scale, blue on the left and cyan on the right.
    EXPECT_EQ(graphPixel(1, 12, 18), QColor(0, 0, 255));
    EXPECT_EQ(graphPixel(1, 21, 18), QColor(255, 128, 0));
    EXPECT_EQ(graphPixel(1, 24, 18), QColor(0, 255, 255));
    // Never asked: the scales only.
    EXPECT_EQ(labelText("Label8", 2), "2     0回目");
    EXPECT_EQ(labelText("Label1", 2), "100");
    EXPECT_EQ(graphPixel(2, 5, 20), QColor(0, 0, 255));
    EXPECT_EQ(graphPixel(2, 21, 20), QColor(0, 0, 255));
}

// The window's title serves as the help line. The controls are visited one after another, and each
// has to replace the text left by the one before.
TEST_F(FrequencyWindowTest, HelpTextsFollowTheMouseAndTheFocus) {
    load(3);
    d.record.Hkaisu[1] = 2;
    // The last answer was given after 60 - 10 = 50 ticks, shown as 25 seconds since two ticks make
    // a second. Its frequency of 200 comes from this string too; Hhindo is left alone here.
    d.record.Hrireki[1] = QStringLiteral("0755020010");
    open();
    const std::vector<std::pair<QWidget*, QString>> cases{
        {child(QStringLiteral("Label4")),
         "右ﾎﾞﾀﾝでの変更不可。攻略法の変更はﾌｧｲﾙ選択画面で行って下さい｡[ﾏﾆｭｱﾙ]時のみ有効です。"},
        {child(QStringLiteral("Label9")), "ここをクリックすると、４００ﾗｲﾝの窓に変更できます"},
        {child(QStringLiteral("Label10")), "ここをクリックすると、現在の約１．２倍の窓に拡大変更できます"},
        {element("Label1", 1), "最終頻度"},
        {element("Label8", 1), "最終成績  :  頻度=  200    /     解答時間=  25秒"},
    };
    for (const auto& [control, caption] : cases) {
        moveOver(control, QPoint(1, 1));
        EXPECT_EQ(window->windowTitle(), caption) << control->objectName().toStdString();
    }
    QWidget* graph = element("Picture2", 1);
    // The height of slot 10, where the newest answer is drawn; with two answers recorded it is
    // number 2. The x makes no difference to the expected text, which names both graphs.
    moveOver(graph, QPoint(graph->width() / 2, graph->height() * 20 / 22));
    EXPECT_EQ(window->windowTitle(),
              "第 2 回目出題成績 　　　 頻度(左ｸﾞﾗﾌ)=　200 　　　 解答時間(右ｸﾞﾗﾌ)=　25 秒");

    // Set up after the moves over the row, so that the count covers the move over the background
    // alone.
    QSignalSpy hides(window.get(), &FrequencyWindow::figureHideRequested);
    moveOver(window.get(), QPoint(window->width() - 2, 2));
    EXPECT_EQ(window->windowTitle(), "各問:頻度確認･調整");
    EXPECT_EQ(hides.count(), 1);

    element("Text1", 2)->setFocus();
    // Lets the window's activation and the change of focus come through before the title is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), " 正 解  = 　答2");
}

// The part from <pic> on is cut from the row's text and its file name ends up in Zfile. The signal
// carries the question number, and a question without a figure asks for the figure window to be
// hidden.
TEST_F(FrequencyWindowTest, QuestionsWithAFigureAskForItAndOthersHideTheFigureWindow) {
    load(TextQuestions{{QStringLiteral("この星の名前は？<pic>hoshi.bmp"), QStringLiteral("土星")},
                       {QStringLiteral("月の数は？"), QStringLiteral("1")}});
    open();
    EXPECT_EQ(rowText(1), "この星の名前は？");
    QSignalSpy figures(window.get(), &FrequencyWindow::figureRequested);
    QSignalSpy hides(window.get(), &FrequencyWindow::figureHideRequested);
    click(element("Label1", 1));
    // Fatal, because the next line reads the first recorded signal and there has to be one.
    ASSERT_EQ(figures.count(), 1);
    EXPECT_EQ(figures.at(0).at(0).toInt(), 1);
    EXPECT_EQ(d.set.Zfile, "hoshi.bmp");
    click(element("Label8", 2));
    EXPECT_EQ(hides.count(), 1);
    click(element("Picture2", 1), QPoint(3, 3));
    click(element("Command1", 1)); // the setting changes, and the figure shows as on any click on the row
    EXPECT_EQ(figures.count(), 3);
}

// Row 1 ranks the questions by ascending frequency: question 2 with 3, question 1 with 50,
// question 3 with 100.
TEST_F(FrequencyWindowTest, ADoubleClickOnTheBackgroundListsTheQuestionsByFrequency) {
    load(3);
    d.record.Hhindo[1] = 50;
    d.record.Hhindo[2] = 3;
    open();
    QWidget* picture1 = child(QStringLiteral("Picture1"));
    const QPoint background(picture1->width() - 2, picture1->height() - 2);
    // The double click must land on Picture1 itself. Should a layout change put a control into
    // this corner, the test stops here instead of failing later for an unclear cause.
    ASSERT_EQ(picture1->childAt(background), nullptr);
    click(picture1, background);
    QTest::mouseDClick(picture1, Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_EQ(rowText(1), " 1位=2(頻度3)=1 2位=1(頻度50)=1 3位=3(頻度100)=1");
    // The counts are cumulative: the 3 is within every bound from 3 up, the 50 joins at 99 and the
    // 100 at 100, which gives 1, 1, 1, 1, 2, 3.
    EXPECT_EQ(rowText(2),
              "頻度3以内1問 頻度7以内1問 頻度15以内1問 頻度45以内1問 頻度99以内2問 頻度100以内3問");
    click(button("Command2")); // the next page puts the questions back
    EXPECT_EQ(rowText(1), "問題1");
    // A double click on a row's label is that label's, not the background's.
    QTest::mouseDClick(element("Label8", 1), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(rowText(1), "問題1");
}

// 間違い順 puts first the questions whose last ten answers ran out of time most often; the rows
// then act on the questions they show.
TEST_F(FrequencyWindowTest, TheMissesOrderShowsTheMostMissedFirstAndItsRowsActOnThem) {
    load(12);
    d.record.Hrireki[5] = testing_support::trail({"20000", "20000", "20000"});
    d.record.Hrireki[9] = testing_support::trail({"20000", "05011", "20000"});
    d.record.Hrireki[2] = testing_support::trail({"20000", "20000"});
    d.record.Hhindo[2] = 200;
    d.record.Hrireki[7] = testing_support::trail({"20000", "05011"});
    d.record.Hrireki[8] = QStringLiteral("05011");
    open();
    const auto firstColumn = [this] {
        QStringList shown;
        for (int i = 1; i <= 8; ++i)
            shown << (element("Label8", i)->isVisible() ? labelText("Label8", i).section(u' ', 0, 0)
                                                        : QString());
        return shown;
    };
    moveOver(button("Command11"), {3, 3});
    EXPECT_EQ(
        window->windowTitle(),
        QStringLiteral("最近10回の解答で時間切れ･パスの多い問題から並べます。もう一度押すと問題番号順"));
    click(button("Command11"));
    EXPECT_EQ(button("Command11")->text(), QStringLiteral("番号順"));
    EXPECT_EQ(firstColumn(), (QStringList{"5", "2", "9", "7", "1", "3", "4", "6"}));
    EXPECT_EQ(rowText(1), QStringLiteral("問題5"));
    click(element("Command1", 1));
    EXPECT_EQ(d.record.Hsettei[5], 0);
    EXPECT_EQ(d.record.Hsettei[1], 1);
    click(button("Command2"));
    EXPECT_EQ(firstColumn(), (QStringList{"8", "10", "11", "12", "", "", "", ""}));
    click(button("Command11"));
    EXPECT_EQ(button("Command11")->text(), QStringLiteral("間違い順"));
    EXPECT_EQ(rowText(1), QStringLiteral("問題1"));
}

// Two line breaks are allowed. The first question has exactly two and fits in three lines; the
// second has three and causes the beep and the title.
TEST_F(FrequencyWindowTest, LineBreakWarningsGoToTheCaption) {
    load(TextQuestions{{QStringLiteral("一行目\r\n二行目\r\n三行目"), QStringLiteral("答")},
                       {QStringLiteral("一\r\n二\r\n三\r\n四"), QStringLiteral("答")}});
    open();
    EXPECT_GE(dialogs.beeps, 1);
    EXPECT_EQ(window->windowTitle(), "リターンの使用は２つ以内にして下さい｡(３つ以上使用中)");
    const int beeps = dialogs.beeps;
    // With two questions the next page is the same page, so the rows are filled again with
    // unchanged texts.
    click(button("Command2")); // the same texts again: nothing is fitted anew
    EXPECT_EQ(dialogs.beeps, beeps);
}

// One click takes question 1 from 自動 to 禁止, two take question 2 to 最高頻度, and question 3 stays as
// it was. The file must show exactly that, with the strategy unchanged.
TEST_F(FrequencyWindowTest, EndSavesTheSettingsAndRemembersThePlace) {
    load(20);
    d.record.Senryaku = 4;
    open();
    click(element("Command1", 1));
    click(element("Command1", 2));
    click(element("Command1", 2));
    click(child(QStringLiteral("Label10")));
    const QSize grown = window->size();
    // Sizes are kept in twips, 15 to a pixel: 11844 x 1.2 / 15 = 947.52 and 6120 x 1.16 / 15 =
    // 473.28. The tolerance of one pixel leaves room for rounding.
    EXPECT_NEAR(grown.width(), 11844 * 1.2 / 15, 1);
    EXPECT_NEAR(grown.height(), 6120 * 1.16 / 15, 1);
    QSignalSpy back(window.get(), &FrequencyWindow::backToHome);
    click(button("Command5"));
    EXPECT_EQ(back.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();

    const core::PersonalRecord onDisk = testing_support::recordOnDisk(monFile());
    EXPECT_EQ(onDisk.Hsettei[1], 0);
    EXPECT_EQ(onDisk.Hsettei[2], 2);
    EXPECT_EQ(onDisk.Hsettei[3], 1);
    EXPECT_EQ(onDisk.Senryaku, 4);

    // The next opening starts at the first page, in the place and size the window was left in.
    window = std::make_unique<FrequencyWindow>(d, dialogs, place);
    window->show();
    EXPECT_EQ(window->size(), grown);
    EXPECT_EQ(window->pages().MonOffset(), 0);
    click(child(QStringLiteral("Label9")));
    EXPECT_EQ(window->size(), QSize(640, 400));
}

TEST_F(FrequencyWindowTest, EndIsRefusedWhileTooFewQuestionsCanBeAskedAndNothingIsSaved) {
    load(20);
    open();
    // Read after opening, so that a difference later can come only from the clicks that follow.
    const QByteArray before = bytesOf(personalFile());
    QSignalSpy back(window.get(), &FrequencyWindow::backToHome);
    click(button("Command6_0"));
    click(button("Command5"));
    EXPECT_EQ(dialogs.messages, QStringList{kTooFewAskable});
    EXPECT_EQ(back.count(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(bytesOf(personalFile()), before);
    EXPECT_EQ(place.width, 0); // nothing remembered either

    // Fifteen questions 禁止 leave five to ask: enough.
    click(button("Command6_1"));
    for (int page = 0; page < 2; ++page) {
        // The first page takes rows 1 to 8; on the second the bound of 15 stops at row 7, since 8
        // + 7 = 15.
        for (int i = 1; i <= 8 && 8 * page + i <= 15; ++i)
            click(element("Command1", i));
        click(button("Command2"));
    }
    EXPECT_EQ(tallies(), (QStringList{"15", "5", "0"}));
    click(button("Command5"));
    EXPECT_EQ(back.count(), 1);
}

// A set of four can never have five questions to ask: 終了 says so and offers to close without
// saving, as the frame's close button does.
TEST_F(FrequencyWindowTest, ASetOfFourIsLeftWithoutSavingByEndOrTheFrame) {
    load(4);
    open();
    const QByteArray before = bytesOf(personalFile());
    QSignalSpy back(window.get(), &FrequencyWindow::backToHome);
    click(element("Command1", 1));
    dialogs.questions.clear();
    dialogs.answers = {false};
    click(button("Command5"));
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith(kTooFewAskable));
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("４問"))) << dialogs.questions[0].toStdString();
    EXPECT_TRUE(window->isVisible()) << "いいえ stays";

    dialogs.answers = {true};
    click(button("Command5"));
    EXPECT_EQ(back.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(bytesOf(personalFile()), before);

    open();
    QSignalSpy backAgain(window.get(), &FrequencyWindow::backToHome);
    window->close();
    EXPECT_EQ(backAgain.count(), 1);
    EXPECT_EQ(bytesOf(personalFile()), before);
}

// The failure has to reach the user with the path of the file, and the window stays open with the
// change still in memory, so that nothing entered is lost.
TEST_F(FrequencyWindowTest, AFailedSaveIsShownAndTheWindowStaysWithItsChanges) {
    load(10);
    open();
    click(element("Command1", 1));
    // A directory in the personal file's place: the file cannot be replaced.
    ASSERT_TRUE(QFile::remove(personalFile()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("drill.000")));
    QSignalSpy back(window.get(), &FrequencyWindow::backToHome);
    click(button("Command5"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(personalFile())) << dialogs.messages[0].toStdString();
    EXPECT_EQ(back.count(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(d.record.Hsettei[1], 0);
}

// The window undoes the maximised state itself; the event loop must run for that to have happened
// before the size is compared.
TEST_F(FrequencyWindowTest, AMaximisedWindowGoesBackToItsNormalSize) {
    load(10);
    open();
    const QSize normal = window->size();
    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), normal);
}

// What a label or a button shows of its text: all of its width, and the glyphs' height.
void expectTextShowsWhole(QLabel* label, const std::string& what) {
    const QFontMetricsF metrics(label->font());
    const QRect room = label->contentsRect();
    EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << what;
    EXPECT_LE(metrics.tightBoundingRect(label->text()).height(), room.height()) << what;
}

void expectTextShowsWhole(QPushButton* button, const std::string& what) {
    QStyleOptionButton option;
    // The style works out the contents from the option alone, so size, state and font details have
    // to be copied from the button before it is asked.
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetricsF metrics(button->font());
    EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width()) << what;
    EXPECT_LE(metrics.tightBoundingRect(button->text()).height(), room.height()) << what;
}

// The longest number-and-count text: a three-digit question asked 10000 times or more.
TEST_F(FrequencyWindowTest, ThreeDigitQuestionsWithLargeCountsShowWhole) {
    load(300);
    for (int q = 290; q <= 300; ++q)
        d.record.Hkaisu[q] = q % 2 ? 32767 : 10000;
    open();
    for (int page = 0; page < 40 && !labelText("Label8", 8).startsWith(QStringLiteral("300")); ++page)
        click(button("Command2"));
    ASSERT_TRUE(labelText("Label8", 8).startsWith(QStringLiteral("300 10000")));
    for (const QSizeF size :
         {QSizeF(9600, 6000), QSizeF(11844, 6120), QSizeF(30000, 6120), QSizeF(40000, 24000)}) {
        window->setSizeTwips(size);
        QCoreApplication::processEvents();
        for (int i = 1; i <= 8; ++i) {
            const std::string what =
                "Label8 " + std::to_string(i) + " at " + std::to_string(int(size.width()));
            EXPECT_TRUE(labelText("Label8", i).endsWith(QStringLiteral("回目")))
                << what << " (not cut short)";
            expectTextShowsWhole(element<QLabel>("Label8", i), what);
        }
    }
}

// The page buttons are filled with their own colours, not a shade the style makes of them.
TEST_F(FrequencyWindowTest, ThePageButtonsShowTheirColours) {
    load(20);
    open();
    const struct {
        const char* button;
        QColor colour;
    } cases[] = {{"Command3", QColor(255, 0, 0)}, {"Command2", QColor(128, 255, 128)}};
    for (const auto& c : cases) {
        QPushButton* b = button(c.button);
        const QImage image = b->grab().toImage();
        for (const QPoint at : {QPoint(4, b->height() / 2), QPoint(b->width() - 5, b->height() / 2),
                                QPoint(b->width() / 2, 3), QPoint(b->width() / 2, b->height() - 4)})
            EXPECT_EQ(image.pixelColor(at), c.colour) << c.button << " at " << at.x() << "," << at.y();
    }
}

TEST_F(FrequencyWindowTest, EveryTextShowsWholeFromSmallToVeryLargeWindows) {
    load(TextQuestions{
        {QStringLiteral("weather の意味は？"), QStringLiteral("天気")},
        {QStringLiteral(
             "日本で一番高い山の名前は何ですか。次の中から正しいものを一つ選び、その記号で答えなさい。"),
         QStringLiteral("富士山")},
        {QStringLiteral("次の英単語の意味は？\r\nbeautiful"), QStringLiteral("美しい")},
        {QStringLiteral("一行目の問題文です\r\n二行目\r\n三行目はこの程度の長さ"), QStringLiteral("三")},
        {QStringLiteral("月"), QStringLiteral("moon")},
        {QStringLiteral("6×7は？"), QStringLiteral("42")},
        {QStringLiteral("一行目\r\n二行目\r\n三行目\r\n四行目"), QStringLiteral("四")},
    });
    d.record.Hsettei[2] = 2; // the longest setting caption
    d.record.Hkaisu[1] = 1234;
    d.record.Hrireki[1] = QStringLiteral("30000");
    const int typedLines[] = {1, 1, 2, 3, 1, 1, 4};
    open();
    for (const QSizeF size : {QSizeF(11844, 6120), QSizeF(9600, 6000), QSizeF(9600, 30000),
                              QSizeF(30000, 6120), QSizeF(40000, 24000)}) {
        window->setSizeTwips(size);
        QCoreApplication::processEvents();
        const std::string at =
            " at " + std::to_string(int(size.width())) + "x" + std::to_string(int(size.height()));
        for (int i = 1; i <= 7; ++i) {
            // As large as the box allows: more than three lines show their first three.
            auto* text = element<QPlainTextEdit>("Text1", i);
            if (typedLines[i - 1] <= 3)
                testing_support::expectShowsWhole(text, typedLines[i - 1],
                                                  "question " + std::to_string(i) + at);
            testing_support::expectLargestThatShowsWhole(text, typedLines[i - 1],
                                                         "question " + std::to_string(i) + at);
            expectTextShowsWhole(element<QPushButton>("Command1", i), "Command1 " + std::to_string(i) + at);
            expectTextShowsWhole(element<QLabel>("Label8", i), "Label8 " + std::to_string(i) + at);
            expectTextShowsWhole(element<QLabel>("Label1", i), "Label1 " + std::to_string(i) + at);
            const QRect row = element("Label1", i)->geometry();
            EXPECT_TRUE(child(QStringLiteral("Picture1"))->rect().contains(row)) << i << at;
        }
        EXPECT_LE(child(QStringLiteral("Picture1"))->geometry().bottom(), window->height()) << at;
    }
    for (const char* name : {"Command2", "Command3", "Command5", "Command6_0", "Command6_1", "Command6_2",
                             "Command4", "Command7", "Command8", "Command9", "Command10", "Command11"})
        expectTextShowsWhole(button(name), name);
    click(button("Command11")); // its other caption
    expectTextShowsWhole(button("Command11"), "Command11");
    for (const char* name : {"Label2", "Label4", "Label9", "Label10", "Label3_0", "Label3_1", "Label3_2"})
        expectTextShowsWhole(child<QLabel>(QLatin1String(name)), name);

    // The window becomes no smaller than the 400-line window, where everything still shows.
    window->setSizeTwips({15, 15});
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(640, 400));
    testing_support::expectShowsWhole(element<QPlainTextEdit>("Text1", 4), 3, "at the smallest size");
}

} // namespace
