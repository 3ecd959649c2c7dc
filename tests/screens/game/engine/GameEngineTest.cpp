/*
 * Drives the game engine without a window: each test builds its own fixture, usually prepares and
 * starts a game, moves time on by calling tick and answers through clicks, then compares state,
 * view and personal record. A question begins with 60 ticks of half a second, and time passes only
 * when a test ticks, so the results are exact. The same start call begins a prepared game, passes
 * while a question is being asked and goes on to the next question after a time-out. An answer or
 * a time-out commits the question's new frequency to the record.
 */
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>

using game_testing::GameFixture;
using screens::GamePhase;

namespace {

// How a question is left: answered right after some ticks, or left to run out.
enum class Ending { RightAfterTicks, TimeOut };

// One row: the frequency before the question, how the question is left, and the frequency the
// record must hold afterwards.
struct FrequencyCase {
    qint16 start;
    Ending ending;
    int ticks;
    qint16 committed;
};

// The case as the test list names it; without this GoogleTest shows its bytes, padding and all.
void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << "from " << c.start;
    // The tick count is left out for a time-out because the test body runs the full 60 ticks there
    // whatever the row says.
    if (c.ending == Ending::TimeOut)
        *os << " timed out";
    else
        *os << " right after " << c.ticks << " ticks";
}

class CommittedFrequency : public testing::TestWithParam<FrequencyCase> {};

// The new frequency grows with the time used: start × elapsed ticks / 30, so half the time keeps
// it and the full time doubles it, within limits.
TEST_P(CommittedFrequency, FollowsTheTimeTaken) {
    const FrequencyCase c = GetParam();
    GameFixture g(8, c.start);
    g.startGame();
    // Taken before the answer, because a right answer moves Toi on and asked() would then name the
    // next question.
    const int q = g.asked();
    if (c.ending == Ending::TimeOut) {
        g.ticks(60);
        EXPECT_EQ(g.engine->phase(), GamePhase::AwaitingConfirmation);
    } else {
        // With 0 ticks the click comes before the first tick, which gives the lowest frequency, 1.
        g.ticks(c.ticks);
        g.clickRight();
    }
    EXPECT_EQ(g.d.record.Hhindo[q], c.committed);
    // Ruikei adds up the changes of the game; after one question it is just that question's
    // change, such as 3 - 100 = -97.
    EXPECT_EQ(g.state().Ruikei, c.committed - c.start);
    EXPECT_EQ(g.d.record.Hkaisu[q], 1);
}

// From 100, 30 ticks give 100 × 30 / 30 = 100, one tick gives 3.3, committed as 3, and a time-out
// gives 200. The last two rows are the limits: 300 does not rise to 600 but stays at 300, and a
// time-out from 1 gives 20 instead of 2.
INSTANTIATE_TEST_SUITE_P(GameEngine, CommittedFrequency,
                         testing::Values(FrequencyCase{100, Ending::RightAfterTicks, 30, 100},
                                         FrequencyCase{100, Ending::TimeOut, 60, 200},
                                         FrequencyCase{100, Ending::RightAfterTicks, 0, 1},
                                         FrequencyCase{100, Ending::RightAfterTicks, 1, 3},
                                         FrequencyCase{300, Ending::TimeOut, 60, 300},
                                         FrequencyCase{1, Ending::TimeOut, 60, 20}));

TEST(GameEngine, WrongClicksHalveTheTimeAndMarkTheLine) {
    GameFixture g(8);
    g.startGame();
    const int q = g.asked();
    g.ticks(15);
    // 60 - 15 = 45 ticks left; the halvings below drop the remainder, 45 to 22 and then 22 to 11.
    ASSERT_EQ(g.state().Zanbyo, 45);
    g.clickWrong();
    EXPECT_EQ(g.state().Zanbyo, 22);
    // The pressed button goes dead, so the second clickWrong lands on a different one.
    EXPECT_FALSE(g.view().Command1[g.state().Oshita].enabled);
    g.clickWrong();
    EXPECT_EQ(g.state().Zanbyo, 11);
    EXPECT_EQ(g.view().Frame1BackColor, 0x0040C0u);
    // Two wrong clicks do not end the question: the clock runs on until the right answer or the
    // time-out.
    EXPECT_TRUE(g.view().timerRunning);
    g.clickRight();
    // The frequency is the one the last tick computed (15 ticks elapsed); the time left is 11.
    // Questions 1 and 2 share result line 1.
    EXPECT_EQ(g.state().Kekka[1], QStringLiteral("  第 1問目(xx○ 頻度=  50／残秒=  5.5)  第 2問目("));
    EXPECT_EQ(g.view().Label8, QStringLiteral("  第 1問目(xx○ 頻度=  50／残秒=  5.5)"));
    EXPECT_EQ(g.d.record.Hhindo[q], 50);
    // The history entry is the frequency in three digits followed by the ticks left in two: 050
    // and 11.
    EXPECT_EQ(g.d.record.Hrireki[q], QStringLiteral("05011"));
    EXPECT_EQ(g.state().Toi, 2);
}

