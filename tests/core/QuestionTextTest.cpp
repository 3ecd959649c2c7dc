#include "core/FigureAreas.h"
#include "core/QuestionSetFile.h"

#include <gtest/gtest.h>

TEST(QuestionText, SplitsTheFigureSuffix) {
    struct Case {
        QString text, zbun, zfile, zpcd;
        bool figure;
    };
    const std::vector<Case> cases = {
        {"abc<pic>zu01.bmp", "abc", "zu01.bmp", "", true},
        {"abc<pic>zu01.bmp<pcd>xyz", "abc", "zu01.bmp", "xyz", true},
        {"地図<pic>zu01.bmp<pcd>12", "地図", "zu01.bmp", "12", true},
        {"<pic>zu01.bmp", "<pic>zu01.bmp", "", "kept", false}, // a tag at position 1 is no figure
        {"plain", "plain", "", "kept", false},
        {"a<pcd>b<pic>f.bmp", "a<pcd>b", "f.bmp", "", true}, // "<pcd>" before the tag is text
    };
    for (const Case& c : cases) {
        core::QuestionSet set;
        // A marker: a text without a figure leaves Zpcd alone but empties Zfile, while a figure
        // without "<pcd>" empties Zpcd.
        set.Zpcd = "kept";
        QString shown;
        int hidden = 0;
        // With -1 one of the two hooks runs for each text: show with the file name, or hide once.
        core::FigureWindowHooks hooks{[&](const QString& f) { shown = f; }, [&] { ++hidden; }};
        core::SplitFigureSuffix(set, c.text, -1, hooks);
        EXPECT_EQ(set.Zbun, c.zbun) << c.text.toStdString();
        EXPECT_EQ(set.Zfile, c.zfile) << c.text.toStdString();
        EXPECT_EQ(set.Zpcd, c.zpcd) << c.text.toStdString();
        EXPECT_EQ(shown, c.figure ? c.zfile : QString()) << c.text.toStdString();
        EXPECT_EQ(hidden, c.figure ? 0 : 1) << c.text.toStdString();
    }

    // Without -1 the figure window is not asked to show.
    core::QuestionSet set;
    bool asked = false;
    core::SplitFigureSuffix(set, "abc<pic>zu01.bmp", 0, {[&](const QString&) { asked = true; }, {}});
    EXPECT_FALSE(asked);
    EXPECT_EQ(set.Zfile, "zu01.bmp");
}

TEST(QuestionText, JoinsTheFigureSuffix) {
    core::QuestionSet set;
    // This short name is not taken as a figure, so the text is stored bare.
    set.Zfile = "a.bm";
    core::JoinFigureSuffix(set, "text", 3);
    EXPECT_EQ(set.Mondai[3], "text");
    set.Zfile = "zu01.bmp";
    core::JoinFigureSuffix(set, "text", 3);
    EXPECT_EQ(set.Mondai[3], "text<pic>zu01.bmp");
    set.Zpcd = "xyz";
    core::JoinFigureSuffix(set, "text", 301);
    EXPECT_EQ(set.Mondai[301], "text<pic>zu01.bmp<pcd>xyz");
}

TEST(QuestionText, ParsesAnswerAreas) {
    core::QuestionSet set;
    core::ParseAreaString(set, "");
    EXPECT_EQ(set.AreaMax, -1);

    core::ParseAreaString(set, "1100120014001500"
                               "0000000000000000");
    EXPECT_EQ(set.AreaMax, 0); // the group that stops the parse ends the list
    EXPECT_EQ(set.AreaX1[0], 1100);
    EXPECT_EQ(set.AreaY1[0], 1200);
    EXPECT_EQ(set.AreaX2[0], 1400);
    EXPECT_EQ(set.AreaY2[0], 1500);
    EXPECT_EQ(set.AreaX1[1], 0);

    set.AreaX1[1] = 77;
    core::ParseAreaString(set, "2100 200240025002");
    EXPECT_EQ(set.AreaMax, 0);
    EXPECT_EQ(set.AreaY1[0], 200); // blanks inside a number are ignored
    EXPECT_EQ(set.AreaX1[1], 77);  // later groups keep their values

    // A question whose first group is invalid has no areas, not those of the question before.
    core::ParseAreaString(set, "1100120013001400"
                               "1500150016001600");
    core::ParseAreaString(set, "0000000000000000"
                               "1100120013001400");
    EXPECT_EQ(set.AreaMax, -1);
    EXPECT_TRUE(core::parsedAreas(set).empty());

    // More groups than the 33 slots: the parse stops at the last slot.
    QString many;
    for (int k = 0; k < 40; ++k)
        many += "1" + QString::number(k % 10) +
                "00"
                "1100"
                "1200"
                "1300";
    core::ParseAreaString(set, many);
    EXPECT_EQ(set.AreaMax, 32);
    EXPECT_EQ(set.AreaX1[32], 1200);
    EXPECT_EQ(set.AreaY2[32], 1300);
}
