#include "GameFixture.h"

#include "core/FigureAreas.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

using screens::GamePhase;

namespace {

// The figure as the engine drives it, written down instead of drawn.
struct RecordingFigure : screens::FigureDisplay {
    QStringList loads;
    QStringList readsAhead;
    std::set<QString> unreadable;
    std::vector<core::FigureArea> areas;
    QStringList steps; // markers, hidden, drawn, cleared, centred, random
    bool markersShown = false;

    bool loadFigure(const QString& file) override {
        loads << file;
        return unreadable.count(file) == 0;
    }
    void readFigureAhead(const QString& file) override { readsAhead << file; }
    void setAreas(const std::vector<core::FigureArea>& a) override { areas = a; }
    void showMarkers() override { markersShown = true; }
    void hideMarkers() override { markersShown = false; }
    void drawAreas() override {
        markersShown = true;
        steps << "drawn";
    }
    void clearDrawing() override { steps << "cleared"; }
    void centreOnAreas() override { steps << "centred"; }
    void scrollToRandomPlace(double, double) override { steps << "random"; }
};

constexpr qint32 kHitX = 1200, kHitY = 1300;   // inside 1100 1200 1300 1400
constexpr qint32 kMissX = 1350, kMissY = 1300; // 35 % across

// Ten graphic questions: 1..5 on figure 1, 6..10 on figure 2, each with one answer area at
// (100..300, 200..400) thousandths and a kind-2 marker numbered 1.
struct GraphicFixture : game_testing::GameFixture {
    RecordingFigure figure;
    std::deque<double> scripted; // taken first by the random source