// A pass only cuts the time to one tick and marks the line; the commit is left to the tick that
// follows and has the values of a time-out.
TEST(GameEngine, PassEndsTheLineWithoutAWrongMarkAndCommitsNoTimeLeft) {
    GameFixture g(8);
    g.startGame();
    const int q = g.asked();
    g.ticks(10);
    g.engine->start();
    EXPECT_EQ(g.state().Zanbyo, 1);
    EXPECT_TRUE(g.line().endsWith(QStringLiteral("※")));
    // Nothing is committed yet, so the question does not count as asked until the tick below.
    EXPECT_EQ(g.d.record.Hkaisu[q], 0);
    // Reset here so that the three beeps counted below belong to the time-out tick alone.
    g.dialogs.beeps = 0;
    g.engine->tick();
    EXPECT_EQ(g.state().Kekka[1], QStringLiteral("  第 1問目(※)"));
    EXPECT_EQ(g.d.record.Hhindo[q], 200);
    EXPECT_EQ(g.d.record.Hrireki[q], QStringLiteral("20000"));
    EXPECT_EQ(g.d.record.Hbyo[q], 0);
    EXPECT_EQ(g.view().Command17Caption, QStringLiteral("確認ＧＯ"));
    EXPECT_FALSE(g.view().timerRunning);
    EXPECT_TRUE(g.view().Lab16Visible);
    EXPECT_EQ(g.dialogs.beeps, 3);
    EXPECT_TRUE(g.engine->takeFlashRequest());
    // Taking the request clears it, so one time-out flashes once.
    EXPECT_FALSE(g.engine->takeFlashRequest());
    // Only the right answer stays clickable; 確認ＧＯ goes on with the next question.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(g.view().Command1[k].enabled, k == g.state().Seikai) << k;
    g.engine->start();
    EXPECT_EQ(g.state().Toi, 2);
    EXPECT_EQ(g.engine->phase(), GamePhase::Asking);
}

// The time-out has already committed the question, so the late right click only adds its mark to
// the line and moves on: the count stays 1 and the sum stays 200 - 100 = 100.
TEST(GameEngine, ClickOnTheRightAnswerAfterATimeOutGoesOnWithoutASecondCommit) {
    GameFixture g(8);
    g.startGame();
    const int q = g.asked();
    g.ticks(60);
    g.clickRight();
    EXPECT_EQ(g.state().Kekka[1], QStringLiteral("  第 1問目(Ｘ)◎ 頻度=  200／残秒=  0)  第 2問目("));
    EXPECT_EQ(g.d.record.Hkaisu[q], 1);
    EXPECT_EQ(g.state().Ruikei, 100);
    EXPECT_EQ(g.state().Toi, 2);
}

// The parameter is the text given to all eight answers.
class EqualAnswers : public testing::TestWithParam<QString> {};

// With every caption the same, a player cannot tell the buttons apart, so a press on any of them
// has to count as right.
TEST_P(EqualAnswers, AnyButtonShowingTheRightAnswerIsRight) {
    GameFixture g(8);
    for (int i = 1; i <= 8; ++i)
        g.d.set.Kaito[i] = GetParam();
    g.startGame();
    // An empty answer is shown as a fixed text, so its button is never blank.
    const QString shown = GetParam().isEmpty() ? QStringLiteral("正解無し！！") : GetParam();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(g.view().Command1[k].caption, shown) << k;
    // clickWrong avoids button Seikai, so this press lands on another button with the same text,
    // and it must still earn the ◎ mark.
    g.clickWrong();
    EXPECT_TRUE(g.state().Kekka[1].contains(QStringLiteral("◎")));
    EXPECT_EQ(g.state().Toi, 2);
}

INSTANTIATE_TEST_SUITE_P(GameEngine, EqualAnswers, testing::Values(QStringLiteral("同じ"), QString()));

