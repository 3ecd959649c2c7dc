#include "FrequencyModel.h"

#include "Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr qint16 kMinFrequency = 1;
constexpr qint16 kMaxFrequency = 300;
constexpr int kTrailLength = 50; // ten commits of 3 + 2 digits

// A 16-bit counter stops at its top instead of wrapping negative.
qint16 incremented(qint16 counter) {
    return counter < std::numeric_limits<qint16>::max() ? qint16(counter + 1) : counter;
}

// The last n digits of a number, zero-padded ("00" in front, then cut from the right).
QString lastDigits(qint16 value, int n) {
    return (QStringLiteral("00") + QString::number(value)).right(n);
}

} // namespace

bool AskTest(qint16 F, double r) {
    return F > 100 * r;
}

FrequencyChange Change(qint16 F, qint16 e) {
    // Only a damaged record holds a frequency below 1; it is reckoned as 1 rather than dividing by 0.
    const double f = std::max(F, kMinFrequency);
    const double delta = nearest(f * (((e / 3.0) / std::sqrt(f)) * 100 - 100) / 100);
    const double held = std::clamp(f + delta, double(kMinFrequency), double(kMaxFrequency));
    const auto newFrequency = qint16(held);
    return {qint16(newFrequency - F), newFrequency};
}

qint16 Top(qint16 F) {
    const double f = std::max(F, kMinFrequency);
    return qint16(std::min(nearest(std::sqrt(f) * 20), double(kMaxFrequency)));
}

qint16 Wrong(qint16 Z) {
    return qint16(nearest(Z / 2.0));
}

void Commit(PersonalRecord& r, int q, qint16 newFrequency, qint16 Z) {
    r.Hhindo[q] = newFrequency;

    // A damaged record may hold a negative count or a mean past the longest time; they are taken
    // at the nearest value they can have, so the new mean stays within its range.
    const qint16 asked = std::max<qint16>(r.Hkaisu[q], 0);
    const double meanTicks = std::clamp<double>(nearest(r.Hbyo[q] / 100.0), 0, kTicksPerQuestion);
    // At the counter's top the oldest share of the mean gives way to the new answer.
    const qint16 count = incremented(asked);
    const qint32 earlier = count > asked ? asked : count - 1;
    const double s = earlier * meanTicks + Z;
    r.Hkaisu[q] = count;
    r.Hbyo[q] = qint16(nearest(s / count * 100));

    r.Hrireki[q] = (r.Hrireki[q] + lastDigits(newFrequency, 3)).right(kTrailLength);
    r.Hrireki[q] = (r.Hrireki[q] + lastDigits(Z, 2)).right(kTrailLength);
}

void GameEnd(PersonalRecord& r, qint16 Nmax, double sumOfRemainingTicks, int questionsOfGame,
             const QString& strategyName, const QString& dateText) {
    qint32 total = 0;
    for (int i = 1; i <= Nmax; ++i)
        total += r.Hhindo[i];
    r.Hgohin[0] = total;

    r.RirekiBi[0] = dateText;
    // A game without a committed question has no mean; it records 0 rather than dividing by 0.
    r.RirekiByo[0] = questionsOfGame > 0 ? qint16(nearest(sumOfRemainingTicks * 100 / questionsOfGame)) : 0;
    r.RirekiHou[0] = strategyName;

    r.Kaisu = incremented(r.Kaisu);

    for (int i = kHistorySlots - 1; i >= 1; --i) {
        r.Hgohin[i] = r.Hgohin[i - 1];
        r.RirekiBi[i] = r.RirekiBi[i - 1];
        r.RirekiByo[i] = r.RirekiByo[i - 1];
        r.RirekiHou[i] = r.RirekiHou[i - 1];
    }
}

} // namespace core