    GraphicFixture() : GameFixture(10) {
        d.set.Zokusei = QStringLiteral("g81");
        d.set.ShuPat = QStringLiteral("g??");
        d.set.KindLetter = QStringLiteral("g");
        d.set.Tate = 8;
        d.set.Yoko = 1;
        d.set.GraphNum = 2;
        d.set.ZukeiList = QStringLiteral("shuki   zahyo   ");
        for (int i = 1; i <= 10; ++i) {
            d.set.Mochibyo[i] = qint16((i <= 5 ? 1000 : 2000) + 30);
            d.set.Kaito[i] = QStringLiteral("2500150026001600") + QStringLiteral("1100120013001400");
        }
        engine = std::make_unique<screens::GameEngine>(
            d, dialogs,
            [this] {
                if (scripted.empty())
                    return generator.generateDouble();
                const double r = scripted.front();
                scripted.pop_front();
                return r;
            },
            game_testing::fixedNow);
        engine->setFigureDisplay(&figure);
        engine->initialise();
    }
    // The next preparation leaves the order as it is: question i at position i.
    void keepOrderAtNextShuffle() {
        for (int i = 1; i <= d.set.Nmax; ++i)
            scripted.push_back((i - 0.5) / d.set.Nmax);
    }
    GamePhase phase() const { return engine->phase(); }
    void click(qint32 px, qint32 py) { engine->clickFigure(px, py); }
};

TEST(GraphicGame, PreparesABlockOfRowsTimesColumnsQuestions) {
    GraphicFixture f;
    EXPECT_EQ(f.figure.loads, QStringList{"shuki.bmp"}); // question 1's figure at the window's start
    EXPECT_FALSE(f.figure.markersShown);
    EXPECT_EQ(f.view().windowCaption, QStringLiteral("択一問題／出題数＝ 8"));
    for (int k = 1; k <= screens::kMaxButtons; ++k)
        EXPECT_FALSE(f.view().Command1[k].visible) << k;

    f.engine->prepare();
    EXPECT_EQ(f.state().Shutsudai, 8);
    EXPECT_EQ(f.state().Kiten, 0);
    EXPECT_EQ(f.view().Label8, QStringLiteral("全問題のシャフル後、問題No 1～No 8 までの問題です。"));
    f.engine->prepare(); // the next block, cut to the end of the order
    EXPECT_EQ(f.state().Kiten, 2);
    EXPECT_EQ(f.view().Label8, QStringLiteral("全問題のシャフル後、問題No 3～No 10 までの問題です。"));
    f.engine->prepare(); // past the end: back to the top
    EXPECT_EQ(f.state().Kiten, 0);
}

TEST(GraphicGame, WholeGameIsJudgedByTheAreas) {
    GraphicFixture f;
    f.startGame();
    ASSERT_EQ(f.phase(), GamePhase::Asking);
    EXPECT_TRUE(f.figure.markersShown);
    EXPECT_FALSE(f.view().fillLabelsVisible);
    EXPECT_EQ(f.view().Frame1BackColor, 0x004040u);
    EXPECT_EQ(f.view().Text1, f.d.set.Mondai[f.asked()]);
    EXPECT_EQ(f.view().Label2, "8");
    EXPECT_TRUE(f.figure.steps.contains("random"));

    // Question 1: a wrong click, then a right one.
    f.ticks(4);
    f.click(kMissX, kMissY);
    EXPECT_EQ(f.state().Zanbyo, 28);
    EXPECT_EQ(f.view().Frame1BackColor, 0x0040C0u);
    EXPECT_TRUE(f.line().endsWith("x"));
    f.figure.steps.clear();
    f.click(kHitX, kHitY);
    EXPECT_TRUE(f.state().Kekka[1].startsWith(QStringLiteral("  第 1問目(x○")));
    EXPECT_EQ(f.figure.steps.mid(0, 2), (QStringList{"drawn", "cleared"})); // the answer, then the next
    EXPECT_EQ(f.state().Toi, 2);

    // Question 2 times out: the answer is centred and drawn, and a click then does nothing.
    f.figure.steps.clear();
    f.ticks(60);
    EXPECT_EQ(f.phase(), GamePhase::AwaitingConfirmation);
    EXPECT_EQ(f.figure.steps, (QStringList{"centred", "drawn"}));
    EXPECT_TRUE(f.view().fillLabelsVisible);
    EXPECT_TRUE(f.view().Lab16Visible);
    EXPECT_EQ(f.view().Command17Caption, QStringLiteral("確認ＧＯ"));
    const QString lineAfterTimeOut = f.state().Kekka[1];
    f.click(kHitX, kHitY);
    EXPECT_EQ(f.state().Kekka[1], lineAfterTimeOut);
    f.engine->start(); // 確認ＧＯ
    EXPECT_EQ(f.state().Toi, 3);

    for (int q = 3; q <= 8; ++q)
        f.click(kHitX, kHitY);
    EXPECT_EQ(f.phase(), GamePhase::Ended);
    EXPECT_EQ(f.d.record.Kaisu, 1);
    EXPECT_TRUE(f.personalFileWritten());
    EXPECT_TRUE(f.view().fillLabelsVisible);

    f.engine->closeGame({{11, 22, 9516, 6504}, {1, 2, 3, 4}});
    EXPECT_EQ(f.d.record.MadoB, (std::array<qint16, 4>{11, 22, 9516, 6504}));
    EXPECT_EQ(f.view().Text1, f.d.set.Mondai[f.state().Toimon[8]]); // left as it is

    // The review of the time-out question: its figure, its answer centred and drawn.
    f.figure.steps.clear();
    f.engine->review(2);
    EXPECT_EQ(f.view().Text1, f.d.set.Mondai[f.state().Toimon[2]]);
    EXPECT_EQ(f.figure.steps, (QStringList{"centred", "drawn"}));
    EXPECT_EQ(f.view().Label1, "0");
}

TEST(GraphicGame, ClicksBeforeAQuestionRunsAreIgnored) {
    GraphicFixture f;
    f.click(kHitX, kHitY);
    f.engine->prepare();
    f.click(kHitX, kHitY);
    EXPECT_EQ(f.dialogs.beeps, 0);
    EXPECT_EQ(f.phase(), GamePhase::Prepared);
}

TEST(GraphicGame, FiguresAreReadOnceAndAnUnreadableOneIsReported) {
    GraphicFixture f;
    f.figure.unreadable = {"zahyo.bmp"};
    for (int i : {3, 4})
        f.d.set.Mochibyo[i] = 2030;
    f.keepOrderAtNextShuffle();
    f.engine->prepare();
    f.figure.loads.clear();
    f.engine->start();     // question 1: figure 1 is in already
    f.click(kHitX, kHitY); // question 2, same figure
    EXPECT_TRUE(f.figure.loads.isEmpty());
    f.click(kHitX, kHitY); // question 3: figure 2 cannot be read
    EXPECT_EQ(f.figure.loads, QStringList{"zahyo.bmp"});
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.dialogs.messages[0].startsWith(QStringLiteral("図形ファイルの読み込みに失敗しました。")));
    EXPECT_EQ(f.phase(), GamePhase::Asking); // asked all the same, on the figure shown before
    f.click(kHitX, kHitY);                   // question 4: tried again
    EXPECT_EQ(f.figure.loads.size(), 2);
    f.click(kHitX, kHitY); // question 5: figure 1, which is still shown
    EXPECT_EQ(f.figure.loads.size(), 2);
    f.engine->reloadFigure(); // a resize
    EXPECT_EQ(f.figure.loads.last(), "shuki.bmp");
}

