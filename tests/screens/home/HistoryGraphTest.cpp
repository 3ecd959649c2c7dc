/*
 * Checks the graph of past games first as plain boxes and texts, then drawn into a real picture. A
 * record built by played() goes through historyGraphBoxes, which gives the four frames and then
 * the bars, or through graphRowAt and graphTipText, which turn a height in the picture into a game
 * and its text. HistoryGraph joins both to a picture and keeps the reference game that totals are
 * compared with. Games are stored from the latest, k = 1, but numbered from the first, so n =
 * Kaisu - k + 1. Tests that build a widget must set up the application first.
 */
#include "screens/home/HistoryGraph.h"
#include "support/QStringPrinter.h"
#include "support/WidgetTestApplication.h"
#include "ui/PictureBox.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using screens::GraphBox;

// Orange is the bar up to the end of its scale and red the excess drawn over it. Blue and cyan are
// the lower and upper parts of the empty scales.
const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);

// A picture of 300 x 320 units: u = 10, v = 10, so the left graph's 150 units are 180 wide and
// the right graph's 30 units 90 wide.
const QSizeF kPicture(300, 320);

// The member's record after `games` games; game k (1 = latest) has total totals[k-1] (or the last
// given total) and answer ticks byo.
core::SharedData played(qint16 nmax, int games, std::vector<qint32> totals, qint16 byo = 3000) {
    // The count may exceed 30, but the record keeps details of the latest 30 games only. byo runs
    // backwards: t = (6000 - byo) / 100 ticks, two to a second, so the default 3000 means 30 ticks
    // or 15 seconds.
    core::SharedData d;
    d.set.Nmax = nmax;
    d.record.Kaisu = qint16(games);
    for (int k = 1; k <= std::min(games, 30); ++k) {
        // The index is held at the last total given, so {500} serves all games. The list must not
        // be empty, as size() - 1 would wrap around.
        d.record.Hgohin[k] = totals[std::min<std::size_t>(k - 1, totals.size() - 1)];
        d.record.RirekiByo[k] = byo;
        d.record.RirekiHou[k] = QStringLiteral("広域");
        // The day is k with two digits, which lets a tip show which stored game it was made from:
        // k = 30 gives 24/05/30.
        d.record.RirekiBi[k] = QStringLiteral("24/05/%1.10:30").arg(k, 2, 10, QLatin1Char('0'));
    }
    return d;
}

std::vector<GraphBox> barsOf(const core::SharedData& d) {
    std::vector<GraphBox> boxes = screens::historyGraphBoxes(d.record, d.set.Nmax, kPicture);
    // Relies on the four frames coming first, which the next test checks for a record without
    // games.
    boxes.erase(boxes.begin(), boxes.begin() + 4); // the frames
    return boxes;
}

TEST(HistoryGraph, WithoutGamesOnlyTheFourFramesAreDrawn) {
    const core::SharedData d = played(10, 0, {0});
    const std::vector<GraphBox> boxes = screens::historyGraphBoxes(d.record, d.set.Nmax, kPicture);
    ASSERT_EQ(boxes.size(), 4u);
    // The left blue part covers a mean of 0 to 100 at 1.2 units each, the cyan part the rest up to
    // 150. On the right, blue is the first 10 ticks at 3 units each and cyan the next 20.
    EXPECT_EQ(boxes[0].rect, QRectF(10, 10, 120, 300));
    EXPECT_EQ(boxes[0].color, kBlue);
    EXPECT_EQ(boxes[1].rect, QRectF(130, 10, 60, 300));
    EXPECT_EQ(boxes[1].color, kCyan);
    EXPECT_EQ(boxes[2].rect, QRectF(200, 10, 30, 300));
    EXPECT_EQ(boxes[2].color, kBlue);
    EXPECT_EQ(boxes[3].rect, QRectF(230, 10, 60, 300));
    EXPECT_EQ(boxes[3].color, kCyan);
}

