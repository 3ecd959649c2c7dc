#include "core/RecordChange.h"
#include "core/FrequencyModel.h"
#include "core/PersonalFile.h"

#include <gtest/gtest.h>

using core::PersonalRecord;
using core::RecordChange;

namespace {

// A set of five questions and a record of it with one game played.
struct Played {
    core::SharedData d;

    Played() {
        d.set.Nmax = 5;
        for (int i = 1; i <= 5; ++i)
            d.set.Mondai[i] = QStringLiteral("問%1").arg(i);
        core::InitPersonalData(d);
        core::Commit(d.record, 1, 120, 40);
        core::GameEnd(d.record, d.set.Nmax, 40, 1, QStringLiteral("標準"), QStringLiteral("27/01/01.09:00"));
    }

    // One more game on this computer: the answers (question, new frequency, remaining ticks).
    PersonalRecord game(std::initializer_list<std::array<int, 3>> answers, const QString& date) const {
        PersonalRecord r = d.record;
        double remaining = 0;
        for (const auto& [q, frequency, ticks] : answers) {
            core::Commit(r, q, qint16(frequency), qint16(ticks));
            remaining += ticks;
        }
        core::GameEnd(r, d.set.Nmax, remaining, int(answers.size()), QStringLiteral("集中"), date);
        return r;
    }
};

} // namespace

TEST(RecordChange, TwoGamesPlayedAtOnceBothCountInTheOrderTheyAreSaved) {
    const Played base;
    const PersonalRecord a = base.game({{1, 150, 30}, {3, 80, 50}}, QStringLiteral("27/01/02.10:00"));
    const PersonalRecord b = base.game({{1, 90, 10}, {2, 110, 20}}, QStringLiteral("27/01/02.10:01"));

    PersonalRecord file = base.d.record;
    RecordChange::between(base.d.record, a, base.d.set).applyTo(file, base.d.set);
    RecordChange::between(base.d.record, b, base.d.set).applyTo(file, base.d.set);

    EXPECT_EQ(file.Kaisu, 3);
    EXPECT_EQ(file.RirekiBi[1], QStringLiteral("27/01/02.10:01"));
    EXPECT_EQ(file.RirekiBi[2], QStringLiteral("27/01/02.10:00"));
    EXPECT_EQ(file.RirekiBi[3], QStringLiteral("27/01/01.09:00"));
    EXPECT_EQ(file.RirekiBi[4], core::kEmptyHistoryDate);
    EXPECT_EQ(file.RirekiHou[1], QStringLiteral("集中"));
    EXPECT_EQ(file.RirekiByo[1], b.RirekiByo[1]);

    // Question 1: answered once before and once in each game.
    EXPECT_EQ(file.Hkaisu[1], 3);
    EXPECT_EQ(file.Hbyo[1], qRound((40 + 30 + 10) / 3.0 * 100));
    EXPECT_EQ(file.Hrireki[1], QStringLiteral("12040") + QStringLiteral("15030") + QStringLiteral("09010"));
    EXPECT_EQ(file.Hhindo[1], 120 + 30 - 30);
    EXPECT_EQ(file.Hkaisu[2], 1);
    EXPECT_EQ(file.Hkaisu[3], 1);
    EXPECT_EQ(file.Hhindo[3], 80);
    EXPECT_EQ(file.Hkaisu[4], 0);

    // The last game's total holds the frequencies both games left.
    qint32 total = 0;
    for (int i = 1; i <= 5; ++i)
        total += file.Hhindo[i];
    EXPECT_EQ(file.Hgohin[1], total);
    EXPECT_EQ(file.Hgohin[0], total);
    EXPECT_EQ(file.Hgohin[2], a.Hgohin[1]);
}

TEST(RecordChange, OnlyTheSettingsChangedHereReplaceTheFilesAndFrequenciesStayInRange) {
    const Played base;
    PersonalRecord here = base.d.record;
    here.Senryaku = 4;
    here.Hsettei[2] = 0;
    here.Hhindo[5] = 300; // moved up by 200
    PersonalRecord file = base.d.record;
    file.MadoA = {1, 2, 3, 4}; // another computer's window
    file.Hsettei[3] = 2;
    file.Hhindo[5] = 250;

    const RecordChange change = RecordChange::between(base.d.record, here, base.d.set);
    EXPECT_FALSE(change.isEmpty());
    change.applyTo(file, base.d.set);
    EXPECT_EQ(file.Senryaku, 4);
    EXPECT_EQ(file.MadoA, (std::array<qint16, 4>{1, 2, 3, 4}));
    EXPECT_EQ(file.Hsettei[2], 0);
    EXPECT_EQ(file.Hsettei[3], 2);
    EXPECT_EQ(file.Hhindo[5], 300);
    EXPECT_EQ(file.Kaisu, base.d.record.Kaisu);
    EXPECT_TRUE(RecordChange::between(base.d.record, base.d.record, base.d.set).isEmpty());
}

// The teacher put a question in front while the game ran: each answer goes to its question's text.
TEST(RecordChange, AnswersFollowTheirQuestionIntoASetChangedMeanwhile) {
    const Played base;
    const PersonalRecord played = base.game({{2, 140, 25}}, QStringLiteral("27/01/02.11:00"));
    const RecordChange change = RecordChange::between(base.d.record, played, base.d.set);

    core::QuestionSet moved = base.d.set;
    moved.Nmax = 6;
    for (int i = 6; i >= 2; --i)
        moved.Mondai[i] = moved.Mondai[i - 1];
    moved.Mondai[1] = QStringLiteral("新しい問");
    PersonalRecord file;
    file.Hhindo.fill(100);
    change.applyTo(file, moved);
    EXPECT_EQ(file.Hkaisu[3], 1);
    EXPECT_EQ(file.Hhindo[3], 100 + 140 - 100);
    EXPECT_EQ(file.Hkaisu[2], 0);
}