TEST(GraphicGame, TheNextQuestionsFigureIsReadAheadWhenItIsAnother) {
    GraphicFixture f;
    f.d.set.Mochibyo[3] = 2030; // questions 1, 2 and 4.. on figure 1, question 3 on figure 2
    f.keepOrderAtNextShuffle();
    f.engine->prepare();
    f.engine->start(); // questions 1 and 2 on the figure already shown
    EXPECT_TRUE(f.figure.readsAhead.isEmpty());
    f.click(kHitX, kHitY); // question 2: question 3's figure is read ahead
    EXPECT_EQ(f.figure.readsAhead, QStringList{"zahyo.bmp"});
    f.click(kHitX, kHitY); // question 3 on it: question 4 goes back to figure 1
    EXPECT_EQ(f.figure.loads.last(), "zahyo.bmp");
    EXPECT_EQ(f.figure.readsAhead, (QStringList{"zahyo.bmp", "shuki.bmp"}));
}

// The round of mistakes on a figure: its questions only, on their own figures, then closed.
TEST(GraphicGame, MistakesAreRepeatedOnTheirFigures) {
    GraphicFixture f;
    f.startGame();
    for (int n = 1; n <= 8; ++n) {
        if (n == 3 || n == 7) {
            f.ticks(60);
            f.engine->start();
        } else {
            f.click(kHitX, kHitY);
        }
    }
    f.engine->closeGame({});
    const QList<qint16> mistakes{f.state().Toimon[3], f.state().Toimon[7]};
    ASSERT_EQ(f.engine->mistakes(), mistakes);
    const auto frequencies = f.d.record.Hhindo;

    f.figure.loads.clear();
    f.engine->repeatMistakes();
    EXPECT_EQ(f.asked(), mistakes[0]);
    EXPECT_EQ(f.view().Text1, f.d.set.Mondai[mistakes[0]]);
    EXPECT_EQ(f.view().Label2, "2");
    f.click(kMissX, kMissY);
    f.click(kHitX, kHitY);
    EXPECT_EQ(f.asked(), mistakes[1]);
    EXPECT_EQ(f.view().Label2, "1");
    f.click(kHitX, kHitY);
    EXPECT_EQ(f.phase(), GamePhase::Closed);
    EXPECT_EQ(f.view().Label8, QStringLiteral("間違い復習の結果：2問中1問正解、残り1問"));
    EXPECT_EQ(f.engine->mistakes(), QList<qint16>{mistakes[0]});
    EXPECT_EQ(f.d.record.Hhindo, frequencies);
    EXPECT_EQ(f.d.record.Kaisu, 1);
}

TEST(GraphicGame, TextSetInTheGraphicWindowIsNotPrepared) {
    GraphicFixture f;
    f.d.set.KindLetter = QStringLiteral("j");
    f.engine->prepare();
    EXPECT_EQ(f.dialogs.messages, QStringList{QStringLiteral("モードが違います")});
    EXPECT_EQ(f.phase(), GamePhase::Loaded);
}

TEST(GraphicGame, MinimisedCaption) {
    GraphicFixture f;
    f.engine->minimise();
    EXPECT_EQ(f.view().windowCaption, QStringLiteral("ｸﾞﾗﾌｨｯｸ択一問題"));
}

} // namespace
