/*
 * Pins how figure file names are cut out of one packed list, and how area coordinates that carry
 * an extra digit in the thousands become positions and back.
 */
#include "core/FigureAreas.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(FigureAreas, FigureFileNamesComeFromTheBlankPaddedList) {
    core::QuestionSet set;
    set.GraphNum = 3;
    // Each name fills eight characters, so figure 2 starts at offset 8. Numbers count from 1, and
    // 0 or 4 gives an empty name.
    set.ZukeiList = QStringLiteral("shuki   zahyo12 map     ");
    struct Case {
        int f;
        const char* name;
    };
    for (const Case& c :
         {Case{1, "shuki.bmp"}, Case{2, "zahyo12.bmp"}, Case{3, "map.bmp"}, Case{0, ""}, Case{4, ""}})
        EXPECT_EQ(core::figureFileName(set, c.f), QString::fromLatin1(c.name)) << c.f;
    set.ZukeiList = QStringLiteral("shuki   "); // shorter than GraphNum says
    EXPECT_EQ(core::figureFileName(set, 2), QString());
}

TEST(FigureAreas, BoundsAndPositionsUseTheLowThreeDigits) {
    const std::vector<core::FigureArea> areas{{1100, 1200, 1300, 1400}, {5050, 3600, 1150, 1700}};
    const auto bounds = core::boundsOfAreas(areas);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->left, 50);
    EXPECT_EQ(bounds->top, 200);
    EXPECT_EQ(bounds->right, 300);
    EXPECT_EQ(bounds->bottom, 700);
    EXPECT_FALSE(core::boundsOfAreas({}));
    // 50 thousandths of 480 is 24. The way back gives 96 x 1000 / 480 = 200, plus 1000.
    EXPECT_EQ(core::positionOfThousandths(5050, 480), 24);
    EXPECT_EQ(core::encodeFigurePosition(96, 480), 1200);
    EXPECT_EQ(core::encodeFigurePosition(5, 0), 1000); // no figure: nothing to divide by
    EXPECT_EQ(areas[1].kind(), 5);
    EXPECT_EQ(areas[1].labelNumber(), 3);
}

} // namespace
