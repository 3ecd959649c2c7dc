#include "TextGameTestSupport.h"

#include <QApplication>
#include <QLineEdit>

using text_game_testing::TextGameUnderTest;

namespace {

const QString kMemberNameCaption =
    QStringLiteral("頻調プレーヤーでは、メンバー制のためここを書き換えても無意味です｡");

// The end of a game disables Command17 and shows the two boxes; ＯＫ hides them again. Focus must
// not be handed on to the member-name box, whose help text would then take the caption.
TEST(TextGameFocus, TheEndOfAGameLeavesTheMemberNameBoxAlone) {
    TextGameUnderTest g;
    g.form->show();
    g.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.form.get()));
    auto* Text3 = g.child<QLineEdit>(QStringLiteral("Text3"));
    g.startGame();
    for (int i = 1; i <= 7; ++i)
        g.clickRight();
    // The last question is passed: Command17 has the focus when the game ends and disables it.
    g.click(QStringLiteral("Command17"));
    ASSERT_TRUE(g.child(QStringLiteral("Command17"))->hasFocus());
    g.ticks(1);
    ASSERT_EQ(g.form->engine().phase(), screens::GamePhase::Ended);
    EXPECT_FALSE(Text3->hasFocus());
    EXPECT_FALSE(g.child(QStringLiteral("Text2"))->hasFocus());
    g.click(QStringLiteral("Label1"));
    EXPECT_FALSE(Text3->hasFocus());
    EXPECT_NE(g.form->windowTitle(), kMemberNameCaption);

    // A click into the box is the member's own doing: then the help text shows.
    g.click(QStringLiteral("Command16"));
    Text3->show();
    QTest::mouseClick(Text3, Qt::LeftButton);
    EXPECT_TRUE(Text3->hasFocus());
    EXPECT_EQ(g.form->windowTitle(), kMemberNameCaption);
}

} // namespace
