/*
 * Checks the conversion between twips and pixels, at 15 twips a pixel, and colour numbers that
 * hold red in their lowest byte.
 */
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, ConvertsToNearestPixelWithHalvesToEven) {
    EXPECT_EQ(ui::twips(15), 1);
    EXPECT_EQ(ui::twips(22.5), 2); // 1.5 px
    EXPECT_EQ(ui::twips(37.5), 2); // 2.5 px
    EXPECT_EQ(ui::twips(-22.5), -2);
    EXPECT_DOUBLE_EQ(ui::toTwips(635), 9525);
}

TEST(Twips, RectOfTheTextGameWindow) {
    // The height is rounded by itself: 6492 / 15 = 432.8 gives 433, whereas rounding the bottom
    // edge, 666.4, would leave 666 - 234 = 432.
    EXPECT_EQ(ui::twipsRect(60, 3504, 9528, 6492), QRect(4, 234, 635, 433));
    EXPECT_EQ(ui::twipsSize(3015, 495), QSize(201, 33));
}

TEST(VbColor, ReadsBlueGreenRed) {
    EXPECT_EQ(ui::vbColor(0xFFFF00), QColor(0, 255, 255)); // cyan
    EXPECT_EQ(ui::vbColor(0x0080FF), QColor(255, 128, 0)); // orange
    EXPECT_EQ(ui::vbColor(0x000040), QColor(0x40, 0, 0));  // dark red
    EXPECT_EQ(ui::vbColor(0x400000), QColor(0, 0, 0x40));  // dark blue
}

} // namespace
