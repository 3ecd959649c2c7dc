#include "Form1TestSupport.h"

#include <QElapsedTimer>

using form1_testing::Form1Game;

namespace {

// A right answer starts the next question while the timer still runs: the timer must start
// again, or the next question's first tick comes early. A reference timer started between the
// two questions must not be due after Timer1.
TEST(Form1Timers, EveryQuestionGetsItsWholeFirstTick) {
    Form1Game g;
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
