#include "TextGameTestSupport.h"

#include "ui/AnswerFitting.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>

using screens::GamePhase;
using text_game_testing::Questions;
using text_game_testing::TextGameUnderTest;

namespace {

QColor backColour(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// With the random source at 0 the order is 8, 1, 2, ..., 7 and button k shows the answer of
// question k - 2 (button 1 question 7, button 2 question 8); the right answer of the n-th question
// is on button n + 1, of the 8th on button 1.
TEST(TextGameWindow, PlaysAWholeGameThroughTheWindow) {
    TextGameUnderTest g;
    g.form->show();
    auto* Text1 = g.child<QPlainTextEdit>(QStringLiteral("Text1"));
    g.startGame();
    ASSERT_EQ(g.form->engine().phase(), GamePhase::Asking);
    EXPECT_EQ(Text1->toPlainText(), QStringLiteral("柿の色は？"));
    EXPECT_EQ(g.button(1)->text(), QStringLiteral("橙"));
    EXPECT_EQ(g.button(2)->text(), QStringLiteral("橙"));
    EXPECT_EQ(g.button(3)->text(), QStringLiteral("赤"));
    EXPECT_EQ(g.child(QStringLiteral("Command17"))->property("text").toString(), QStringLiteral("パス"));
    EXPECT_TRUE(g.timer("Timer1")->isActive());
    EXPECT_FALSE(g.child(QStringLiteral("Command16"))->isEnabled());

    {
        SCOPED_TRACE("question 1: three ticks, a wrong click, then the other button showing the right text");
        g.ticks(3);
        EXPECT_EQ(g.text("Label1"), QStringLiteral("28.5"));
        EXPECT_EQ(backColour(g.label("Label1")), ui::vbColor(0xFFFF44));
        EXPECT_EQ(g.text("Lab12_2"), QStringLiteral("10"));
        EXPECT_EQ(g.text("Lab13_1"), QStringLiteral("-90"));
        // F = 100: each pair spans 7320 twips, the scale halves at 1080 + 3660; the change of -90
        // is a blue bar of 90 x 36.6 twips to the right of each zero point.
        for (const char* name : {"Label4_1", "Label4_2"}) {
            const QLabel* bar = g.label(QString::fromLatin1(name));
            EXPECT_EQ(bar->x(), ui::twips(4740)) << name;
            EXPECT_EQ(bar->width(), ui::twips(3294)) << name;
            EXPECT_EQ(backColour(bar), ui::vbColor(0xFF0000)) << name;
        }
        EXPECT_EQ(g.label(QStringLiteral("Label3_0"))->width(), ui::twips(3660));
        EXPECT_EQ(backColour(g.label(QStringLiteral("Label3_0"))), ui::vbColor(0xFFFF00));
        EXPECT_EQ(g.text("Label3_0"), QStringLiteral(" + 100　このｹﾞｰﾑ最低"));
        EXPECT_EQ(g.label(QStringLiteral("Label4c"))->x(), ui::twips(4640));

        g.clickAnswer(3);
        EXPECT_FALSE(g.button(3)->isEnabled());
        EXPECT_EQ(backColour(g.child(QStringLiteral("Frame1"))), ui::vbColor(0x0040C0));
        EXPECT_EQ(g.text("Label8"), QStringLiteral("  第 1問目(x"));
        g.clickAnswer(1); // shows 橙 like the right button 2
        EXPECT_EQ(g.text("Label8"), QStringLiteral("  第 1問目(x○ 頻度=  10／残秒=  14)"));
        EXPECT_EQ(Text1->toPlainText(), QStringLiteral("りんごの色は？"));
        EXPECT_EQ(g.text("Label2"), QStringLiteral("7"));
    }
    {
        SCOPED_TRACE("question 2: right after ten ticks");
        g.ticks(10);
        g.clickAnswer(3);
        EXPECT_TRUE(g.text("Label8").endsWith(QStringLiteral("第 2問目(◎ 頻度=  33／残秒=  25)")));
    }
    {
        SCOPED_TRACE("question 3: a pass, timed out at the next tick, the right answer flashed, 確認ＧＯ");
        g.ticks(2);
        g.click(QStringLiteral("Command17"));
        g.ticks(1);
        EXPECT_EQ(g.form->engine().phase(), GamePhase::AwaitingConfirmation);
        EXPECT_EQ(g.text("Label8"), QStringLiteral("  第 3問目(※)"));
        EXPECT_EQ(g.child(QStringLiteral("Command17"))->property("text").toString(),
                  QStringLiteral("確認ＧＯ"));
        EXPECT_FALSE(g.label(QStringLiteral("Lab16"))->isHidden());
        EXPECT_FALSE(g.timer("Timer1")->isActive());
        EXPECT_TRUE(g.button(4)->isHidden()); // the flash
        EXPECT_TRUE(g.timer("AnswerFlash")->isActive());
        g.form->endAnswerFlash();
        EXPECT_FALSE(g.button(4)->isHidden());
        EXPECT_TRUE(g.button(4)->isEnabled());
        EXPECT_FALSE(g.button(5)->isEnabled());
        g.click(QStringLiteral("Command17"));
        EXPECT_EQ(Text1->toPlainText(), QStringLiteral("葉の色は？"));
    }
    {
        SCOPED_TRACE("question 4: runs out of time; a click on the right answer goes on");
        g.ticks(60);
        EXPECT_EQ(backColour(g.label("Label1")), ui::vbColor(0x0101FF));
        EXPECT_TRUE(g.text("Label8").endsWith(QStringLiteral("第 4問目(Ｘ)")));
        g.form->endAnswerFlash();
        g.clickAnswer(5);
        EXPECT_TRUE(
            g.form->engine().state().Kekka[2].endsWith(QStringLiteral("(Ｘ)◎ 頻度=  200／残秒=  0)")));
    }
    {
        SCOPED_TRACE("questions 5 to 8 answered at once; the game ends");
        for (int n = 5; n <= 8; ++n)
            g.clickAnswer(n == 8 ? 1 : n + 1);
        EXPECT_EQ(g.form->engine().phase(), GamePhase::Ended);
        EXPECT_EQ(g.child(QStringLiteral("Command17"))->property("text").toString(), QStringLiteral("終了"));
        EXPECT_EQ(g.text("Label1"), QStringLiteral("ＯＫ"));
        EXPECT_EQ(g.child<QLineEdit>(QStringLiteral("Text2"))->text(),
                  QStringLiteral("終了です！メンバー名を確認してＯＫを"));
        EXPECT_FALSE(g.child(QStringLiteral("Text3"))->isHidden());
        EXPECT_EQ(g.child<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("誰でもＯＫ汎用"));
        EXPECT_FALSE(g.timer("Timer1")->isActive());
    }
    {
        SCOPED_TRACE("result lines: Label8 steps through lines 0..4 and wraps");
        const QString intro = QStringLiteral("問題の出題順も選択肢の表示もランダムで変動します｡");
        QStringList shown;
        for (int i = 0; i < 6; ++i) {
            g.click(QStringLiteral("Label8"));
            shown << g.text("Label8");
        }
        EXPECT_EQ(shown[0], g.form->engine().state().Kekka[1]);
        EXPECT_EQ(shown[3], g.form->engine().state().Kekka[4]);
        EXPECT_EQ(shown[4], intro);
        EXPECT_EQ(shown[5], shown[0]);
    }
    {
        SCOPED_TRACE("ＯＫ closes the game; the review shows the questions again");
        g.click(QStringLiteral("Label1"));
        EXPECT_FALSE(g.child(QStringLiteral("Frame4"))->isHidden());
        EXPECT_EQ(backColour(g.child(QStringLiteral("Frame1"))), ui::vbColor(0xC0C000));
        EXPECT_TRUE(g.child(QStringLiteral("Text3"))->isHidden());
        g.click(QStringLiteral("ComA1_4"));
        EXPECT_EQ(Text1->toPlainText(), QStringLiteral("葉の色は？"));
        EXPECT_EQ(g.button(4)->text(), QStringLiteral("緑"));
        EXPECT_EQ(g.button(1)->text(), QStringLiteral("橙"));
        EXPECT_TRUE(g.button(4)->isEnabled());
        EXPECT_FALSE(g.button(1)->isEnabled());
        EXPECT_EQ(g.text("Label1"), QStringLiteral("0"));
        EXPECT_EQ(g.text("Lab12_2"), QStringLiteral("200"));
    }

    const core::PersonalRecord disk = g.recordOnDisk();
    EXPECT_EQ(disk.Kaisu, 1);
    // Question 8: 10 after 1.5 s; 1: 33 after 5 s; 2 (passed) and 3 (timed out): 200; 4..7 at once: 1.
    const std::array<qint16, 9> expected{0, 33, 200, 200, 1, 1, 1, 1, 10};
    for (int q = 1; q <= 8; ++q) {
        EXPECT_EQ(disk.Hhindo[q], expected[q]) << q;
        EXPECT_EQ(disk.Hkaisu[q], 1) << q;
    }
    EXPECT_EQ(disk.Hgohin[1], 33 + 200 + 200 + 4 + 10);
    EXPECT_EQ(disk.RirekiBi[1], QStringLiteral("24/05/06.07:08"));
    EXPECT_EQ(disk.MadoA[2], g.form->placement().width);
}

// Four rows of two buttons in the 4329-twip frame of the design, before the window is shown.
TEST(TextGameWindow, LaysTheGridOutAtLoadAndFitsAnswersAfterAResize) {
    Questions longAnswers;
    for (int i = 1; i <= 8; ++i)
        longAnswers.push_back({QStringLiteral("問%1").arg(i), QStringLiteral("長い答えの%1番目です").arg(i)});
    TextGameUnderTest g(longAnswers);
    ASSERT_EQ(g.d.set.Tate, 4);
    ASSERT_EQ(g.d.set.Yoko, 2);
    QPushButton* first = g.button(1);
    EXPECT_EQ(first->height(), ui::twips(4329 / 4.0 * 0.9)); // 974 twips
    EXPECT_EQ(first->width(), ui::twips(9490 / 2.0 * 0.95));
    // The height rule gives 38.96 points; the design caption shows whole only at a smaller size.
    EXPECT_NEAR(ui::answerFontSize(QString(), first->width() * 15.0, 974), 38.96, 0.01);
    EXPECT_LT(first->font().pointSizeF(), 38.96);
    EXPECT_GT(first->font().pointSizeF(), 10);
    EXPECT_EQ(g.button(5)->x(), ui::twips(9490 / 2.0 + 120)); // numbered down the first column
    EXPECT_EQ(first->text(), QStringLiteral("1 Norrel Ver3.1"));
    EXPECT_TRUE(g.button(9)->isHidden());

    // Shown at its design size: Frame1 is 2940 twips lower than the window; captions stay.
    g.form->show();
    const double frameHeight = g.form->placement().height - 2940;
    EXPECT_NEAR(first->height(), ui::twips((frameHeight - 200) / 4 * 0.9), 1);
    EXPECT_EQ(first->text(), QStringLiteral("1 Norrel Ver3.1"));

    g.startGame();
    // 「長い答えの1番目です」 is 19 half-width units: width / 19 / 10.5, below the height rule.
    const double widthTwips = (g.form->placement().width - 270 - 200) / 2.0 * 0.95;
    const int k = g.form->engine().state().Seikai;
    EXPECT_NEAR(g.button(k)->font().pointSizeF(), widthTwips / 19 / 10.5, 0.2);
}

struct BreakCase {
    const char* name;
    const char* text;
    const char* caption;
    int beeps;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class TextGameQuestionBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(TextGameQuestionBreaks, WarnInTheCaption) {
    const BreakCase c = GetParam();
    TextGameUnderTest g;
    g.dialogs.beeps = 0;
    g.child<QPlainTextEdit>(QStringLiteral("Text1"))->setPlainText(QString::fromUtf8(c.text));
    EXPECT_EQ(g.form->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(g.dialogs.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    TextGameWindow, TextGameQuestionBreaks,
    testing::Values(BreakCase{"TwoBreaks", "一行目\n二行目\n三行目",
                              "リターンの使用は２つ以内にして下さい｡(2つ使用中)", 0},
                    BreakCase{"ThreeBreaks", "一\n二\n三\n四",
                              "リターンの使用は２つ以内にして下さい｡(３つ以上使用中)", 1}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(TextGameWindow, MinimisingDuringAQuestionTimesItOutAtTheNextTick) {
    TextGameUnderTest g;
    g.form->show();
    g.startGame();
    g.ticks(4);
    g.form->showMinimized();
    EXPECT_EQ(g.form->windowTitle(), QStringLiteral(" 8択一問題"));
    EXPECT_EQ(g.form->engine().phase(), GamePhase::Asking);
    g.ticks(1);
    EXPECT_EQ(g.form->engine().phase(), GamePhase::AwaitingConfirmation);
    EXPECT_EQ(g.text("Label8"), QStringLiteral("  第 1問目(Ｘ)"));
    EXPECT_EQ(g.d.record.Hhindo[8], 200);
}

TEST(TextGameWindow, ClosingByTheFrameSavesAndGoesBackToFileSelection) {
    TextGameUnderTest g;
    g.form->show();
    g.form->findChild<QAction*>(QStringLiteral("awase480"))->trigger();
    g.startGame();
    g.ticks(5);
    QSignalSpy back(g.form.get(), &screens::TextGameWindow::backToFileSelection);
    g.form->close();
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().first().toString(), QStringLiteral("新?Fa選択"));
    EXPECT_FALSE(g.timer("Timer1")->isActive());
    EXPECT_TRUE(g.form->isHidden());
    const screens::Placement where = g.form->placement();
    const core::PersonalRecord disk = g.recordOnDisk();
    EXPECT_EQ(disk.MadoA[0], where.left);
    EXPECT_EQ(disk.MadoA[3], where.height);

    // Shown again, the window is loaded afresh at the place and size it was left with.
    g.form->show();
    EXPECT_EQ(g.form->engine().phase(), GamePhase::Loaded);
    EXPECT_NEAR(g.form->placement().height, 7220, 15);
    EXPECT_FALSE(g.timer("Timer1")->isActive());
    EXPECT_EQ(g.child<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(),
              QStringLiteral("［出題準備］を押してから［スタート］して下さい"));
}

TEST(TextGameWindow, SizeCommandsScaleAndPresetTheWindow) {
    TextGameUnderTest g;
    g.form->show();
    const screens::Placement start = g.form->placement();
    g.click(QStringLiteral("Lab12_1"));
    EXPECT_NEAR(g.form->placement().width, start.width * 1.2, 15);
    EXPECT_NEAR(g.form->placement().height, start.height * 1.2, 15);
    g.click(QStringLiteral("Label5"));
    EXPECT_NEAR(g.form->placement().width, start.width, 15);
    g.form->findChild<QAction*>(QStringLiteral("awase480"))->trigger();
    EXPECT_NEAR(g.form->placement().width, 9600, 15);
    EXPECT_NEAR(g.form->placement().height, 7220, 15);
    EXPECT_EQ(g.form->placement().left, start.left);
    // Frame1 and Label8 follow the window.
    EXPECT_NEAR(g.child(QStringLiteral("Frame1"))->height(), ui::twips(7220 - 2940), 1);
    EXPECT_NEAR(g.label(QStringLiteral("Label8"))->y(), ui::twips(7220 - 1035), 1);
}

TEST(TextGameWindow, HelpLineMemberNameAndFontCommands) {
    TextGameUnderTest g;
    g.form->show();
    QTest::mouseMove(g.label(QStringLiteral("Lab15")));
    EXPECT_EQ(g.form->windowTitle(), QStringLiteral(" 経過時間グラフ "));
    QTest::mouseMove(g.label(QStringLiteral("Lab12_2")));
    EXPECT_EQ(g.form->windowTitle(),
              QStringLiteral(" ここをクリックすると、現在の約１．２倍の窓に拡大変更できます"));
    QTest::mouseMove(g.form->centralWidget(), ui::twipsPoint(500, 900));
    EXPECT_TRUE(
        g.form->windowTitle().startsWith(QStringLiteral("　現在の設定　 攻略法= 広域  ・・・　 禁止= ")));
    EXPECT_EQ(g.child<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(),
              QStringLiteral("ゲーム挑戦は［出題準備］後［スタート］"));

    auto* Text3 = g.child<QLineEdit>(QStringLiteral("Text3"));
    Text3->setVisible(true);
    Text3->clear();
    Text3->setFocus();
    QTest::keyClicks(Text3, QStringLiteral("a\"b"));
    EXPECT_EQ(Text3->text(), QStringLiteral("a'b"));
    EXPECT_EQ(g.form->windowTitle(),
              QStringLiteral("頻調プレーヤーでは、メンバー制のためここを書き換えても無意味です｡"));

    QSignalSpy fontWindow(g.form.get(), &screens::TextGameWindow::fontWindowRequested);
    g.form->findChild<QAction*>(QStringLiteral("Fontload"))->trigger();
    EXPECT_EQ(fontWindow.size(), 1);
    EXPECT_EQ(g.form->windowTitle(),
              QStringLiteral("問題文・選択肢のFont設定は、この後［合計点数］をﾀﾞﾌﾞﾙｸﾘｯｸ。"));
    g.d.ChosenFont = QStringLiteral("ＭＳ ゴシック");
    QTest::mouseDClick(g.label(QStringLiteral("Lab11_3")), Qt::LeftButton);
    EXPECT_EQ(g.button(1)->font().family(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(Text3->font().family(), QStringLiteral("ＭＳ ゴシック"));
    g.d.ChosenFont.clear(); // a font window that found nothing: the fonts stay
    QTest::mouseDClick(g.label(QStringLiteral("Lab11_0")), Qt::LeftButton);
    EXPECT_EQ(g.button(1)->font().family(), QStringLiteral("ＭＳ ゴシック"));
}

} // namespace
