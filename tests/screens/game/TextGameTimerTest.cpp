#include "TextGameTestSupport.h"

#include <QElapsedTimer>

using text_game_testing::TextGameUnderTest;

namespace {

// The window's timers as it makes them: the 500 ms game tick and the time-out flash of 300 ms.
TEST(TextGameTimers, TickEveryHalfSecondAndFlashOnce) {
    TextGameUnderTest g;
    screens::TextGameWindow fresh(g.d, g.dialogs);
    QStringList names;
    for (const QTimer* timer : fresh.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        names << timer->objectName();
    names.sort();
    EXPECT_EQ(names, (QStringList{"AnswerFlash", "Timer1"}));
    const auto* Timer1 = fresh.findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_EQ(Timer1->interval(), 500);
    EXPECT_FALSE(Timer1->isSingleShot());
    EXPECT_EQ(Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(Timer1->isActive());
    const auto* flash = fresh.findChild<QTimer*>(QStringLiteral("AnswerFlash"));
    EXPECT_EQ(flash->interval(), 300);
    EXPECT_TRUE(flash->isSingleShot());
    EXPECT_FALSE(flash->isActive());
}

// Timer1 runs while a question is asked and not while the game waits for the member.
TEST(TextGameTimers, Timer1RunsOnlyWhileAQuestionIsAsked) {
    TextGameUnderTest g;
    QTimer* Timer1 = g.timer("Timer1");
    g.click(QStringLiteral("Command16"));
    EXPECT_FALSE(Timer1->isActive());
    g.click(QStringLiteral("Command17"));
    EXPECT_TRUE(Timer1->isActive());
    g.ticks(60);
    EXPECT_EQ(g.form->engine().phase(), screens::GamePhase::AwaitingConfirmation);
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_TRUE(g.timer("AnswerFlash")->isActive());
    g.click(QStringLiteral("Command17"));
    EXPECT_TRUE(Timer1->isActive());
    for (int i = 2; i <= 8; ++i)
        g.clickRight();
    EXPECT_EQ(g.form->engine().phase(), screens::GamePhase::Ended);
    EXPECT_FALSE(Timer1->isActive());
}

// A right answer starts the next question while the timer still runs: the timer must start
// again, or the next question's first tick comes early. A reference timer started between the
// two questions must not be due after Timer1.
TEST(TextGameTimers, EveryQuestionGetsItsWholeFirstTick) {
    TextGameUnderTest g;
    QTimer* Timer1 = g.timer("Timer1");
    g.startGame();
    // The clock must move between the start of the first question and the reference.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10) {
    }
    QTimer reference;
    reference.setTimerType(Qt::PreciseTimer);
    reference.start(Timer1->interval());
    g.clickRight();
    ASSERT_EQ(g.form->engine().state().Toi, 2);
    ASSERT_TRUE(Timer1->isActive());
    const int timer1Left = Timer1->remainingTime();
    EXPECT_GE(timer1Left, reference.remainingTime());
}

} // namespace
