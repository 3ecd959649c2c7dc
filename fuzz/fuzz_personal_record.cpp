// The personal record reader: any bytes beside a small set load without a fault, a game can be
// played on what was loaded (every counter stays in range), and the record saved loads back the same.
#include "FuzzSupport.h"

#include "core/FrequencyModel.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"

using namespace core;

namespace {

const QByteArray kSet =
    "3,\"j24\",\"fuzz\"\r\n0,\"\",\"g\"\r\n10,\"a\",\"q1\"\r\n10,\"b\",\"q2\"\r\n10,\"c\",\"q3\"\r\n";

std::unique_ptr<SharedData> load(const QString& monFile) {
    auto d = std::make_unique<SharedData>();
    d->set.MonFile = monFile;
    d->member.MemberCode = QStringLiteral("001");
    d->member.MemberName = QStringLiteral("fuzz");
    fuzzing::QuietDialogs dialogs;
    LoadQuestionSet(*d, dialogs);
    return d;
}

void requireSameRecord(const PersonalRecord& a, const PersonalRecord& b, int n) {
    for (int i = 1; i <= n; ++i) {
        fuzzing::require(a.Hhindo[i] == b.Hhindo[i] && a.Hsettei[i] == b.Hsettei[i],
                         "frequencies and settings");
        fuzzing::require(a.Hkaisu[i] == b.Hkaisu[i] && a.Hbyo[i] == b.Hbyo[i], "counts and means");
    }
    // Slot 0 of the history is the game just played, kept only as the total of line 2.
    fuzzing::require(a.Hgohin == b.Hgohin, "the totals");
    for (int i = 1; i < kHistorySlots; ++i)
        fuzzing::require(a.RirekiByo[i] == b.RirekiByo[i], "the times of the history");
    fuzzing::require(a.Kaisu == b.Kaisu, "the game count");
    fuzzing::require(a.Senryaku == b.Senryaku && a.Shutsudai == b.Shutsudai, "the strategy");
    fuzzing::require(a.MadoA == b.MadoA && a.MadoB == b.MadoB && a.MadoC == b.MadoC, "the placements");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString monFile = fuzzing::writeFile(QStringLiteral("rec.mon"), kSet);
    fuzzing::writeFile(QStringLiteral("rec.001"), fuzzing::bytesOf(data, size));
    const auto d = load(monFile);
    PersonalRecord& r = d->record;
    for (int q = 1; q <= d->set.Nmax; ++q) {
        const FrequencyChange change = Change(r.Hhindo[q], 30);
        fuzzing::require(change.newFrequency >= 1 && change.newFrequency <= 300,
                         "a frequency stays in 1..300");
        Commit(r, q, change.newFrequency, 30);
        fuzzing::require(r.Hkaisu[q] >= 1 && r.Hbyo[q] >= 0 && r.Hbyo[q] <= 6000,
                         "a commit keeps its counters");
        Top(r.Hhindo[q]);
    }
    GameEnd(r, d->set.Nmax, 90, d->set.Nmax, QStringLiteral("fuzz"), QStringLiteral("26/12/20.10:00"));
    fuzzing::QuietDialogs dialogs;
    if (!SavePersonalFile(*d, dialogs).isWritten())
        return 0; // refused by one of its guards, which said why
    const auto again = load(monFile);
    requireSameRecord(r, again->record, d->set.Nmax);
    return 0;
}
