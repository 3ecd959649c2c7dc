/*
 * Builds small question sets in memory and checks which questions a strategy picks for automatic
 * asking. A test describes a set as groups of equal frequency, setOf numbers the questions from 1,
 * and the strategy rewrites Hsettei and the total Goukei in that same SharedData. Setting 1 marks
 * a question as taken, 0 as passed over, and 2 as one the strategy must not touch. takenPerGroup
 * and questionsAt then read the settings back by group or by number. Sorting and tallying are also
 * called directly, so their results are checked apart from any strategy.
 */
#include "core/Strategies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace core;

namespace {

// `count` consecutive questions of one frequency.
struct Group {
    int count;
    qint16 frequency;
};

// Lays the groups out one after another: {{2, 300}, {3, 1}} gives questions 1 and 2 the frequency
// 300 and questions 3 to 5 the frequency 1. Tests name questions by these numbers, so the order of
// the groups matters.
SharedData setOf(const std::vector<Group>& groups) {
    SharedData d;
    // The strategy number in Senryaku indexes this list, with the manual one at 0. The tests
    // compare the outcome's name with these entries.
    d.strategy.SenryakuMei = {QStringLiteral("ﾏﾆｭｱﾙ"), QStringLiteral("広域"), QStringLiteral("弱点"),
                              QStringLiteral("標準"),  QStringLiteral("集中"), QStringLiteral("仕上")};
    int q = 0;
    for (const Group& g : groups) {
        for (int i = 0; i < g.count; ++i) {
            ++q;
            d.record.Hhindo[q] = g.frequency;
            // Starting at 1 means a strategy has to turn down the questions it does not take; a
            // setting it forgot to clear would show up as a taken question.
            d.record.Hsettei[q] = 1;
        }
    }
    d.set.Nmax = qint16(q);
    return d;
}

// One group per entry, so question q gets frequencies[q - 1].
SharedData setOfFrequencies(const std::vector<qint16>& frequencies) {
    std::vector<Group> groups;
    for (qint16 f : frequencies)
        groups.push_back({1, f});
    return setOf(groups);
}

// How many questions of each group the strategy turned to 自動.
std::vector<int> takenPerGroup(const SharedData& d, const std::vector<Group>& groups) {
    // Walks the questions in the order setOf numbered them, so it needs the same groups the set
    // was built from.
    std::vector<int> taken;
    int q = 0;
    for (const Group& g : groups) {
        int n = 0;
        for (int i = 0; i < g.count; ++i)
            n += d.record.Hsettei[++q] == 1 ? 1 : 0;
        taken.push_back(n);
    }
    return taken;
}

std::vector<int> questionsAt(const SharedData& d, qint16 setting) {
    std::vector<int> qs;
    for (int q = 1; q <= d.set.Nmax; ++q)
        if (d.record.Hsettei[q] == setting)
            qs.push_back(q);
    return qs;
}

// Both ends are included, and the result is empty when last is below first.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

TEST(Strategies, SortIsStableAndSetsTheBandBounds) {
    SharedData d = setOfFrequencies({101, 100, 99, 46, 45, 16, 15, 8, 7, 4, 3, 5, 3});
    SortByHindo(d);
    // Positions count from 1, so this copies positions 1 to 13 and skips element 0.
    const std::vector<int> order(d.strategy.Hjun.begin() + 1, d.strategy.Hjun.begin() + 14);
    EXPECT_EQ(order, (std::vector<int>{11, 13, 10, 12, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    const StrategyData& s = d.strategy;
    // Each bound is the last sorted position whose frequency does not exceed the number in its
    // name. Sorted, the frequencies run 3, 3, 4, 5, 7, 8 and so on, so Ken3 is 2 and Ken7 is 5.
    // The input has values on both sides of each limit, which catches a bound that is off by one.
    EXPECT_EQ(s.Ken3, 2);
    EXPECT_EQ(s.Ken7, 5);
    EXPECT_EQ(s.Ken15, 7);
    EXPECT_EQ(s.Ken45, 9);
    EXPECT_EQ(s.Ken99, 11);
    EXPECT_EQ(s.Ken100, 12);
}

TEST(Strategies, SortOfAFullSetOrdersByFrequencyThenQuestionNumber) {
    // Few distinct frequencies over 300 questions, so that most questions tie.
    std::vector<qint16> frequencies;
    // 37 leaves 4 when divided by 11, so the frequencies cycle through all of 1 to 11 in a
    // scattered order, with 27 or 28 questions sharing each.
    for (int q = 1; q <= 300; ++q)
        frequencies.push_back(qint16(1 + (q * 37) % 11));
    SharedData d = setOfFrequencies(frequencies);
    SortByHindo(d);
    std::vector<std::pair<int, int>> expected;
    for (int q = 1; q <= 300; ++q)
        expected.emplace_back(frequencies[q - 1], q);
    // Pairs compare by frequency first and by question number on a tie, which is the order a
    // stable sort must produce.
    std::sort(expected.begin(), expected.end());
    for (int position = 1; position <= 300; ++position)
        ASSERT_EQ(d.strategy.Hjun[position], expected[position - 1].second) << position;
}

TEST(Strategies, EmptyBandsRepeatThePreviousBound) {
    // All five questions lie above 100, so no band has a member and the bounds stay at 0.
    SharedData high = setOf({{5, 200}});
    SortByHindo(high);
    EXPECT_EQ(high.strategy.Ken3, 0);
    EXPECT_EQ(high.strategy.Ken100, 0);

    SharedData split = setOf({{2, 300}, {3, 1}});
    SortByHindo(split);
    // The three questions of frequency 1 fill the lowest band. The bands up to 100 add nobody, so
    // their bounds stay at 3 and the questions of 300 begin at position 4.
    EXPECT_EQ(split.strategy.Ken3, 3);
    EXPECT_EQ(split.strategy.Ken45, 3);
    EXPECT_EQ(split.strategy.Ken100, 3);
    EXPECT_EQ(split.strategy.Hjun[1], 3);
    EXPECT_EQ(split.strategy.Hjun[4], 1);
}

struct WalkCase {
    const char* what;
    qint16 senryaku;
    std::vector<Group> groups;
    // Expected number of questions left at setting 1, one entry for each group in the same order.
    std::vector<int> taken;
    // Sum of the frequencies of the taken questions.
    qint16 goukei;
};

// Each case stops inside a chosen pass, so the order of the passes, their bounds and their
// directions all show in which questions end up 自動.
TEST(Strategies, PassesAreWalkedInTheirOrderUntilAStop) {
    // The first case adds 5 x 100, 5 x 300, 5 x 150 and 15 x 99, which makes 4235 at the thirtieth
    // question. In the last case four questions already total 800, well above the 304 that ends
    // another case of the same strategy, yet a fifth is taken: a large total alone does not stop
    // the walk while few questions are chosen.
    const WalkCase cases[] = {
        {"広域: 100, then 300 -> 101, then 99 -> 1; stops at 30 questions over 4000",
         1,
         {{5, 100}, {5, 300}, {5, 150}, {20, 99}, {20, 10}},
         {5, 5, 5, 15, 0},
         4235},
        {"広域: 300 -> 101 walks down", 1, {{40, 101}, {20, 200}}, {10, 20}, 5010},
        {"弱点: 300 -> 101, 100, 99 -> 1; at most 20",
         2,
         {{3, 300}, {2, 101}, {4, 100}, {30, 50}, {30, 20}},
         {3, 2, 4, 11, 0},
         2052},
        {"弱点: stops on the total from 8 questions", 2, {{30, 101}, {10, 250}}, {0, 10}, 2500},
        {"標準: 99 -> 16, then 101 -> 300 upwards",
         3,
         {{5, 20}, {5, 60}, {4, 150}, {3, 120}, {2, 100}, {10, 10}, {10, 2}},
         {5, 5, 3, 3, 0, 0, 0},
         1210},
        {"標準: 100, then 15 -> 1; at most 50", 3, {{2, 100}, {20, 10}, {40, 3}}, {2, 20, 28}, 484},
        {"集中: 99 -> 46, 101 -> 300, 45 -> 8; the total 600 itself stops",
         4,
         {{2, 50}, {2, 80}, {2, 110}, {3, 40}, {3, 10}, {2, 100}, {5, 5}},
         {2, 2, 2, 3, 0, 0, 0},
         600},
        {"集中: 100, then 7 -> 1; at most 40", 4, {{2, 100}, {50, 5}, {10, 2}}, {2, 38, 0}, 390},
        {"仕上: 16 -> 45, 15 -> 4, 46 -> 99 upwards",
         5,
         {{2, 40}, {2, 20}, {2, 12}, {2, 5}, {3, 90}, {3, 50}, {1, 150}, {1, 100}, {5, 2}},
         {2, 2, 2, 2, 0, 3, 0, 0, 0},
         304},
        {"仕上: 16 -> 45 walks up", 5, {{10, 20}, {10, 40}}, {10, 3}, 320},
        {"仕上: 101 -> 300 before 100 before 3 -> 1", 5, {{3, 2}, {4, 200}, {2, 100}}, {0, 4, 1}, 900},
    };
    for (const WalkCase& c : cases) {
        SharedData d = setOf(c.groups);
        d.record.Senryaku = c.senryaku;
        ApplyStrategy(d);
        EXPECT_EQ(takenPerGroup(d, c.groups), c.taken) << c.what;
        EXPECT_EQ(d.strategy.Goukei, c.goukei) << c.what;
        EXPECT_TRUE(questionsAt(d, 2).empty()) << c.what;
    }
}

// Equal frequencies stand in question-number order, so a downward pass takes the last ones.
TEST(Strategies, DownwardPassTakesTheHighestNumbersOfEqualFrequency) {
    SharedData d = setOf({{5, 100}, {5, 300}, {5, 150}, {20, 99}, {20, 10}});
    StrategyKouiki(d);
    // Questions 1 to 15 have frequencies of 100 and more and are all taken. Fifteen of the twenty
    // at 99, numbered 16 to 35, complete the thirty, and the downward walk reaches 35 first and
    // stops at 21.
    std::vector<int> expected = range(1, 15);
    for (int q : range(21, 35))
        expected.push_back(q);
    EXPECT_EQ(questionsAt(d, 1), expected);
}

// The set runs out before any stop applies, so all ten are taken and the explanation ends with the
// total actually reached, 10 x 100.
TEST(Strategies, KouikiOnTenNewQuestionsTakesAllAndShowsTheTotal) {
    SharedData d = setOf({{10, 100}});
    d.record.Senryaku = 1;
    const StrategyOutcome outcome = ApplyStrategy(d);
    EXPECT_EQ(questionsAt(d, 1), range(1, 10));
    EXPECT_EQ(d.strategy.Goukei, 1000);
    EXPECT_EQ(outcome.explanation,
              QStringLiteral(
                  "広域＝当初得意分野／広域一通り出題(未出)後、不得意順に出題(30～60問限定＜合計頻度4000) "
                  "出題優先順(頻度)①100②300→101③99→1  自動出題の合計頻度を ") +
                  QStringLiteral("1000 に組合せ変更"));
    EXPECT_EQ(outcome.name, "広域");
}

TEST(Strategies, JakutenOnHundredNewQuestionsStopsAtTwenty) {
    SharedData d = setOf({{100, 100}});
    StrategyJakuten(d);
    // Within frequency 100 the lowest numbers are taken, unlike in a downward pass, and the limit
    // of twenty leaves the other eighty at 0.
    EXPECT_EQ(questionsAt(d, 1), range(1, 20));
    EXPECT_EQ(questionsAt(d, 0), range(21, 100));
    EXPECT_EQ(d.strategy.Goukei, 2000);
}

// Thirty questions of 100 total only 3000, so the walk goes on to forty, where the total is
// exactly 4000. The 300s come first by number but belong to a later pass, which is not reached.
TEST(Strategies, KouikiStopsAtFortyBeforeTheThreeHundreds) {
    SharedData d = setOf({{100, 300}, {40, 100}});
    StrategyKouiki(d);
    EXPECT_EQ(questionsAt(d, 1), range(101, 140));
    EXPECT_EQ(d.strategy.Goukei, 4000);
}

TEST(Strategies, AlwaysAskedQuestionsAreLeftOutOfTheGroup) {
    SharedData d = setOf({{10, 100}, {1, 5}});
    // Question 11 keeps its 2 and its frequency 5 stays out of the total, while question 3, set to
    // 0 beforehand, is considered again and taken.
    d.record.Hsettei[11] = 2;
    d.record.Hsettei[3] = 0;
    StrategyKouiki(d);
    EXPECT_EQ(d.record.Hsettei[11], 2);
    EXPECT_EQ(questionsAt(d, 1), range(1, 10));
    EXPECT_EQ(d.strategy.Goukei, 1000);
}

TEST(Strategies, EveryStrategyExplainsItselfWithTheTotal) {
    for (qint16 senryaku = 1; senryaku <= 5; ++senryaku) {
        // Three questions of 100 are few enough for each of the five strategies to take them all,
        // so the same total of 300 fits every explanation.
        SharedData d = setOf({{3, 100}});
        d.record.Senryaku = senryaku;
        const StrategyOutcome outcome = ApplyStrategy(d);
        EXPECT_TRUE(outcome.explanation.startsWith(d.strategy.SenryakuMei[senryaku] + "＝"))
            << outcome.explanation.toStdString();
        EXPECT_TRUE(outcome.explanation.endsWith(QStringLiteral("自動出題の合計頻度を 300 に組合せ変更")))
            << outcome.explanation.toStdString();
        EXPECT_EQ(outcome.name, d.strategy.SenryakuMei[senryaku]);
        EXPECT_EQ(strategyName(d), d.strategy.SenryakuMei[senryaku]);
    }
}

TEST(Strategies, ManualLeavesEverySettingAlone) {
    // Numbers outside 1 to 5, negative ones included, behave like manual mode instead of indexing
    // past the list of names.
    for (qint16 senryaku : {qint16(0), qint16(6), qint16(-1)}) {
        SharedData d = setOf({{4, 100}});
        d.record.Hsettei[1] = 0;
        d.record.Hsettei[2] = 2;
        d.record.Senryaku = senryaku;
        const StrategyOutcome outcome = ApplyStrategy(d);
        EXPECT_EQ(questionsAt(d, 0), std::vector<int>{1}) << senryaku;
        EXPECT_EQ(questionsAt(d, 2), std::vector<int>{2}) << senryaku;
        EXPECT_EQ(questionsAt(d, 1), (std::vector<int>{3, 4})) << senryaku;
        EXPECT_EQ(outcome.explanation,
                  QStringLiteral("ﾏﾆｭｱﾙ＝直前の攻略法をベースにして適宜調整可能です･･･（他の攻略法を指定した"
                                 "時点で、出題100%の設定以外は自動調整化してしまうことに注意）"));
        EXPECT_EQ(outcome.name, "ﾏﾆｭｱﾙ") << senryaku;
    }
}

TEST(Strategies, TallyCountsAndAveragesPerSetting) {
    SharedData d = setOfFrequencies({10, 20, 25, 300});
    d.record.Hsettei[1] = 0;
    d.record.Hsettei[4] = 2;
    TallySettings(d);
    EXPECT_EQ(d.strategy.SetteiSu, (std::array<qint16, 3>{1, 2, 1}));
    // Averages are kept in tenths: 20 and 25 average 22.5, stored as 225.
    EXPECT_EQ(d.strategy.SetteiHeikin, (std::array<qint32, 3>{100, 225, 3000}));
}

TEST(Strategies, TallyRoundsHalfToEvenAndLeavesEmptySettingsAtZero) {
    SharedData d = setOfFrequencies({1, 1, 1, 2, 50});
    d.record.Hsettei[5] = 7; // a damaged setting is counted nowhere
    // Stale values show that the tally overwrites its results, including those of settings nobody
    // has.
    d.strategy.SetteiSu = {9, 9, 9};
    d.strategy.SetteiHeikin = {9, 9, 9};
    TallySettings(d);
    EXPECT_EQ(d.strategy.SetteiSu, (std::array<qint16, 3>{0, 4, 0}));
    // The sum 5 over 4 questions is 1.25, or 12.5 tenths; rounding half up would give 13.
    EXPECT_EQ(d.strategy.SetteiHeikin, (std::array<qint32, 3>{0, 12, 0})); // 12.5 -> 12
}

} // namespace