// After the last question there is nothing to go on to, so its time-out skips the confirmation
// phase and ends, counts and saves the game in the same tick.
TEST(GameEngine, EighthQuestionTimedOutEndsTheGameAtOnce) {
    GameFixture g(8);
    g.startGame();
    for (int i = 0; i < 7; ++i)
        g.clickRight();
    // Guards the setup: seven right answers must have led to the eighth question, or the ticks
    // below would time out an earlier one.
    ASSERT_EQ(g.state().Toi + g.state().Sumi, 8);
    g.ticks(60);
    EXPECT_EQ(g.engine->phase(), GamePhase::Ended);
    EXPECT_EQ(g.view().Command17Caption, QStringLiteral("終了"));
    EXPECT_FALSE(g.view().Command17Enabled);
    EXPECT_FALSE(g.view().Command16Enabled);
    EXPECT_EQ(g.view().Label1, QStringLiteral("ＯＫ"));
    EXPECT_EQ(g.view().Label2, QStringLiteral("0"));
    EXPECT_TRUE(g.view().Text2Visible);
    EXPECT_EQ(g.view().Text2, QStringLiteral("終了です！メンバー名を確認してＯＫを"));
    EXPECT_EQ(g.d.record.Kaisu, 1);
    // The date comes from the fixture's fixed clock, cut to the minute.
    EXPECT_EQ(g.d.record.RirekiBi[1], QStringLiteral("24/03/05.14:07"));
    EXPECT_EQ(g.d.record.RirekiHou[1], QStringLiteral("広域"));
    EXPECT_TRUE(g.personalFileWritten());
    // The right answer is still shown, but a finished game takes no more clicks.
    const QString lastLine = g.state().Kekka[4];
    g.clickRight();
    EXPECT_EQ(g.state().Kekka[4], lastLine);
}

// Too few questions for the grid: the preparation says why and leaves the window as it was.
TEST(GameEngine, SetSmallerThanTheGridIsNotPrepared) {
    // The grid has 8 buttons, so 7 is the largest count still refused; 0 covers an empty set.
    for (int questions : {0, 1, 5, 7}) {
        // A random of 0 would put the block at offset 0 even on a set too small for it.
        GameFixture g(questions, 100, 2, [] { return 0.0; });
        g.startGame();
        EXPECT_EQ(
            g.dialogs.messages,
            QStringList{QStringLiteral("問題数が少なすぎます（%1問）。選択肢が8個のこの問題集は、8問以上ない"
                                       "と出題できません。")
                            .arg(questions)});
        // startGame also calls start after the refused preparation, so this shows that start does
        // nothing while the phase is Loaded.
        EXPECT_EQ(g.engine->phase(), GamePhase::Loaded);
        EXPECT_EQ(g.view().Text1, QStringLiteral("［出題準備］を押してから［スタート］して下さい"));
        EXPECT_FALSE(g.view().timerRunning);
        EXPECT_FALSE(g.view().Command17Enabled);
        EXPECT_TRUE(g.view().Command16Enabled);
        // Clicks, ticks and a new placing of the answers must all leave the record alone while no
        // game is prepared.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_FALSE(g.view().Command1[k].enabled) << k;
            g.engine->clickAnswer(k);
        }
        g.ticks(3);
        g.engine->placeAnswersAgain();
        for (int i = 1; i <= questions; ++i)
            EXPECT_EQ(g.d.record.Hkaisu[i], 0);
        EXPECT_FALSE(g.personalFileWritten());
    }
}

// Setting 0 bans a question from being asked. Twelve questions are enough for the grid, so the
// refusal comes from the settings and not from the size; no game is counted and nothing is saved.
TEST(GameEngine, SetWithNoAskableQuestionEndsCleanly) {
    GameFixture g(12, 100, 0);
    g.startGame();
    EXPECT_EQ(g.dialogs.messages,
              QStringList{QStringLiteral(
                  "出題できる問題がありません。攻略法または各問の出題設定を確認して下さい。")});
    EXPECT_EQ(g.engine->phase(), GamePhase::Ended);
    EXPECT_FALSE(g.view().timerRunning);
    EXPECT_EQ(g.d.record.Kaisu, 0);
    EXPECT_EQ(g.state().Kekka[1], QString());
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(g.view().Command1[k].enabled) << k;
    EXPECT_FALSE(g.personalFileWritten());
}

