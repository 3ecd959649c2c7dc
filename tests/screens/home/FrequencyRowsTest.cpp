// What the per-question window works out without its widgets: the pages, the setting changes and
// the check of 終了, the rows' graphs, numbers and help texts, the rank list and the layout.
#include "screens/home/FrequencyRows.h"
#include "core/Strategies.h"
#include "screens/home/FrequencyLayout.h"
#include "screens/home/FrequencyPages.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using screens::FrequencyPages;
using screens::GraphBox;

const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);

core::SharedData setOf(int n) {
    core::SharedData d;
    d.set.Nmax = qint16(n);
    for (int q = 1; q <= n; ++q) {
        d.record.Hhindo[q] = 100;
        d.record.Hsettei[q] = 1;
    }
    return d;
}

// The questions the rows show, 0 for a blank row.
std::vector<int> shown(const FrequencyPages& pages) {
    std::vector<int> questions;
    for (int i = 1; i <= FrequencyPages::kRows; ++i)
        questions.push_back(pages.questionAt(i));
    return questions;
}

TEST(FrequencyPages, PagesOfEightTheLastPulledBackToShowEight) {
    core::SharedData d = setOf(20);
    FrequencyPages pages(d);
    EXPECT_EQ(shown(pages), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    pages.NextPage();
    EXPECT_EQ(shown(pages), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
    pages.NextPage();
    EXPECT_EQ(shown(pages), (std::vector<int>{17, 18, 19, 20, 0, 0, 0, 0}));
    pages.NextPage(); // 24 reaches Nmax: back to 20 - 8
    EXPECT_EQ(shown(pages), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20}));
    pages.PrevPage();
    EXPECT_EQ(shown(pages), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    pages.PrevPage();
    pages.PrevPage();
    EXPECT_EQ(pages.MonOffset(), 0);
}

TEST(FrequencyPages, ASetOfEightOrFewerNeverLeavesTheFirstPage) {
    for (int n : {0, 1, 5, 8}) {
        core::SharedData d = setOf(n);
        FrequencyPages pages(d);
        pages.NextPage();
        EXPECT_EQ(pages.MonOffset(), 0) << n;
        EXPECT_EQ(pages.questionAt(n + 1), 0) << n;
    }
}

TEST(FrequencyPages, ThreeClicksBringASettingBackAndBlankRowsChangeNothing) {
    core::SharedData d = setOf(3);
    d.record.Hsettei[2] = 0;
    d.record.Hsettei[3] = 2;
    FrequencyPages pages(d);
    const std::vector<std::vector<qint16>> expected{{0, 2, 1}, {2, 1, 0}, {1, 0, 2}};
    for (int q = 1; q <= 3; ++q) {
        const qint16 first = d.record.Hsettei[q];
        for (int click = 0; click < 3; ++click) {
            ASSERT_TRUE(pages.CycleSetting(q));
            EXPECT_EQ(d.record.Hsettei[q], expected[q - 1][click]) << q << " click " << click;
        }
        EXPECT_EQ(d.record.Hsettei[q], first);
    }
    const auto before = d.record.Hsettei;
    EXPECT_FALSE(pages.CycleSetting(4));
    EXPECT_FALSE(pages.CycleSetting(8));
    EXPECT_EQ(d.record.Hsettei, before);
}

TEST(FrequencyPages, EndIsRefusedWhileFewerThanFiveQuestionsCanBeAsked) {
    struct Case {
        int n;
        qint16 setAll;
        int zeroFrequencies; // questions 1.. with frequency 0
        bool refused;
    };
    const std::vector<Case> cases{
        {10, 0, 0, true},  // 全禁止
        {10, 2, 0, false}, // 全出題
        {10, 2, 5, false}, // five left to ask
        {10, 2, 6, true},  // only frequency 0 is unusable after 全出題, but six of them are too many
        {10, 1, 0, false}, {4, 2, 0, true}, // a set of four can never be left by 終了
        {5, 2, 0, false},
    };
    for (const Case& c : cases) {
        core::SharedData d = setOf(c.n);
        FrequencyPages pages(d);
        pages.SetAll(c.setAll);
        for (int q = 1; q <= c.zeroFrequencies; ++q)
            d.record.Hhindo[q] = 0;
        EXPECT_EQ(pages.tooFewAskable(), c.refused) << c.n << " " << c.setAll << " " << c.zeroFrequencies;
        EXPECT_EQ(d.record.Hsettei[c.n], c.setAll);
        EXPECT_EQ(d.record.Hsettei[c.n + 1], 0) << "beyond the set";
    }
}

TEST(FrequencyRows, SettingCaptionsAndGraphColours) {
    EXPECT_EQ(screens::settingCaption(0), "◆禁止◆");
    EXPECT_EQ(screens::settingCaption(1), "自 動");
    EXPECT_EQ(screens::settingCaption(2), "◎最高頻度");
    EXPECT_EQ(screens::settingGraphColour(0), QColor(0, 0, 0));
    EXPECT_EQ(screens::settingGraphColour(1), QColor(0, 128, 0));
    EXPECT_EQ(screens::settingGraphColour(2), QColor(192, 0, 0));
}

// A graph of 300 x 220 units: u = 10 and v = 10, so a frequency of 150 is 180 wide and 30 ticks
// 90 wide; slot j lies between (2j - 1)v and (2j + 1)v.
const QSizeF kGraph(300, 220);

// The boxes of a graph, in drawing order.
void expectBoxes(const std::vector<GraphBox>& boxes, const std::vector<GraphBox>& expected) {
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        EXPECT_EQ(boxes[k].rect, expected[k].rect) << k;
        EXPECT_EQ(boxes[k].color, expected[k].color) << k;
    }
}

