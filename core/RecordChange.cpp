#include "RecordChange.h"

#include "Arithmetic.h"
#include "FrequencyModel.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

constexpr qint16 kMinFrequency = 1;
constexpr qint16 kMaxFrequency = 300;
constexpr int kTrailLength = 50;
constexpr int kTrailPerAnswer = 5; // 3 digits of frequency, 2 of remaining ticks
constexpr qint64 kMaxHundredthsTicks = qint64(kTicksPerQuestion) * 100;

template <typename T> std::optional<T> ifChanged(const T& before, const T& after) {
    return before == after ? std::nullopt : std::optional<T>(after);
}

template <typename T> void takeIfSet(T& field, const std::optional<T>& value) {
    if (value)
        field = *value;
}

qint16 counted(qint64 n) {
    return qint16(std::clamp<qint64>(n, 0, std::numeric_limits<qint16>::max()));
}

// Question i when its text is the key, else the first question with that text, else 0.
int questionWithText(const QuestionSet& set, int i, const QString& key) {
    if (i >= 1 && i <= set.Nmax && set.Mondai[i] == key)
        return i;
    for (int j = 1; j <= set.Nmax; ++j)
        if (set.Mondai[j] == key)
            return j;
    return 0;
}

int questionCount(const QuestionSet& set) {
    return std::clamp<int>(set.Nmax, 0, kMaxQuestions);
}

qint32 frequencySum(const PersonalRecord& r, const QuestionSet& set) {
    qint32 total = 0;
    for (int i = 1; i <= questionCount(set); ++i)
        total += r.Hhindo[i];
    return total;
}

} // namespace

RecordChange RecordChange::between(const PersonalRecord& before, const PersonalRecord& after,
                                   const QuestionSet& set) {
    RecordChange c;
    c.gamesCounted_ = qint16(std::max(0, after.Kaisu - before.Kaisu));
    for (int i = 1; i <= std::min<int>(c.gamesCounted_, kHistorySlots - 1); ++i)
        c.games_.push_back({after.Hgohin[i], after.RirekiBi[i], after.RirekiByo[i], after.RirekiHou[i]});
    c.totalChange_ = after.Hgohin[0] - before.Hgohin[0];
    c.totalAfter_ = after.Hgohin[0];
    c.frequencySum_ = frequencySum(after, set);

    for (int i = 1; i <= questionCount(set); ++i) {
        Question q;
        q.key = set.Mondai[i];
        q.position = i;
        q.frequencyChange = qint16(after.Hhindo[i] - before.Hhindo[i]);
        q.setting = ifChanged(before.Hsettei[i], after.Hsettei[i]);
        q.answers = counted(qint64(after.Hkaisu[i]) - before.Hkaisu[i]);
        if (q.answers > 0) {
            q.hundredthsTicks =
                qint64(after.Hbyo[i]) * after.Hkaisu[i] - qint64(before.Hbyo[i]) * before.Hkaisu[i];
            q.trailAdded = after.Hrireki[i].right(kTrailPerAnswer * q.answers);
        } else {
            q.countSet = ifChanged(before.Hkaisu[i], after.Hkaisu[i]);
            q.meanSet = ifChanged(before.Hbyo[i], after.Hbyo[i]);
            q.trailSet = ifChanged(before.Hrireki[i], after.Hrireki[i]);
        }
        if (q.frequencyChange != 0 || q.setting || q.answers > 0 || q.countSet || q.meanSet || q.trailSet)
            c.questions_.push_back(std::move(q));
    }

    c.Senryaku = ifChanged(before.Senryaku, after.Senryaku);
    c.Shutsudai = ifChanged(before.Shutsudai, after.Shutsudai);
    c.OtasukeShu = ifChanged(before.OtasukeShu, after.OtasukeShu);
    c.SeigyoA = ifChanged(before.SeigyoA, after.SeigyoA);
    c.SeigyoB = ifChanged(before.SeigyoB, after.SeigyoB);
    c.Hyojibyo = ifChanged(before.Hyojibyo, after.Hyojibyo);
    c.Junjo = ifChanged(before.Junjo, after.Junjo);
    c.FontMei = ifChanged(before.FontMei, after.FontMei);
    c.MadoA = ifChanged(before.MadoA, after.MadoA);
    c.MadoB = ifChanged(before.MadoB, after.MadoB);
    c.MadoC = ifChanged(before.MadoC, after.MadoC);
    return c;
}