// Minimising uses up the time but commits nothing itself; the next tick does that as an ordinary
// time-out, with the (Ｘ) mark and not the ※ of a pass.
TEST(GameEngine, MinimisingTimesTheQuestionOutAtTheNextTick) {
    GameFixture g(8);
    g.startGame();
    const int q = g.asked();
    g.ticks(5);
    g.engine->minimise();
    EXPECT_EQ(g.engine->takeWindowCaption(), QStringLiteral(" 8択一問題"));
    // The caption is handed over once; a second call finds nothing new.
    EXPECT_EQ(g.engine->takeWindowCaption(), std::nullopt);
    g.engine->start(); // the time has run out: no pass, no skipping the commit
    EXPECT_EQ(g.state().Toi, 1);
    g.engine->tick();
    EXPECT_EQ(g.engine->phase(), GamePhase::AwaitingConfirmation);
    EXPECT_EQ(g.d.record.Hhindo[q], 200);
    EXPECT_EQ(g.state().Kekka[1], QStringLiteral("  第 1問目(Ｘ)"));
    EXPECT_EQ(g.view().Label1, QStringLiteral("0"));
}

// One tick of 60 takes the frequency from 100 to 3, and the meters show that change for the
// question and for the whole game.
TEST(GameEngine, MetersAfterTheFirstTick) {
    GameFixture g(8);
    g.startGame();
    EXPECT_EQ(g.view().meters.Label4Caption, QStringLiteral("このｹﾞｰﾑ最高　- 100 "));
    EXPECT_EQ(g.view().meters.Label3Caption, QStringLiteral(" + 100　このｹﾞｰﾑ最低"));
    g.engine->tick();
    EXPECT_EQ(g.view().Label1, QStringLiteral("29.5"));
    EXPECT_EQ(g.view().Label1BackColor, 0xFFFF44u);
    EXPECT_EQ(g.view().Lab15, QStringLiteral(" "));
    // Start, change and result: 100 - 97 = 3 for the question, and for the game 8 × 100 = 800,
    // less 97, is 703.
    EXPECT_EQ(g.view().Lab12, (std::array<QString, 3>{"100", "-97", "3"}));
    EXPECT_EQ(g.view().Lab13, (std::array<QString, 3>{"800", "-97", "703"}));
    // F = 100 spans 1..200: 36.6 twips a unit, zero point 100 units in; the game pair likewise.
    const auto& m = g.view().meters;
    // The left bar ends at the zero point: 1080 + 3660 = 4740, where the right bar begins.
    EXPECT_EQ(m.Label3[0].left, 1080);
    EXPECT_EQ(m.Label3[0].width, 3660);
    EXPECT_EQ(m.Label4[0].left, 4740);
    EXPECT_EQ(m.Label4[0].width, 3660);
    EXPECT_EQ(m.Label4cLeft, 4640);
    EXPECT_EQ(m.Label4[1].left, 4740);
    // 97 units × 36.6 = 3550.2, drawn as 3550 from the zero point; the bar for the opposite
    // direction shrinks to a width of 1.
    EXPECT_EQ(m.Label4[1].width, 3550);
    EXPECT_EQ(m.Label3[1].width, 1);
    EXPECT_EQ(m.Label4[2].left, 4740);
    EXPECT_EQ(m.Label4[2].width, 3550);
    EXPECT_EQ(m.Label3[2].width, 1);
}

TEST(GameEngine, RemainingTimeColours) {
    GameFixture g(8);
    g.startGame();
    // The ticks add up, leaving 51, 50, 31, 30, 11 and 10, so each pair of steps stands on either
    // side of a colour change: at 50, 30 and 10 ticks left.
    const std::pair<int, quint32> steps[] = {{9, 0xFFFF44}, {1, 0x44FF44},  {19, 0x44FF44},
                                             {1, 0x44FFFF}, {19, 0x44FFFF}, {1, 0x0101FF}};
    for (const auto& [ticks, colour] : steps) {
        g.ticks(ticks);
        EXPECT_EQ(g.view().Label1BackColor, colour) << g.state().Zanbyo;
    }
}

// Questions are grouped by setting, each group with its count and mean frequency: setting 0 has
// 10, setting 1 has (20 + 25) / 2 = 22.5 and setting 2 has 300. Four questions are enough here
// because no game is prepared.
TEST(GameEngine, SettingsLineShowsTheTally) {
    GameFixture g(4);
    const qint16 settings[] = {0, 1, 1, 2};
    const qint16 frequencies[] = {10, 20, 25, 300};
    for (int i = 1; i <= 4; ++i) {
        g.d.record.Hsettei[i] = settings[i - 1];
        g.d.record.Hhindo[i] = frequencies[i - 1];
    }
    g.engine->showSettingsLine();
    EXPECT_EQ(
        g.engine->takeWindowCaption(),
        QStringLiteral("　現在の設定　 攻略法= 広域  ・・・　 禁止= 1 問( 10 )  　　 自動= 2 問( 22.5 ) "
                       "　  　最高= 1 問( 300 )"));
    EXPECT_EQ(g.view().Text1, QStringLiteral("ゲーム挑戦は［出題準備］後［スタート］"));
}