TEST(HistoryGraph, RedShowsOnlyAboveAMeanOf150AndAnAnswerTimeOf15Seconds) {
    struct Case {
        qint32 total; // over 10 questions
        qint16 byo;
        std::vector<std::pair<double, QColor>> widths; // left bar, then right bar
    };
    const std::vector<Case> cases = {
        {1500, 3000, {{180, kOrange}, {90, kOrange}}},                         // 150 and t = 30
        {1510, 2900, {{180, kOrange}, {1.2, kRed}, {90, kOrange}, {3, kRed}}}, // 151 and t = 31
        {1000, 4000, {{120, kOrange}, {60, kOrange}}},                         // 100 and t = 20
        {3000, 0, {{180, kOrange}, {180, kRed}, {90, kOrange}, {90, kRed}}},   // the largest
    };
    for (const Case& c : cases) {
        const std::vector<GraphBox> bars = barsOf(played(10, 1, {c.total}, c.byo));
        // Fatal, since the loop below uses the bar's index in the expected list as well.
        ASSERT_EQ(bars.size(), c.widths.size()) << c.total;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i].rect.width(), c.widths[i].first, 1e-9) << c.total << " bar " << i;
            EXPECT_EQ(bars[i].color, c.widths[i].second) << c.total << " bar " << i;
        }
        // The one game is the bottom row, from 30v to 31v; the bars start at u and 20u.
        EXPECT_EQ(bars.front().rect.top(), 300);
        EXPECT_EQ(bars.front().rect.bottom(), 310);
        EXPECT_EQ(bars.front().rect.left(), 10);
        EXPECT_EQ(bars.back().rect.left(), 200);
    }
}

// Each game within the limits gives two bars, left then right, so the even indices are the left
// bars of games 1, 2 and 3, rising by 10 a row.
TEST(HistoryGraph, RowsFillFromTheBottomAndStopAtTheFirstEmptyGame) {
    core::SharedData d = played(10, 3, {500});
    const std::vector<GraphBox> bars = barsOf(d);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(bars[0].rect.top(), 300); // game 1, the latest
    EXPECT_EQ(bars[2].rect.top(), 290);
    EXPECT_EQ(bars[4].rect.top(), 280);

    // Game 3 still has its total of 500, yet the drawing ends at the gap and leaves the two bars
    // of game 1.
    d.record.Hgohin[2] = 0;
    EXPECT_EQ(barsOf(d).size(), 2u);
}

// Two games are recorded, but with 0 questions there is no mean to divide out.
TEST(HistoryGraph, ASetWithoutQuestionsDrawsNoBars) {
    EXPECT_TRUE(barsOf(played(0, 2, {500})).empty());
}

// Of 40 games the 30 latest have a row. The top one is k = 30, hence number 40 - 30 + 1 = 11, and
// the bottom one is k = 1, number 40.
TEST(HistoryGraph, TipsNumberTheGamesFromTheFirstOneOnTheSet) {
    const core::SharedData d = played(10, 40, {900});
    const double height = 320;                                         // rows of 10
    EXPECT_EQ(screens::graphRowAt(15, height, d.record.Kaisu).n, 11);  // top row
    EXPECT_EQ(screens::graphRowAt(305, height, d.record.Kaisu).n, 40); // bottom row
    EXPECT_EQ(screens::graphRowAt(305, height, d.record.Kaisu).k, 1);

    // Game 0 stands for the start and not for a played game. The tip shows the difference from its
    // total: 900 - 1000 = -100.
    const screens::GraphReference start{0, 1000};
    const QString top = screens::graphTipText(d, screens::graphRowAt(15, height, d.record.Kaisu), start);
    EXPECT_EQ(
        top, QStringLiteral("第 11 回成績  全平均頻度(左ｸﾞﾗﾌ)= 90.0 [∑= 900]    ｹﾞｰﾑ平均解答秒(右ｸﾞﾗﾌ)= 15.0 "
                            "秒　   攻略法＝広域   [ｸﾘｯｸ:第 0回∑比較＝-100]  GAME日時＝ 24/05/30.10:30"));
}

// A height without a recorded game gives the explanation instead of figures. With five games, 265
// is the row of game 1, the oldest; one row higher is number 0, and 315 lies below the bottom row.
TEST(HistoryGraph, TipsOutsideTheRecordedGamesExplainTheGraph) {
    const QString explanation = QStringLiteral(
        "過去の成績ｸﾞﾗﾌ：左ｸﾞﾗﾌ＝各問頻度のゲーム後の総平均（ｸﾞﾗﾌが短いほど優秀!),150以上赤色              "
        "　  右ｸﾞﾗﾌ＝１ゲーム８問平均解答秒,15秒以上赤色     ／最下段＝最新");
    const core::SharedData none = played(10, 0, {0});
    const core::SharedData five = played(10, 5, {900});
    const screens::GraphReference ref{0, 1000};
    for (double y : {0.0, 5.0, 155.0, 305.0, 315.0})
        EXPECT_EQ(screens::graphTipText(none, screens::graphRowAt(y, 320, 0), ref), explanation) << y;
    EXPECT_EQ(screens::graphTipText(five, screens::graphRowAt(255, 320, 5), ref), explanation); // game 0
    EXPECT_EQ(screens::graphTipText(five, screens::graphRowAt(315, 320, 5), ref), explanation); // below
    EXPECT_NE(screens::graphTipText(five, screens::graphRowAt(265, 320, 5), ref), explanation);
}

