#include "core/AnswerTrail.h"

#include "support/QStringPrinter.h"
#include "support/Trails.h"

#include <gtest/gtest.h>

namespace {

struct MissCase {
    QString trail;
    int misses;
};

// Five digits an answer: the frequency it left, then the ticks still left (00: timed out or passed).
TEST(AnswerTrail, MissesAreTheAnswersThatLeftNoTime) {
    const MissCase cases[] = {
        {"", 0},
        {"20000", 1},
        {"05011", 0},
        {testing_support::trail(
             {"10030", "20000", "30000", "15012", "04001", "30000", "29959", "20000", "01060", "00230"}),
         4},
        // A damaged trail is read from its newest end: the two stray leading digits are no answer.
        {testing_support::trail({"00", "20000", "05011"}), 1},
    };
    for (const MissCase& c : cases)
        EXPECT_EQ(core::trailMisses(c.trail), c.misses) << c.trail.toStdString();
}

TEST(AnswerTrail, MostOftenMissedFirstThenTheHigherFrequency) {
    core::PersonalRecord r;
    r.Hrireki[1] = QStringLiteral("05011");
    r.Hrireki[2] = testing_support::trail({"20000", "05011", "20000"});
    r.Hrireki[3] = QStringLiteral("20000");
    r.Hrireki[4] = testing_support::trail({"20000", "30000", "30000"});
    r.Hrireki[5] = testing_support::trail({"20000", "20000"});
    r.Hrireki[6] = testing_support::trail({"20000", "20000"}); // beyond Nmax
    for (int q = 1; q <= 6; ++q)
        r.Hhindo[q] = 100;
    r.Hhindo[5] = 250;
    const auto missed = core::mostOftenMissed(r, 5);
    std::vector<std::pair<int, int>> order;
    for (const core::MissedQuestion& m : missed)
        order.emplace_back(m.question, m.misses);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{4, 3}, {5, 2}, {2, 2}, {3, 1}}));
    EXPECT_EQ(missed[2].answers, 3);
}

} // namespace
