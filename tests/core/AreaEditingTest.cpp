#include "core/AreaEditing.h"
#include "core/FigureList.h"
#include "core/QuestionSetFile.h"

#include <gtest/gtest.h>

namespace {

core::QuestionSet withAreas(const QString& areaString) {
    core::QuestionSet set;
    core::ParseAreaString(set, areaString);
    return set;
}

} // namespace

TEST(AreaEditing, NormalisesPositionsToThousandths) {
    struct Case {
        int position, scale;
        qint32 stored;
    };
    const Case cases[] = {
        {0, 400, 1000},   {300, 400, 1750}, {100, 400, 1250},
        {399, 400, 1997}, {1, 3, 1333}, // Int, not nearest
        {400, 400, 1999},               // the far edge is held at 1999
        {520, 400, 1999},               // a drag that ends past the picture
        {-30, 400, 1000},               // or before it
        {10, 0, 1000},                  // no picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::NormaliseAreaCoordinate(c.position, c.scale), c.stored)
            << c.position << " of " << c.scale;
}

TEST(AreaEditing, BuildsTheStringAndTheCaptionOfAnArea) {
    core::QuestionSet set;
    EXPECT_EQ(core::AreaString(set), "");
    ASSERT_TRUE(core::AppendArea(set, 1750, 1500));
    core::FinishArea(set, 0, 1250, 1100); // dragged up and to the left: the corners swap
    EXPECT_EQ(core::AreaString(set), "1250110017501500");
    EXPECT_EQ(core::AreaCaption(set, 0), "Box 1=1250110017501500");

    ASSERT_TRUE(core::AppendArea(set, 1000, 1000));
    core::FinishArea(set, 1, 1100, 1100);
    core::MarkAsMask(set, 1, 4, 1); // kind 4 at the corner
    EXPECT_EQ(core::AreaString(set), "1250110017501500"
                                     "4000100011001100");
    EXPECT_EQ(core::AreaCaption(set, 1), "Box 2=4000100011001100");

    // The slots hold 33 areas; the editor refuses a 31st area later, at the release.
    core::QuestionSet full;
    for (int k = 0; k < core::kAreaSlots; ++k)
        ASSERT_TRUE(core::AppendArea(full, 1000, 1000));
    EXPECT_FALSE(core::AppendArea(full, 1000, 1000));
    EXPECT_EQ(full.AreaMax, core::kAreaSlots - 1);
}

TEST(AreaEditing, AnEraseClickRemovesTheAnswerAreasUnderItAndNoMask) {
    core::QuestionSet set = withAreas("1100110015001500"   // answer area holding the point
                                      "1300130018001800"   // overlapping it, holding the point too
                                      "3350135019001900"   // mask 1 of kind 3 over the point
                                      "1600100019001200"); // elsewhere
    EXPECT_EQ(core::EraseAreasAt(set, 1400, 1400), 2);
    EXPECT_EQ(core::AreaString(set), "3350135019001900"
                                     "1600100019001200");
    EXPECT_EQ(core::EraseAreasAt(set, 1100, 1100), 0);

    core::QuestionSet last = withAreas("1100110015001500");
    EXPECT_EQ(core::EraseAreasAt(last, 1500, 1500), 1); // the edges belong to the area
    EXPECT_EQ(core::AreaString(last), "");
}

TEST(AreaEditing, RemovingAMaskNumbersTheMasksAboveItDown) {
    core::QuestionSet set = withAreas("2100110012001200"   // mask 1
                                      "1300130014001400"   // answer area
                                      "3500200016001100"   // mask 2 at the top edge (thousandths 000)
                                      "4700370018001800"); // mask 3
    ASSERT_TRUE(core::RemoveMask(set, 1));
    EXPECT_EQ(core::AreaString(set), "1300130014001400"
                                     "3500100016001100"
                                     "4700270018001800");
    EXPECT_FALSE(core::RemoveMask(set, 3)); // none has the number any more
    ASSERT_TRUE(core::RemoveMask(set, 2));
    EXPECT_EQ(core::AreaString(set), "1300130014001400"
                                     "3500100016001100");
}

TEST(FigureList, PacksAndUnpacksTheDeclaredNames) {
    EXPECT_EQ(core::PackFigureList({"map", "地図", "abcdefgh"}), "map     地図    abcdefgh");
    EXPECT_EQ(core::FigureListSlot("地図地図地"), "地図地図"); // cut to 8 half-width units
    EXPECT_EQ(core::FigureListSlot("a地図地図"), "a地図地 ");  // a character crossing the end is left out
    EXPECT_EQ(core::UnpackFigureList("map     地図    abcdefgh", 3),
              QStringList({"map", "地図", "abcdefgh"}));
    EXPECT_EQ(core::UnpackFigureList("map     ", 2), QStringList({"map", ""}));
}

TEST(FigureList, SecondsCarryTheFigureNumber) {
    struct Case {
        int figure;
        double seconds;
        qint16 mochibyo;
    };
    const Case cases[] = {{3, 15, 3015},   {3, 12, 3012},   {2, 12, 2012},
                          {1, 0, 1000},    {2, 12.5, 2012}, // nearest, a half to even
                          {2, 1500, 2999}, // more seconds would move the question to figure 3
                          {2, -4, 2000},   {31, 12, 30012}};
    for (const Case& c : cases)
        EXPECT_EQ(core::FigureSeconds(c.figure, c.seconds), c.mochibyo) << c.figure << " " << c.seconds;
    EXPECT_EQ(core::FigureOfSeconds(3015), 3);
    EXPECT_EQ(core::SecondsPart(3015), 15);
}