TEST(FrequencyRows, ANeverAskedQuestionHasOnlyTheScales) {
    // Frequency 0..100 blue, 100..150 cyan; time 0..10 ticks blue, 10..30 cyan; from v to 21v.
    const std::vector<GraphBox> scales{
        {QRectF(10, 10, 120, 200), kBlue},
        {QRectF(130, 10, 60, 200), kCyan},
        {QRectF(200, 10, 30, 200), kBlue},
        {QRectF(230, 10, 60, 200), kCyan},
    };
    expectBoxes(screens::trailGraphBoxes(QString(), kGraph), scales);
    EXPECT_EQ(screens::latestFrequencyText(QString()), "100");
    EXPECT_EQ(screens::questionAndTimesText(1, 0), "1     0回目");
}

TEST(FrequencyRows, TheNewestAnswerIsAtTheBottomAndOverflowIsRed) {
    // Two answers: 75 with 50 ticks left (10 ticks taken), then 200 with 10 left (50 taken).
    const std::vector<GraphBox> boxes = screens::trailGraphBoxes(QStringLiteral("0755020010"), kGraph);
    expectBoxes(std::vector<GraphBox>(boxes.begin() + 4, boxes.end()),
                {
                    {QRectF(10, 170, 90, 20), kOrange},  // slot 9: 75 of 150
                    {QRectF(200, 170, 30, 20), kOrange}, // 10 of 30 ticks
                    {QRectF(10, 190, 180, 20), kOrange}, // slot 10: 200, full orange ...
                    {QRectF(10, 190, 60, 20), kRed},     // ... and the 50 above 150 in red
                    {QRectF(200, 190, 90, 20), kOrange}, // 50 ticks, full orange ...
                    {QRectF(200, 190, 60, 20), kRed},    // ... and the 20 above 30 in red
                });
    EXPECT_EQ(screens::latestFrequencyText(QStringLiteral("0755020010")), "200");
}

TEST(FrequencyRows, TrailsAreReadFromTheirNewestEnd) {
    const QString eleven =
        QStringLiteral("00100") + QStringLiteral("10030").repeated(9) + QStringLiteral("29959");
    const std::vector<screens::TrailEntry> entries = screens::trailEntries(eleven);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front().frequency, 100);
    EXPECT_EQ(entries.back().frequency, 299);
    EXPECT_EQ(entries.back().ticksLeft, 59);
    // A damaged trail whose length is no multiple of five still shows its newest answer.
    const std::vector<screens::TrailEntry> damaged = screens::trailEntries(QStringLiteral("12045030"));
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].frequency, 450);
    EXPECT_EQ(damaged[0].ticksLeft, 30);
}

TEST(FrequencyRows, LabelsAndTheHelpOfTheLatestResult) {
    EXPECT_EQ(screens::questionAndTimesText(12, 3), "12     3回目");
    EXPECT_EQ(screens::questionAndTimesText(300, 1234), "300  1234回目");
    EXPECT_EQ(screens::latestFrequencyText(QStringLiteral("0755004530")), "45");
    EXPECT_EQ(screens::latestResultCaption(QStringLiteral("0755004530")),
              "最終成績  :  頻度=  045    /     解答時間=  15秒");
    EXPECT_EQ(screens::latestResultCaption(QStringLiteral("00355")),
              "最終成績  :  頻度=  003    /     解答時間=  2.5秒");
    EXPECT_EQ(screens::latestResultCaption(QString()), "最終成績  :  頻度=      /     解答時間=  秒");
}

