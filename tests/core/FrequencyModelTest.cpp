/*
 * Checks the arithmetic that turns an answer time into a question's frequency and keeps the
 * personal record up to date. Change, Top, Wrong and AskTest are tried on plain numbers, while
 * Commit and GameEnd write into a PersonalRecord created afresh in the test. Commit touches the
 * slots of one question; GameEnd sums the frequencies of the set and pushes the finished game onto
 * the history. Questions and history entries count from 1, and slot 0 of Hgohin and RirekiByo
 * holds the result of the game just ended.
 */
#include "core/FrequencyModel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace core;

namespace {

struct ChangeCase {
    qint16 F;
    qint16 e;
    qint16 delta;
    qint16 newFrequency;
};

TEST(FrequencyModel, ChangeFollowsTheAnswerTime) {
    // The change is taken again from the held frequency: 100 -> 1 is -99 (-100 before holding).
    const ChangeCase cases[] = {
        {100, 12, -60, 40}, {100, 15, -50, 50}, {100, 60, 100, 200}, {100, 0, -99, 1},  {50, 30, 21, 71},
        {45, 9, -25, 20},   {4, 1, -3, 1},      {1, 60, 19, 20},     {300, 60, 0, 300},
    };
    // The expected values fit 20 x √F x e / 60, rounded and held to 1..300: F=50 with e=30 gives
    // 141.4 / 2 = 70.7, so 71, a change of +21.
    for (const auto& c : cases) {
        const FrequencyChange change = Change(c.F, c.e);
        EXPECT_EQ(change.delta, c.delta) << "F=" << c.F << " e=" << c.e;
        EXPECT_EQ(change.newFrequency, c.newFrequency) << "F=" << c.F << " e=" << c.e;
    }
}

// Holds over the whole range: the meters show Top as the value a time-out will commit.
TEST(FrequencyModel, ChangeStaysInRangeAndReachesTopAtTimeOut) {
    for (qint16 F = 1; F <= 300; ++F) {
        for (qint16 e = 0; e <= kTicksPerQuestion; ++e) {
            const FrequencyChange change = Change(F, e);
            ASSERT_GE(change.newFrequency, 1) << "F=" << F << " e=" << e;
            ASSERT_LE(change.newFrequency, 300) << "F=" << F << " e=" << e;
            ASSERT_EQ(change.delta, change.newFrequency - F) << "F=" << F << " e=" << e;
        }
        EXPECT_EQ(Change(F, 0).newFrequency, 1) << "F=" << F;
        EXPECT_EQ(Change(F, kTicksPerQuestion).newFrequency, Top(F)) << "F=" << F;
    }
}

TEST(FrequencyModel, TopIsCappedAt300) {
    EXPECT_EQ(Top(100), 200);
    // 20 x √50 is 141.4, while 20 x √300 would be 346 and is cut to 300.
    EXPECT_EQ(Top(50), 141);
    EXPECT_EQ(Top(300), 300);
    EXPECT_EQ(Top(1), 20);
}

TEST(FrequencyModel, WrongHalvesToTheEvenNeighbour) {
    // 22.5 goes to 22 but 23.5 to 24, so rounding halves up would fail on 45 and on 1.
    const std::pair<qint16, qint16> cases[] = {{45, 22}, {47, 24}, {1, 0}, {60, 30}, {0, 0}};
    for (auto [before, after] : cases)
        EXPECT_EQ(Wrong(before), after) << "Z=" << before;
}

TEST(FrequencyModel, AskTestTakesInProportionToFrequency) {
    EXPECT_TRUE(AskTest(100, 0.999));
    EXPECT_TRUE(AskTest(300, 0.999));
    // The draw has to lie strictly below F / 100: for 50, 0.49 passes and 0.5 does not. From 100
    // up, a draw below 1 cannot miss.
    EXPECT_TRUE(AskTest(50, 0.49));
    EXPECT_FALSE(AskTest(50, 0.5));
    EXPECT_TRUE(AskTest(1, 0.0));
    EXPECT_FALSE(AskTest(1, 0.01));
}

TEST(FrequencyModel, CommitUpdatesCountMeanAndTrail) {
    PersonalRecord r;
    // The mean is kept in hundredths of a tick, 37 as 3700. A trail entry is three digits of
    // frequency and two of ticks, here 040 and 37.
    Commit(r, 3, 40, 37);
    EXPECT_EQ(r.Hhindo[3], 40);
    EXPECT_EQ(r.Hkaisu[3], 1);
    EXPECT_EQ(r.Hbyo[3], 3700);
    EXPECT_EQ(r.Hrireki[3], "04037");

    // Two earlier answers with a mean of 37.5 ticks: the old mean is first brought to 38, so Z = 0
    // gives (2 x 38 + 0) / 3 = 25.33 and Z = 20 gives s = 2 x 38 + 20 = 96, / 3 = 32.
    struct MeanCase {
        int q;
        qint16 newFrequency;
        qint16 Z;
        qint16 Hbyo;
    };
    for (const MeanCase& c : {MeanCase{4, 300, 0, 2533}, MeanCase{5, 7, 20, 3200}}) {
        r.Hkaisu[c.q] = 2;
        r.Hbyo[c.q] = 3750;
        Commit(r, c.q, c.newFrequency, c.Z);
        EXPECT_EQ(r.Hkaisu[c.q], 3) << c.q;
        EXPECT_EQ(r.Hbyo[c.q], c.Hbyo) << c.q;
    }
    EXPECT_EQ(r.Hrireki[4], "30000");
}

TEST(FrequencyModel, TrailKeepsTheLastTenCommits) {
    PersonalRecord r;
    const QString full = QStringLiteral("10060") + QStringLiteral("12345").repeated(9);
    r.Hrireki[1] = full;
    // Ten entries of five characters fill the trail, so adding 00805 pushes out the oldest one,
    // 10060.
    Commit(r, 1, 8, 5);
    EXPECT_EQ(r.Hrireki[1], full.mid(5) + QStringLiteral("00805"));
}

// The count saturates instead of wrapping negative; the mean stays a mean.
TEST(FrequencyModel, CommitCountStopsAtItsTop) {
    PersonalRecord r;
    r.Hkaisu[1] = std::numeric_limits<qint16>::max();
    r.Hbyo[1] = 6000;
    // The count is already 32767, the most a qint16 holds. An answer equal to the old mean of
    // 60.00 ticks has to leave that mean at 6000.
    Commit(r, 1, 50, 60);
    EXPECT_EQ(r.Hkaisu[1], std::numeric_limits<qint16>::max());
    EXPECT_EQ(r.Hbyo[1], 6000);
}

TEST(FrequencyModel, GameEndRecordsAndShiftsTheHistory) {
    PersonalRecord r;
    const qint16 nmax = 4;
    r.Hhindo[1] = 40;
    r.Hhindo[2] = 300;
    r.Hhindo[3] = 1;
    r.Hhindo[4] = 100;
    r.Hhindo[5] = 999; // beyond Nmax: not part of the set
    for (int i = 1; i <= 30; ++i) {
        r.Hgohin[i] = 1000 + i;
        r.RirekiBi[i] = QStringLiteral("day %1").arg(i);
        r.RirekiByo[i] = qint16(i);
        r.RirekiHou[i] = QStringLiteral("way %1").arg(i);
    }
    r.Kaisu = 30;

    const int remaining[] = {40, 0, 33, 60, 12, 25, 50, 7};
    double sum = 0;
    for (int z : remaining)
        sum += z;
    // The frequencies 40 + 300 + 1 + 100 make 441, without the 999. The times add up to 227, and
    // 227 / 8 = 28.375 ticks is 2837.5 hundredths.
    GameEnd(r, nmax, sum, 8, QStringLiteral("広域"), QStringLiteral("24/05/01.10:00"));

    EXPECT_EQ(r.Hgohin[0], 441);
    EXPECT_EQ(r.RirekiByo[0], 2838); // 2837.5 to the even neighbour
    EXPECT_EQ(r.Kaisu, 31);
    EXPECT_EQ(r.Hgohin[1], 441);
    EXPECT_EQ(r.RirekiBi[1], "24/05/01.10:00");
    EXPECT_EQ(r.RirekiByo[1], 2838);
    EXPECT_EQ(r.RirekiHou[1], "広域");
    EXPECT_EQ(r.Hgohin[2], 1001);
    EXPECT_EQ(r.RirekiBi[2], "day 1");
    // Old entry 29 moves into the last slot and old entry 30 drops out.
    EXPECT_EQ(r.Hgohin[30], 1029);
    EXPECT_EQ(r.RirekiHou[30], "way 29");
}

TEST(FrequencyModel, GameEndWithoutQuestionsRecordsNoMean) {
    PersonalRecord r;
    // With no questions asked there is nothing to divide by, so the mean is 0, yet the game still
    // counts.
    GameEnd(r, 0, 0, 0, QString(), QString());
    EXPECT_EQ(r.RirekiByo[1], 0);
    EXPECT_EQ(r.Kaisu, 1);
}

} // namespace

TEST(FrequencyModel, ADamagedZeroOrNegativeFrequencyIsReckonedAsOne) {
    for (qint16 F : {qint16(0), qint16(-5)}) {
        EXPECT_EQ(Change(F, 60).newFrequency, Change(1, 60).newFrequency);
        EXPECT_EQ(Change(F, 0).newFrequency, 1);
        // 20 is also Top(1), so both values are raised to 1 before use.
        EXPECT_EQ(Top(F), 20);
    }
}
