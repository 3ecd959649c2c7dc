#include "GraphicGameTestSupport.h"

#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using graphic_game_testing::GraphicGameUnderTest;

namespace {

QColor viewportColour(const GraphicGameUnderTest& g) {
    return g.figure().viewportColour();
}

TEST(GraphicGameWindow, WholeGraphicGameThroughTheWindow) {
    GraphicGameUnderTest g;
    EXPECT_EQ(g.form->windowTitle(), QStringLiteral("択一問題／出題数＝ 8"));
    EXPECT_TRUE(g.figure().hasFigure());
    g.startGame();
    ASSERT_EQ(g.form->engine().phase(), screens::GamePhase::Asking);
    EXPECT_EQ(g.text("Label2"), "8");
    EXPECT_EQ(g.child<QPlainTextEdit>("Text1")->toPlainText(), g.d.set.Mondai[g.asked()]);
    EXPECT_FALSE(g.label("Label10")->isVisible());
    EXPECT_FALSE(g.label("Label11")->isVisible());

    // Question 1: a wrong click, then the right one.
    g.ticks(2);
    g.clickWrong();
    EXPECT_EQ(viewportColour(g), ui::vbColor(0x0040C0));
    EXPECT_EQ(g.state().Zanbyo, 29);
    g.clickRight();
    EXPECT_TRUE(g.state().Kekka[1].startsWith(QStringLiteral("  第 1問目(x○")));
    EXPECT_EQ(g.text("Label2"), "7");
    EXPECT_EQ(viewportColour(g), ui::vbColor(0x004040));

    // Question 2 times out: its answer is drawn in the middle of the viewport.
    const int timedOut = g.asked();
    g.ticks(60);
    EXPECT_EQ(g.child<QPushButton>("Command17")->text(), QStringLiteral("確認ＧＯ"));
    EXPECT_TRUE(g.label("Lab16")->isVisible());
    EXPECT_TRUE(g.label("Label10")->isVisible());
    const auto areas = g.areasOf(timedOut);
    const auto answer = std::find_if(areas.begin(), areas.end(), [](const auto& a) { return a.kind() == 1; });
    const auto bounds = core::boundsOfAreas(areas);
    const int centreY =
        int(std::floor((bounds->top + bounds->bottom) / 2.0 * g.figure().figureSize().height() / 1000));
    const int room = g.figure().height() - ui::twips(375);
    EXPECT_EQ(g.figure().scrollPosition().y(),
              std::clamp(centreY - room / 2, 0, g.figure().verticalBar()->maximum()));
    g.click("Command17");

    for (int q = 3; q <= 8; ++q)
        g.clickRight();
    EXPECT_EQ(g.text("Label1"), QStringLiteral("ＯＫ"));
    EXPECT_EQ(g.d.record.Kaisu, 1);
    QTest::mouseClick(g.label("Label1"), Qt::LeftButton);
    EXPECT_TRUE(g.child<QGroupBox>("Frame4")->isVisible());

    // The review of the time-out question shows its figure and its answer.
    g.click("ComA1_2");
    EXPECT_EQ(g.child<QPlainTextEdit>("Text1")->toPlainText(), g.d.set.Mondai[timedOut]);
    const QColor drawn = g.figure().picture()->grab().toImage().pixelColor(g.answerCentre(*answer));
    EXPECT_NE(drawn, QColor(Qt::white)); // the hatched or marked answer

    const core::PersonalRecord disk = g.recordOnDisk();
    EXPECT_EQ(disk.Kaisu, 1);
    EXPECT_EQ(disk.Hkaisu[timedOut], 1);
    EXPECT_EQ(disk.Hrireki[timedOut].right(1), "0"); // a time-out is a miss in the trail
    EXPECT_EQ(disk.MadoB[2], g.form->placement().width);
}

TEST(GraphicGameWindow, FillColourAndStyleLabels) {
    GraphicGameUnderTest g;
    QTest::mouseClick(g.label("Label10"), Qt::LeftButton);
    EXPECT_EQ(g.figure().fillColour(), ui::vbColor(0xFF0000));
    EXPECT_EQ(g.label("Label10")->palette().color(QPalette::Window), ui::vbColor(0xFF0000));
    EXPECT_EQ(g.figure().fillStyle(), Qt::CrossPattern);
    QTest::mouseClick(g.label("Label11"), Qt::LeftButton);
    EXPECT_EQ(g.text("Label11"), QStringLiteral("塗"));
    EXPECT_EQ(g.figure().fillStyle(), Qt::SolidPattern);
    QTest::mouseClick(g.label("Label11"), Qt::LeftButton);
    EXPECT_EQ(g.text("Label11"), QStringLiteral("網"));
}

// W, H and WH fit the window to the figure: 440 twips wider, 2985 higher.
TEST(GraphicGameWindow, SizeCommandsFitTheWindowToTheFigure) {
    struct Case {
        const char* command;
        bool width;
        bool height;
    };
    for (const Case& c :
         {Case{"awaseW", true, false}, Case{"awaseH", false, true}, Case{"awaseWH", true, true}}) {
        GraphicGameUnderTest g;
        const screens::Placement before = g.form->placement();
        const QSize figure = g.figure().figureSize();
        qobject_cast<QAction*>(g.child<QObject>(QString::fromLatin1(c.command)))->trigger();
        const screens::Placement after = g.form->placement();
        EXPECT_NEAR(after.width, c.width ? ui::toTwips(figure.width()) + 440 : before.width, 15) << c.command;
        EXPECT_NEAR(after.height, c.height ? ui::toTwips(figure.height()) + 2985 : before.height, 15)
            << c.command;
    }
}

TEST(GraphicGameWindow, ResizeLoadsTheFigureAgainAtTheTopLeft) {
    GraphicGameUnderTest g;
    g.form->setOuterSize(6000, 4000);
    ASSERT_TRUE(g.figure().verticalBar()->maximum() > 0);
    g.figure().setScrollPosition({30, 40});
    g.form->setOuterSize(7000, 4500);
    EXPECT_EQ(g.figure().picture()->pos(), QPoint(0, 0));
    EXPECT_EQ(g.figure().width(), ui::twips(7000 - 90));
}

TEST(GraphicGameWindow, DamagedFigureIsReportedAndTheGameGoesOn) {
    GraphicGameUnderTest g("shuki.bmp");
    ASSERT_FALSE(g.dialogs.messages.isEmpty());
    EXPECT_TRUE(g.dialogs.messages[0].startsWith(QStringLiteral("図形ファイルの読み込みに失敗しました。")));
    g.startGame();
    EXPECT_EQ(g.form->engine().phase(), screens::GamePhase::Asking);
}

TEST(GraphicGameWindow, ReturnToFileSelectionHidesAndTheNextShowingStartsAfresh) {
    GraphicGameUnderTest g;
    g.startGame();
    g.ticks(2);
    ASSERT_GT(g.label("Label4_2")->width(), 0); // this question's decrease
    QString caption;
    QObject::connect(g.form.get(), &screens::GameWindow::backToFileSelection,
                     [&](const QString& c) { caption = c; });
    g.form->close();
    EXPECT_FALSE(g.form->isVisible());
    EXPECT_EQ(caption, QStringLiteral("新?Fa選択"));
    EXPECT_FALSE(g.timer()->isActive());
    g.form->show();
    EXPECT_EQ(g.form->engine().phase(), screens::GamePhase::Loaded);
    EXPECT_EQ(g.label("Label4_2")->width(), 0); // the meters of the last game are gone (1 twip)
    EXPECT_EQ(g.child<QPlainTextEdit>("Text1")->toPlainText(),
              QStringLiteral("［出題準備］を押してから［スタート］して下さい"));
}

// Space goes on as in the text game; a digit presses the marker of that number.
TEST(GraphicGameWindow, PlaysByKeyboard) {
    GraphicGameUnderTest g;
    g.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.form.get()));
    const auto press = [&](Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : g.form.get(), key);
    };
    press(Qt::Key_Space); // 出題準備
    press(Qt::Key_Space); // スタート
    ASSERT_EQ(g.form->engine().phase(), screens::GamePhase::Asking);
    // On to a question whose choices are numbered markers.
    const auto rightMarker = [&]() -> int {
        const auto areas = g.areasOf(g.asked());
        for (int i = 0; i < ui::FigureView::kMarkerCount; ++i) {
            const QPoint corner = g.figure().encodedPoint(g.figure().marker(i)->pos());
            if (g.figure().marker(i)->isVisible() && core::hitsAnyArea(areas, corner.x(), corner.y()))
                return i + 1;
        }
        return 0;
    };
    while (g.form->engine().phase() == screens::GamePhase::Asking && rightMarker() == 0)
        g.clickRight();
    const int number = rightMarker();
    ASSERT_GT(number, 0);
    const int before = g.state().Toi;
    press(static_cast<Qt::Key>(Qt::Key_0 + number));
    EXPECT_EQ(g.state().Toi, before + 1);
}

} // namespace

// The meter bars lie above the figure's frame: the figure's top rows are the figure's and take
// the presses, at the design size as after a resize; a window fitted to the figure still shows it whole.
TEST(GraphicGameWindow, MeterBarsLieAboveTheFigure) {
    GraphicGameUnderTest g;
    g.startGame();
    const auto expectClear = [&](const char* when) {
        const int figureTop = g.figure().geometry().top();
        for (const char* bar : {"Label3_0", "Label3_1", "Label3_2", "Label4_0", "Label4_1", "Label4_2"})
            EXPECT_LE(g.label(QString::fromLatin1(bar))->geometry().bottom(), figureTop - 1)
                << bar << " " << when;
    };
    expectClear("at design size");
    g.form->setOuterSize(7000, 4500);
    expectClear("after a resize");
    qobject_cast<QAction*>(g.child<QObject>(QStringLiteral("awaseWH")))->trigger();
    EXPECT_FALSE(g.figure().verticalBar()->isVisible());
    EXPECT_FALSE(g.figure().horizontalBar()->isVisible());
}