TEST(GameEngine, WrongKindOfSetIsNotPrepared) {
    GameFixture g(8);
    // Changed after the engine was built, so the kind is checked at preparation.
    g.d.set.KindLetter = QStringLiteral("v");
    g.engine->prepare();
    EXPECT_EQ(g.dialogs.messages, QStringList{QStringLiteral("モードが違います")});
    EXPECT_FALSE(g.view().Command17Enabled);
    EXPECT_EQ(g.engine->phase(), GamePhase::Loaded);
}

TEST(GameEngine, FailedSaveIsShown) {
    GameFixture g(8);
    // The directory does not exist, so the personal file, named after the set, cannot be created
    // when the game ends. The game must still reach its end and report the failure just once.
    g.d.set.MonFile = g.dir.filePath(QStringLiteral("missing/drill.mon"));
    g.startGame();
    for (int i = 0; i < 8; ++i)
        g.clickRight();
    ASSERT_EQ(g.engine->phase(), GamePhase::Ended);
    ASSERT_EQ(g.dialogs.messages.size(), 1);
    EXPECT_TRUE(g.dialogs.messages[0].contains(QStringLiteral("drill.000")));
}

// The scripted reply matters only when there is unsaved file work, because otherwise no question
// is asked; questions is the number expected.
struct LeavingCase {
    bool unsavedFileWork;
    bool answer;
    bool ends;
    int questions;
};

void PrintTo(const LeavingCase& c, std::ostream* os) {
    if (c.unsavedFileWork)
        *os << "unsaved file work, answered " << (c.answer ? "yes" : "no");
    else
        *os << "no unsaved file work";
}

class EndProgram : public testing::TestWithParam<LeavingCase> {};

// Window positions, settings and personal file are saved whatever the reply; the reply decides
// only whether the program ends.
TEST_P(EndProgram, SavesAndAsksOnlyWithUnsavedFileWork) {
    const LeavingCase c = GetParam();
    GameFixture g(8);
    g.d.unsavedFileWork = c.unsavedFileWork;
    g.dialogs.answers = {c.answer};
    const screens::HomeScreenState home{
        {10, 20, 9600, 6675}, QStringLiteral("標準明朝"), QStringLiteral("山田")};
    // The first rectangle goes to the record as MadoA, while the home window's rectangle and
    // member name go to the settings.
    EXPECT_EQ(g.engine->endProgram({{60, 3504, 9528, 6492}, {5, 6, 7, 8}}, home), c.ends);
    EXPECT_EQ(g.dialogs.questions.size(), c.questions);
    EXPECT_EQ(g.d.record.MadoA, (std::array<qint16, 4>{60, 3504, 9528, 6492}));
    EXPECT_EQ(g.d.settings.Ichi[0], (std::array<qint16, 4>{10, 20, 9600, 6675}));
    EXPECT_EQ(g.d.settings.LastMember, QStringLiteral("山田"));
    EXPECT_TRUE(QFile::exists(g.dir.filePath(QStringLiteral("norel.ini"))));
    EXPECT_TRUE(g.personalFileWritten());
}

INSTANTIATE_TEST_SUITE_P(GameEngine, EndProgram,
                         testing::Values(LeavingCase{false, false, true, 0}, LeavingCase{true, true, true, 1},
                                         LeavingCase{true, false, false, 1}));

// Leaving in the middle of a question cuts its time to one tick, as a pass does, and still saves
// the record with the window positions.
TEST(GameEngine, BackToFileSelectionSavesAndNamesTheHomeButton) {
    GameFixture g(8);
    g.startGame();
    const auto back = g.engine->backToFileSelection({{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_EQ(back.homeGameButtonCaption, QStringLiteral("新?Fa選択"));
    EXPECT_EQ(g.state().Zanbyo, 1);
    EXPECT_EQ(g.d.record.MadoC, (std::array<qint16, 4>{5, 6, 7, 8}));
    EXPECT_TRUE(g.personalFileWritten());
}

} // namespace