TEST(HistoryGraph, TipFiguresAreRoundedToTenthsWithHalvesUpward) {
    struct Case {
        qint32 total;
        qint16 nmax;
        qint16 byo;
        QString mean;
        QString seconds;
    };
    const std::vector<Case> cases = {
        {3, 20, 3000, QStringLiteral("0.2"), QStringLiteral("15.0")},      // 0.15
        {2049, 20, 2990, QStringLiteral("102.5"), QStringLiteral("15.1")}, // 102.45; 15.05
        {100, 3, 6000, QStringLiteral("33.3"), QStringLiteral("0.0")},
        {29999, 300, 0, QStringLiteral("100.0"), QStringLiteral("30.0")}, // 99.997
    };
    for (const Case& c : cases) {
        const core::SharedData d = played(c.nmax, 1, {c.total}, c.byo);
        const QString tip = screens::graphTipText(d, screens::graphRowAt(305, 320, 1), {});
        // The text on both sides is part of the search, so that 0.2 cannot be found inside a
        // longer number such as 10.2.
        EXPECT_TRUE(tip.contains(QStringLiteral("(左ｸﾞﾗﾌ)= ") + c.mean + QStringLiteral(" [∑=")))
            << tip.toStdString();
        EXPECT_TRUE(tip.contains(QStringLiteral("(右ｸﾞﾗﾌ)= ") + c.seconds + QStringLiteral(" 秒")))
            << tip.toStdString();
    }
}

// These totals do not fit in 16 bits, so neither they nor their differences may pass through a
// qint16.
TEST(HistoryGraph, TotalsAbove32767AreShownAndComparedExactly) {
    testing_support::ensureWidgetApplication();
    core::SharedData d = played(300, 12, {45000, 33333, 40000});
    ui::PictureBox picture;
    picture.resize(300, 320);
    screens::HistoryGraph graph(d, picture);
    graph.resetReference();
    // The starting reference is 100 for each question: 300 x 100 = 30000. The latest total is
    // therefore 45000 - 30000 = 15000 above it.
    EXPECT_EQ(graph.reference().RefSum, 30000);

    const QString latest = graph.GraphTip(305); // game 12, total 45000
    EXPECT_TRUE(latest.contains(QStringLiteral("第 12 回成績  全平均頻度(左ｸﾞﾗﾌ)= 150.0 [∑= 45000]")))
        << latest.toStdString();
    EXPECT_TRUE(latest.contains(QStringLiteral("[ｸﾘｯｸ:第 0回∑比較＝15000]"))) << latest.toStdString();

    // A pick makes that game the reference for all later tips: 45000 - 33333 = 11667 and 40000 -
    // 33333 = 6667.
    graph.GraphPick(295); // game 11, total 33333
    EXPECT_EQ(graph.reference().RefGame, 11);
    EXPECT_EQ(graph.reference().RefSum, 33333);
    EXPECT_TRUE(graph.GraphTip(305).contains(QStringLiteral("[ｸﾘｯｸ:第 11回∑比較＝11667]")));
    EXPECT_TRUE(graph.GraphTip(285).contains(QStringLiteral("[ｸﾘｯｸ:第 11回∑比較＝6667]"))); // 40000

    // The top row would be k = 30, but there are only 12 games.
    graph.GraphPick(15); // no game there: the reference stays
    EXPECT_EQ(graph.reference().RefGame, 11);
    graph.resetReference();
    EXPECT_EQ(graph.reference().RefGame, 0);
}

