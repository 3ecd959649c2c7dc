#include "core/AnswerTrail.h"

#include "core/Arithmetic.h"

#include <algorithm>

namespace core {

namespace {

constexpr int kEntryLength = 5;
constexpr int kSlots = 10;

// The trail's digits, read without the general number reader (a report reads millions); anything
// else in a damaged trail is read as any number would be.
int digitsValue(QStringView digits) {
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return int(textValue(digits.toString()));
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int missesIn(const std::vector<TrailEntry>& entries) {
    return int(
        std::count_if(entries.begin(), entries.end(), [](const TrailEntry& e) { return e.ticksLeft == 0; }));
}

} // namespace

std::vector<TrailEntry> trailEntries(const QString& trail) {
    const qsizetype count = std::min<qsizetype>(trail.size() / kEntryLength, kSlots);
    const qsizetype first = trail.size() - count * kEntryLength;
    std::vector<TrailEntry> entries;
    entries.reserve(size_t(count));
    for (qsizetype start = first; start < trail.size(); start += kEntryLength)
        entries.push_back({digitsValue(QStringView(trail).mid(start, 3)),
                           digitsValue(QStringView(trail).mid(start + 3, 2))});
    return entries;
}

int trailMisses(const QString& trail) {
    return missesIn(trailEntries(trail));
}

std::vector<MissedQuestion> mostOftenMissed(const PersonalRecord& record, int Nmax) {
    std::vector<MissedQuestion> missed;
    const int n = std::clamp(Nmax, 0, kMaxQuestions);
    for (int q = 1; q <= n; ++q) {
        const auto entries = trailEntries(record.Hrireki[q]);
        const int misses = missesIn(entries);
        if (misses > 0)
            missed.push_back({q, misses, int(entries.size())});
    }
    std::stable_sort(missed.begin(), missed.end(), [&](const MissedQuestion& a, const MissedQuestion& b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        return record.Hhindo[a.question] > record.Hhindo[b.question];
    });
    return missed;
}

} // namespace core