bool RecordChange::isEmpty() const {
    return gamesCounted_ == 0 && questions_.empty() && totalChange_ == 0 && !Senryaku && !Shutsudai &&
           !OtasukeShu && !SeigyoA && !SeigyoB && !Hyojibyo && !Junjo && !FontMei && !MadoA && !MadoB &&
           !MadoC;
}

void RecordChange::applyTo(PersonalRecord& r, const QuestionSet& set) const {
    for (const Question& q : questions_) {
        const int i = questionWithText(set, q.position, q.key);
        if (i == 0)
            continue; // the question is no longer in the set
        if (q.frequencyChange != 0)
            r.Hhindo[i] =
                qint16(std::clamp<int>(r.Hhindo[i] + q.frequencyChange, kMinFrequency, kMaxFrequency));
        takeIfSet(r.Hsettei[i], q.setting);
        if (q.answers > 0) {
            const qint64 earlier = std::max<qint16>(r.Hkaisu[i], 0);
            const qint16 count = counted(earlier + q.answers);
            const qint64 hundredths =
                earlier * std::clamp<qint64>(r.Hbyo[i], 0, kMaxHundredthsTicks) + q.hundredthsTicks;
            r.Hkaisu[i] = count;
            r.Hbyo[i] = qint16(
                std::clamp<qint64>(qint64(nearest(double(hundredths) / count)), 0, kMaxHundredthsTicks));
            r.Hrireki[i] = (r.Hrireki[i] + q.trailAdded).right(kTrailLength);
        }
        takeIfSet(r.Hkaisu[i], q.countSet);
        takeIfSet(r.Hbyo[i], q.meanSet);
        takeIfSet(r.Hrireki[i], q.trailSet);
    }
    applyGames(r, set);
    applySettings(r);
}

void RecordChange::applyGames(PersonalRecord& r, const QuestionSet& set) const {
    if (gamesCounted_ == 0) {
        r.Hgohin[0] += totalChange_;
        return;
    }
    const int added = int(games_.size());
    for (int i = kHistorySlots - 1; i > added; --i) {
        r.Hgohin[i] = r.Hgohin[i - added];
        r.RirekiBi[i] = r.RirekiBi[i - added];
        r.RirekiByo[i] = r.RirekiByo[i - added];
        r.RirekiHou[i] = r.RirekiHou[i - added];
    }
    for (int k = 0; k < added; ++k) {
        const Game& g = games_[std::size_t(k)];
        r.Hgohin[k + 1] = g.total;
        r.RirekiBi[k + 1] = g.date;
        r.RirekiByo[k + 1] = g.meanTicks;
        r.RirekiHou[k + 1] = g.strategy;
    }
    // The newest game ends on the frequencies of the games recorded before it: what they moved
    // the total by moves its total too.
    const qint32 othersMoved = frequencySum(r, set) - frequencySum_;
    r.Hgohin[1] += othersMoved;
    r.Hgohin[0] = totalAfter_ + othersMoved;
    r.RirekiBi[0] = r.RirekiBi[1];
    r.RirekiByo[0] = r.RirekiByo[1];
    r.RirekiHou[0] = r.RirekiHou[1];
    r.Kaisu = counted(qint64(r.Kaisu) + gamesCounted_);
}

void RecordChange::applySettings(PersonalRecord& r) const {
    takeIfSet(r.Senryaku, Senryaku);
    takeIfSet(r.Shutsudai, Shutsudai);
    takeIfSet(r.OtasukeShu, OtasukeShu);
    takeIfSet(r.SeigyoA, SeigyoA);
    takeIfSet(r.SeigyoB, SeigyoB);
    takeIfSet(r.Hyojibyo, Hyojibyo);
    takeIfSet(r.Junjo, Junjo);
    takeIfSet(r.FontMei, FontMei);
    takeIfSet(r.MadoA, MadoA);
    takeIfSet(r.MadoB, MadoB);
    takeIfSet(r.MadoC, MadoC);
}

} // namespace core
