#include "TextGameTestSupport.h"

#include <QAction>

using text_game_testing::TextGameUnderTest;

namespace {

// The menu's sound entry names what it will do and switches the beeps through the dialogs,
// which keep the choice in the user's preferences, never in norel.ini.
TEST(TextGameSound, TheMenuEntrySwitchesTheBeeps) {
    TextGameUnderTest g;
    auto* mute = g.form->findChild<QAction*>(QStringLiteral("mute"));
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->text(), QStringLiteral("音を消す"));
    mute->trigger();
    EXPECT_TRUE(g.dialogs.muted);
    EXPECT_EQ(mute->text(), QStringLiteral("音を出す"));
    mute->trigger();
    EXPECT_FALSE(g.dialogs.muted);
    EXPECT_EQ(mute->text(), QStringLiteral("音を消す"));
    EXPECT_FALSE(QFile::exists(g.d.settings.AppDir + QStringLiteral("norel.ini")));

    g.dialogs.muted = true; // a window opened later shows the choice
    screens::TextGameWindow again(g.d, g.dialogs);
    EXPECT_EQ(again.findChild<QAction*>(QStringLiteral("mute"))->text(), QStringLiteral("音を出す"));
}

} // namespace
