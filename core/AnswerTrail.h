#pragma once

#include "core/SharedData.h"

#include <QString>
#include <vector>

// The answer trail of a question: the game appends five digits per answer (the frequency it left
// in three, the ticks still left in two) and keeps the last ten.
namespace core {

struct TrailEntry {
    int frequency = 0;
    int ticksLeft = 0;
};

// The answers of a trail, oldest first. The trail is read from its newest end, five digits to an
// answer, so that a damaged trail whose length is no multiple of five still shows its latest ones.
std::vector<TrailEntry> trailEntries(const QString& trail);

// The answers of the trail that left no time: the question timed out or was passed. (A wrong
// click before the right one only halves the time; the trail does not tell it apart.)
int trailMisses(const QString& trail);

struct MissedQuestion {
    int question = 0; // 1..Nmax
    int misses = 0;   // of the last ten answers
    int answers = 0;  // answers in the trail, at most ten
};

// The questions of the record that missed at least once in their trail: most misses first, then
// the higher frequency, then the question number.
std::vector<MissedQuestion> mostOftenMissed(const PersonalRecord& record, int Nmax);

} // namespace core
