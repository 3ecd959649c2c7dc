// The figure list of a graphic set and the image of a text question, as the two editors change them.
#include "screens/editor/editing/DeclaredFigures.h"
#include "screens/editor/editing/ImageChoice.h"

#include "core/QuestionSetFile.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using screens::DeclaredFigures;
using screens::ImageChoice;

namespace {

// Three figures and six questions: two on each figure.
core::QuestionSet threeFigures() {
    core::QuestionSet set;
    set.GraphNum = 3;
    set.ZukeiList = "zu1     zu2     zu3     ";
    set.Nmax = 6;
    const qint16 mochibyo[] = {1012, 1015, 2012, 2000, 3012, 3030};
    for (int i = 1; i <= 6; ++i)
        set.Mochibyo[i] = mochibyo[i - 1];
    return set;
}

} // namespace

TEST(DeclaredFigures, CancellingFigureTwoOfThreeMovesTheQuestionsAfterIt) {
    core::QuestionSet set = threeFigures();
    DeclaredFigures figures(set);
    figures.split();
    EXPECT_EQ(figures.name(2), "zu2");
    EXPECT_EQ(figures.fileName(3), "zu3.bmp");
    EXPECT_EQ(figures.cancel(2), 1);
    EXPECT_EQ(set.GraphNum, 2);
    EXPECT_EQ(set.ZukeiList, "zu1     zu3     ");
    EXPECT_EQ(figures.name(2), "zu3");
    // Figure 1 stays, figure 2 (also with 0 seconds) moves to 1, figure 3 follows its figure to 2.
    const qint16 expected[] = {1012, 1015, 1012, 1000, 2012, 2030};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(set.Mochibyo[i], expected[i - 1]) << i;

    EXPECT_EQ(figures.cancel(1), 0); // questions on figure 1 stay on it
    EXPECT_EQ(set.Mochibyo[1], 1012);
    EXPECT_EQ(set.Mochibyo[5], 1012);
    EXPECT_EQ(figures.cancel(5), 5); // no such figure: nothing changes
    EXPECT_EQ(set.GraphNum, 1);
}

TEST(DeclaredFigures, DeclaringAFile) {
    core::QuestionSet set = threeFigures();
    DeclaredFigures figures(set);
    figures.split();
    testing_support::ScriptedDialogs dialogs;
    EXPECT_EQ(figures.declare("zu2.bmp", dialogs), 2); // already declared: only shown
    EXPECT_EQ(set.GraphNum, 3);
    EXPECT_EQ(figures.declare("地図.bmp", dialogs), 4);
    EXPECT_EQ(set.ZukeiList, "zu1     zu2     zu3     地図    ");
    // Names that the set's 8-byte slot cannot hold: nine letters, or five full-width characters
    // (ten bytes, though only five characters).
    EXPECT_EQ(figures.declare("abcdefghi.bmp", dialogs), std::nullopt);
    EXPECT_EQ(figures.declare("日本の地図.bmp", dialogs), std::nullopt);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].contains("8文字"));
    EXPECT_EQ(set.GraphNum, 4);
    EXPECT_EQ(figures.next(3), 4);
    EXPECT_EQ(figures.next(4), 1);

    for (int k = 5; k <= 30; ++k)
        ASSERT_EQ(figures.declare(QStringLiteral("f%1.bmp").arg(k), dialogs), k);
    EXPECT_EQ(figures.declare("more.bmp", dialogs), std::nullopt);
    EXPECT_EQ(dialogs.messages.last(), "30個を越える図形ファイルは指定できません");
    EXPECT_EQ(set.GraphNum, 30);
    EXPECT_EQ(figures.declare("f12.bmp", dialogs), 12); // a declared one is still found
}

TEST(ImageChoice, LeavingTheImageEditor) {
    struct Case {
        const char* name;
        QString handedFile, handedAreas;
        QString chosen; // empty: 図形取り消し
        bool drawsMask;
        bool interrupt;
        QString question; // as the text editor joins the decision to its text
    };
    const QString drawn = "2100110012001200";
    const Case cases[] = {
        {"終了 with an image and no masks", "", "", "zu01.bmp", false, false, "問<pic>zu01.bmp"},
        {"終了 with masks", "zu01.bmp", "", "zu01.bmp", true, false, "問<pic>zu01.bmp<pcd>" + drawn},
        {"図形取り消し then 終了", "zu01.bmp", "1100110015001500", "", false, false, "問"},
        {"中断 after drawing", "zu01.bmp", "1100110015001500", "zu02.bmp", true, true,
         "問<pic>zu02.bmp<pcd>1100110015001500"},
        {"a name of four characters", "", "", "a.bm", true, false, "問"},
    };
    for (const Case& c : cases) {
        ImageChoice choice;
        choice.open(c.handedFile, c.handedAreas);
        EXPECT_EQ(choice.areaString(), c.handedAreas) << c.name;
        if (c.chosen.isEmpty()) {
            choice.cancelImage();
            EXPECT_EQ(choice.imageFile(), "") << c.name;
            EXPECT_EQ(choice.areaString(), "") << c.name;
        } else {
            choice.choose(c.chosen);
            if (c.drawsMask)
                choice.storeAreas(drawn);
        }
        const screens::FigureDecision decision = c.interrupt ? choice.interrupt() : choice.finish();
        core::QuestionSet set;
        set.Zfile = decision.file;
        set.Zpcd = decision.areas;
        core::JoinFigureSuffix(set, "問", 3);
        EXPECT_EQ(set.Mondai[3], c.question) << c.name;
    }
}
