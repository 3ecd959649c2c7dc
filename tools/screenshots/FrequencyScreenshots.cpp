// The per-question window on the bundled prefecture set, with invented answers: questions asked
// often and seldom, fast and slow, some above the scales, some never, in all three settings.
#include "Screenshots.h"

#include "screens/home/FrequencyWindow.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace screenshots {
namespace {

// One invented answer. It is stored as three digits and two digits, so the values must stay within
// 0 to 999 and 0 to 99.
struct Answer {
    int frequency;
    int ticksLeft;
};

// The first page as the picture shows it; the other questions get answers of a simple pattern.
const std::vector<std::vector<Answer>> kFirstPage{
    {{200, 20}, {150, 30}, {90, 40}, {60, 45}, {40, 48}, {25, 52}, {15, 54}, {9, 56}, {5, 57}, {3, 58}},
    {{150, 20}, {210, 10}, {270, 5}},
    {},
    {{100, 40}, {80, 42}, {95, 35}, {70, 44}, {60, 46}},
    {{180, 25}, {120, 32}, {160, 15}, {110, 38}, {75, 44}, {90, 30}, {55, 47}, {35, 50}, {48, 46}, {30, 51}},
    {{45, 50}},
    {{100, 30}, {130, 28}, {60, 44}, {300, 2}, {200, 22}, {120, 36}, {80, 42}},
    {},
};
// Runs parallel to kFirstPage and must be as long, since only that list's size is checked before
// both are indexed.
const std::vector<qint16> kFirstSettings{1, 2, 1, 0, 1, 2, 1, 0};

// Packs each answer into five characters, oldest first: {90, 40} becomes "09040".
void record(core::PersonalRecord& r, int q, const std::vector<Answer>& answers, qint16 setting) {
    r.Hrireki[q].clear();
    for (const Answer& a : answers)
        r.Hrireki[q] += QStringLiteral("%1%2")
                            .arg(a.frequency, 3, 10, QLatin1Char('0'))
                            .arg(a.ticksLeft, 2, 10, QLatin1Char('0'));
    // Fifty characters hold ten answers; with more, the oldest would drop off the front.
    r.Hrireki[q] = r.Hrireki[q].right(50);
    // A full history counts four answers more than it holds, 14 for 10, like a question asked more
    // often than is recorded.
    r.Hkaisu[q] = qint16(answers.size() + (answers.size() == 10 ? 4 : 0));
    // The current frequency is that of the latest answer, or 100 for a question never asked.
    r.Hhindo[q] = qint16(answers.empty() ? 100 : answers.back().frequency);
    r.Hsettei[q] = setting;
}

void inventAnswers(core::SharedData& d) {
    for (int q = 1; q <= d.set.Nmax; ++q) {
        if (q <= int(kFirstPage.size())) {
            record(d.record, q, kFirstPage[std::size_t(q - 1)], kFirstSettings[std::size_t(q - 1)]);
            continue;
        }
        // Question 13 gets 13 % 11 = 2 answers, {107, 34} and {96, 37}. The lower bound of 1 keeps
        // high question numbers from giving zero or negative frequencies.
        std::vector<Answer> answers;
        for (int k = 0; k < q % 11; ++k)
            answers.push_back({std::max(1, 120 - 11 * k - q), 30 + (q * 7 + k * 3) % 29});
        // The first test wins: question 10 meets both conditions and gets setting 0, not 2.
        record(d.record, q, answers, qint16(q % 7 == 3 ? 0 : q % 9 == 1 ? 2 : 1));
    }
}

} // namespace

bool drawFrequencyWindow(const QString& directory) {
    QTemporaryDir dir;
    const QString monFile = dir.filePath(QStringLiteral("kencho.mon"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(NORREL_SAMPLES "/kencho.mon"), monFile)) {
        std::fprintf(stderr, "norrel_screenshots: could not copy the prefecture set\n");
        return false;
    }
    // QFile::copy carries the permissions over, so a read-only sample would give a read-only copy.
    QFile::setPermissions(monFile, QFile::ReadOwner | QFile::WriteOwner);
    core::SharedData d;
    core::InitStartUpConstants(d);
    d.settings.AppDir = dir.path() + u'/';
    testing_support::ScriptedDialogs dialogs;
    testing_support::loadCreatingPersonalFile(d, dialogs, monFile);
    // A failed check inside the loader does not end this function, so the test failure flag is
    // read here.
    if (::testing::Test::HasFailure())
        return false;
    // Comes after loading, which supplies the question count that bounds the loop.
    inventAnswers(d);

    screens::FrequencyWindowPlace place;
    screens::FrequencyWindow window(d, dialogs, place);
    window.show();
    return save(window, directory, "frequency.png");
}

} // namespace screenshots
