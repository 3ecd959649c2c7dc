#include "TextGameTestSupport.h"

#include <QWindow>

using screens::GamePhase;
using text_game_testing::TextGameUnderTest;

namespace {

// A double click as the window system delivers it: press, release, then a second press that
// reaches the widget as a double click, and a release.
void doubleClick(const TextGameUnderTest& g, QWidget* control) {
    QWindow* window = g.form->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, control->mapTo(g.form.get(), control->rect().center()));
}

// The second click of a double click never acts on a question its first click brought up.
TEST(TextGameDoubleClick, ActsOnceOnTheQuestionItWasMadeOn) {
    TextGameUnderTest g;
    g.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.form.get()));
    const screens::GameState& s = g.form->engine().state();
    g.click(QStringLiteral("Command16"));
    doubleClick(g, g.child(QStringLiteral("Command17")));
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Asking);
    EXPECT_EQ(s.Toi + s.Sumi, 1);
    EXPECT_EQ(s.Zanbyo, 60); // not passed
    EXPECT_FALSE(s.Kekka[s.Kekkagyo].contains(u'※'));

    g.ticks(3);
    doubleClick(g, g.button(s.Seikai));
    EXPECT_EQ(s.Toi + s.Sumi, 2);
    EXPECT_EQ(s.Ayamari, 0); // the second click was not judged on question 2
    EXPECT_EQ(s.Zanbyo, 60);
    EXPECT_EQ(s.Kekka[1], QStringLiteral("  第 1問目(◎ 頻度=  10／残秒=  28.5)  第 2問目("));

    // A double click on パス passes once; one on 確認ＧＯ goes on to the next question only.
    doubleClick(g, g.child(QStringLiteral("Command17")));
    EXPECT_EQ(s.Kekka[1].count(u'※'), 1);
    g.ticks(1);
    ASSERT_EQ(g.form->engine().phase(), GamePhase::AwaitingConfirmation);
    doubleClick(g, g.child(QStringLiteral("Command17")));
    EXPECT_EQ(s.Toi + s.Sumi, 3);
    EXPECT_EQ(s.Zanbyo, 60);
    EXPECT_FALSE(s.Kekka[2].contains(u'※'));

    // Without a new question, a double click on a wrong answer is one wrong click: the button
    // is disabled by the first.
    const int wrong = s.Seikai == 1 ? 2 : 1;
    doubleClick(g, g.button(wrong));
    EXPECT_EQ(s.Ayamari, 1);
}

} // namespace
