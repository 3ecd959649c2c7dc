#pragma once

#include "SharedData.h"

namespace core {

constexpr qint16 kTicksPerQuestion = 60;

// Whether a question of setting 1 (自動) is taken, for a random r in [0, 1).
bool AskTest(qint16 F, double r);

struct FrequencyChange {
    qint16 delta;
    qint16 newFrequency;
};
// The change a commit after e elapsed ticks would give, held within 1..300.
FrequencyChange Change(qint16 F, qint16 e);

// The largest frequency a commit can produce (the value at time-out).
qint16 Top(qint16 F);

// Remaining ticks after a wrong click.
qint16 Wrong(qint16 Z);

// Records a committed answer of question q: the new frequency, count, mean remaining time, trail.
void Commit(PersonalRecord& r, int q, qint16 newFrequency, qint16 Z);

// Appends the game to the history: new total, entry 0, Kaisu + 1, shift of entries 30..1.
// The caller saves the record.
void GameEnd(PersonalRecord& r, qint16 Nmax, double sumOfRemainingTicks, int questionsOfGame,
             const QString& strategyName, const QString& dateText);

} // namespace core
