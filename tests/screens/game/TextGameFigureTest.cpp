#include "TextGameTestSupport.h"

#include "screens/shared/ImageViewWindow.h"
#include "support/CurrentDirectory.h"

#include "ui/FigureView.h"
#include "ui/Twips.h"

#include <QImage>
#include <QPlainTextEdit>

using text_game_testing::TextGameUnderTest;

namespace {

// A text question with a figure shows the image view beside the game; the next question without
// one hides it again.
TEST(TextGameFigure, QuestionWithAFigureShowsTheImageView) {
    text_game_testing::Questions questions = text_game_testing::colourQuestions();
    questions[3].first += QStringLiteral("<pic>yuki.bmp<pcd>2100110012001200");
    TextGameUnderTest g(questions);
    testing_support::CurrentDirectory inSetDirectory(g.dir.path());
    QImage figure(200, 100, QImage::Format_RGB32);
    figure.fill(Qt::white);
    ASSERT_TRUE(figure.save(g.dir.filePath("yuki.bmp"), "BMP"));
    screens::ImageViewWindow view(g.d, g.dialogs);
    g.form->engine().setFigureWindowHooks(view.hooks());
    g.form->setFigureWindow(&view);

    g.startGame();
    int withFigure = 0;
    int without = 0;
    for (int question = 1; question <= 8; ++question) {
        const bool hasFigure =
            g.d.set.Mondai[g.form->engine().state().Toimon[g.form->engine().state().Toi]].contains(
                QStringLiteral("<pic>"));
        EXPECT_EQ(view.isVisible(), hasFigure) << question;
        (hasFigure ? withFigure : without) += 1;
        if (hasFigure) {
            EXPECT_EQ(g.child<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("雪の色は？"));
            EXPECT_TRUE(view.figure().marker(0)->isVisible());
        }
        g.clickRight();
    }
    EXPECT_EQ(withFigure, 1);
    EXPECT_EQ(without, 7);
    EXPECT_TRUE(g.dialogs.messages.isEmpty());

    // Its placement goes with the record.
    view.move(ui::twipsPoint(300, 450));
    QTest::mouseClick(g.label("Label1"), Qt::LeftButton);
    EXPECT_EQ(g.recordOnDisk().MadoC[0], 300);
}

} // namespace