TEST(FrequencyRows, GraphTipNamesTheAnswerUnderTheMouse) {
    // Twelve times asked; the trail keeps the last ten, answer n having frequency 100 + n and
    // 2 x (n mod 10) ticks left.
    QString trail;
    for (int n = 3; n <= 12; ++n)
        trail += QStringLiteral("%1%2").arg(100 + n).arg(2 * (n % 10), 2, 10, QLatin1Char('0'));
    const QString explanation = QStringLiteral("過去の１０成績ｸﾞﾗﾌ");
    const auto tip = [](int n, const QString& frequency, const QString& seconds) {
        return QStringLiteral("第 %1 回目出題成績 　　　 頻度(左ｸﾞﾗﾌ)=　%2 　　　 解答時間(右ｸﾞﾗﾌ)=　%3 秒")
            .arg(n)
            .arg(frequency)
            .arg(seconds);
    };
    struct Case {
        double y; // of a graph 220 high: row r = y / 10
        QString caption;
    };
    const std::vector<Case> cases{
        {5, explanation},            // r = 0: above the bars
        {10, tip(3, "103", "27")},   // r = 1: slot 1, the oldest answer kept
        {29.9, tip(3, "103", "27")}, // r = 2: still slot 1
        {30, tip(4, "104", "26")},   // r = 3: slot 2
        {195, tip(12, "112", "28")}, // r = 19: slot 10, the newest
        {209, tip(12, "112", "28")}, // r = 20
        {210, explanation},          // r = 21: below the bars
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::trailGraphTip(trail, 12, c.y, 220), c.caption) << c.y;

    // Asked twice: the two answers fill slots 9 and 10, the slots above name no answer.
    EXPECT_EQ(screens::trailGraphTip(QStringLiteral("0505011030"), 2, 175, 220), tip(1, "050", "5"));
    EXPECT_EQ(screens::trailGraphTip(QStringLiteral("0505011030"), 2, 155, 220), explanation);
    EXPECT_EQ(screens::trailGraphTip(QString(), 0, 195, 220), explanation);
}

TEST(FrequencyRows, RankListByAscendingFrequencyWithTheBandCounts) {
    core::SharedData d = setOf(4);
    d.record.Hhindo = {0, 50, 3, 50, 120};
    d.record.Hsettei = {0, 1, 0, 2, 1};
    core::SortByHindo(d);
    EXPECT_EQ(screens::rankListText(d), " 1位=2(頻度3)=0 2位=1(頻度50)=1 3位=3(頻度50)=2 4位=4(頻度120)=1");
    EXPECT_EQ(screens::bandCountsText(d.strategy),
              "頻度3以内1問 頻度7以内1問 頻度15以内1問 頻度45以内1問 頻度99以内3問 頻度100以内3問");
}

namespace layout = screens::frequency_layout;

TEST(FrequencyLayout, TheDesignWindowGivesTheDesignRows) {
    const QSizeF picture = layout::pictureSize(layout::kDesignSize);
    EXPECT_DOUBLE_EQ(picture.width(), 11714);
    EXPECT_DOUBLE_EQ(picture.height(), 11714 / 2.14);
    const layout::Rows rows = layout::rows(picture);
    const double h = (11714 / 2.14 - 540) / 8;
    const double w = h * 4650 / 615;
    EXPECT_DOUBLE_EQ(rows.h, h);
    EXPECT_DOUBLE_EQ(rows.w, w);
    const layout::RowPlaces third = layout::rowPlaces(rows, 3);
    const double y = 2 * h + 180;
    EXPECT_EQ(third.text, QRectF(20, y, w, h));
    EXPECT_EQ(third.graph, QRectF(w + 60, y, w, h));
    EXPECT_EQ(third.setting, QRectF(2 * w + 60, y, w / 4, h / 2));
    EXPECT_EQ(third.times, QRectF(2 * w + 60, y + h / 2, w / 4, h / 2));
    EXPECT_EQ(third.frequency, QRectF(2 * w + 60 + w / 4, y + h / 4, w / 6, h / 2));

    const layout::RowFontSizes sizes = layout::rowFontSizes(rows, 5);
    EXPECT_DOUBLE_EQ(sizes.setting, h / 60 * 0.9);
    EXPECT_DOUBLE_EQ(sizes.times, h / 60 * 0.9);
    EXPECT_DOUBLE_EQ(sizes.frequency, h / 60 * 0.9 * 2);
    // A caption too long for the row's width sets the size from the width instead.
    const layout::RowFontSizes narrow = layout::rowFontSizes(rows, 60);
    const double a = (w / 60) / 10.5 * 0.9;
    EXPECT_DOUBLE_EQ(narrow.setting, a * 0.9);
    EXPECT_DOUBLE_EQ(narrow.frequency, a * 0.9 * 2);
}

TEST(FrequencyLayout, RowsStayInsidePicture1AtEverySize) {
    for (const QSizeF window : {QSizeF(1, 1), QSizeF(600, 400), QSizeF(9600, 6000), QSizeF(11844, 6120),
                                QSizeF(30000, 6120), QSizeF(11844, 30000), QSizeF(60000, 40000)}) {
        const QSizeF picture = layout::pictureSize(window);
        EXPECT_LE(layout::kPictureTop + picture.height(), std::max(window.height(), layout::kPictureTop));
        const layout::Rows rows = layout::rows(picture);
        EXPECT_GE(rows.h, 0);
        const layout::RowPlaces last = layout::rowPlaces(rows, 8);
        constexpr double kRounding = 1e-6;
        EXPECT_LE(last.text.bottom(), std::max(picture.height(), 480.0) + kRounding)
            << window.width() << "x" << window.height();
        EXPECT_LE(last.frequency.right(), std::max(picture.width(), 60.0) + kRounding)
            << window.width() << "x" << window.height();
    }
}

} // namespace
