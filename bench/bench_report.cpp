// The class overview of a folder of 50 sets of 100 questions, each with the records of 100
// members (30 games of history, a trail on every question): `norrel report` reads all 5,000.
#include "BenchSupport.h"

#include "core/ClassReport.h"
#include "core/PersonalFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSets = 50;
constexpr int kMembers = 100;
constexpr int kQuestions = 100;

// The folder, written once for all runs; false when it cannot be.
bool writeClassFolder(const QTemporaryDir& dir) {
    bench_support::QuietDialogs dialogs(true);
    for (int s = 1; s <= kSets; ++s) {
        core::SharedData d;
        core::QuestionSet& set = d.set;
        set.MonFile = dir.filePath(QStringLiteral("set%1.mon").arg(s, 2, 10, QLatin1Char('0')));
        set.Nmax = kQuestions;
        set.Zokusei = QStringLiteral("j42");
        set.Taitoru = core::FieldValue::text(QStringLiteral("第%1の問題集").arg(s));
        set.Janru = core::FieldValue::text(QStringLiteral("計測用"));
        for (int i = 1; i <= kQuestions; ++i) {
            set.Mochibyo[i] = 30;
            set.Kaito[i] = QStringLiteral("答えその%1").arg(i);
            set.Mondai[i] = QStringLiteral("第%1問　次のうち、もっとも適切なものを一つ選びなさい。").arg(i);
        }
        if (!core::SaveQuestionSet(d).isWritten())
            return false;
        core::InitPersonalData(d);
        core::PersonalRecord& r = d.record;
        for (int i = 1; i <= kQuestions; ++i) {
            r.Hhindo[i] = qint16(1 + (i * 7) % 300);
            r.Hkaisu[i] = 10;
            r.Hrireki[i] = QStringLiteral("10050101450993009801100112000020000050111450993009801");
        }
        for (int i = 1; i < core::kHistorySlots; ++i) {
            r.Hgohin[i] = 10000 - i * 10;
            r.RirekiBi[i] = QStringLiteral("26/12/19.10:15");
            r.RirekiHou[i] = QStringLiteral("標準");
        }
        r.Kaisu = 30;
        d.member.MemberCode = QStringLiteral("001");
        d.member.MemberName = QStringLiteral("計測用の生徒");
        if (!core::SavePersonalFile(d, dialogs).isWritten())
            return false;
        const QString first = core::personalFileName(set.MonFile, d.member.MemberCode);
        for (int m = 2; m <= kMembers; ++m)
            if (!QFile::copy(first, core::personalFileName(
                                        set.MonFile, QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0')))))
                return false;
    }
    return true;
}

void ClassReportOfAFolder(benchmark::State& state) {
    static QTemporaryDir dir;
    static const bool written = writeClassFolder(dir);
    if (!written) {
        state.SkipWithError("could not write the folder");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const core::ClassReport report = core::buildClassReport(dir.path());
        rows = report.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["records"] = double(rows);
}
BENCHMARK(ClassReportOfAFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