TEST(HistoryGraph, DrawingReachesThePictureAndReplacesTheOldGraph) {
    testing_support::ensureWidgetApplication();
    // The excess of 10 over 150 is red for 12 units from x = 10, and the 10 ticks over 30 are red
    // for 30 units from x = 200. The sampled points at 15 and 210 lie inside these, those at 100
    // and 250 beyond them.
    core::SharedData d = played(10, 1, {1600}, 2000); // 160: red over orange; t = 40: red
    ui::PictureBox picture;
    picture.resize(300, 320);
    screens::HistoryGraph graph(d, picture);
    graph.DrawHistory();
    QImage image = picture.grab().toImage();
    EXPECT_EQ(image.pixelColor(15, 305), kRed);     // the red part of the left bar
    EXPECT_EQ(image.pixelColor(100, 305), kOrange); // beyond it the full orange bar
    EXPECT_EQ(image.pixelColor(210, 305), kRed);    // t = 40: red over the right bar too
    EXPECT_EQ(image.pixelColor(250, 305), kOrange);
    EXPECT_EQ(image.pixelColor(100, 295), kBlue); // the row above has no game
    EXPECT_EQ(image.pixelColor(160, 295), kCyan);

    d.record.Hgohin[1] = 0;
    d.record.Kaisu = 0;
    graph.DrawHistory();
    // The first image is a copy and does not follow the picture, so it has to be grabbed again.
    // Blue at 15 shows that the old red bar was cleared and not merely left undrawn.
    image = picture.grab().toImage();
    EXPECT_EQ(image.pixelColor(15, 305), kBlue);
}

// The mean is rounded to a whole number with halves going to the even neighbour: 98.5 becomes 98
// but 99.5 becomes 100. The phrase goes with the rounded figure, so 9.49 counts as 9 and keeps the
// phrase of 3, while 9.99 counts as 10 and takes the next one.
TEST(HistoryGraph, CaptionWordsTheLatestMeanWithItsPhrase) {
    struct Case {
        qint32 total;
        qint16 nmax;
        qint64 mean;
        QString phrase;
    };
    const std::vector<Case> cases = {
        {250, 100, 2, QStringLiteral("[おめでとう！すでに卒業域ですね]")},   // 2.5 to the even 2
        {350, 100, 4, QStringLiteral("[すごい！もう一歩ですね]")},           // 3.5 to the even 4
        {2499, 1000, 2, QStringLiteral("[おめでとう！すでに卒業域ですね]")}, // 2.499 cut to 2.49
        {251, 100, 3, QStringLiteral("[すごい！もう一歩ですね]")},
        {949, 100, 9, QStringLiteral("[すごい！もう一歩ですね]")},
        {999, 100, 10, QStringLiteral("[8合目通過！大変だけど､がんばれ]")},
        {1950, 100, 20, QStringLiteral("[後半戦！がんばれ！がんばれ！]")},
        {4950, 100, 50, QStringLiteral("[がんばれば面白い程up、がんばれ！]")},
        {9850, 100, 98, QStringLiteral("[がんばれば面白い程up、がんばれ！]")},
        {9950, 100, 100, QStringLiteral("[序盤はこんなもの､めげずにがんばれ！]")},
        {90000, 300, 300, QStringLiteral("[序盤はこんなもの､めげずにがんばれ！]")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::captionMean(c.total, c.nmax), c.mean) << c.total << "/" << c.nmax;
        core::SharedData d = played(c.nmax, 1, {c.total});
        const screens::CaptionOutcome out = screens::ShowCaption(d);
        // The caption is optional and is dereferenced on the next line, so its absence must end
        // the test here.
        ASSERT_TRUE(out.caption);
        EXPECT_EQ(*out.caption, QStringLiteral("現成績(左ｸﾞﾗﾌ最下段):最終平均頻度＝") +
                                    QString::number(c.mean) + QStringLiteral("･･･") + c.phrase);
    }
}

// Besides returning the caption and label, ShowCaption writes Shu and ShuPat into the shared data,
// so the record passed in cannot be const.
TEST(HistoryGraph, CaptionWithoutGamesAndTheKindFields) {
    core::SharedData d = played(10, 0, {0});
    d.set.Zokusei = QStringLiteral("s42");
    d.record.Shutsudai = 8;
    const screens::CaptionOutcome none = screens::ShowCaption(d);
    EXPECT_EQ(none.caption,
              QStringLiteral("***ゲーム記録無し*** (得意･不得意を考慮して最適な攻略法を選択して進めよう！)"));
    EXPECT_EQ(none.label14, QStringLiteral("8問"));
    EXPECT_EQ(d.set.Shu, QStringLiteral("j"));
    EXPECT_EQ(d.set.ShuPat, QStringLiteral("s??"));

    // Nothing loaded yet but games counted: the caption is left as it stands.
    core::SharedData empty = played(0, 3, {100});
    // With 0 questions there is no mean to word, even though three games are counted; the empty
    // optional tells the caller to change nothing.
    EXPECT_FALSE(screens::ShowCaption(empty).caption);
}

} // namespace
