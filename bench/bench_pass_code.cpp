// The cost of one guess at a pass code: what checking a typed code against men_id costs the
// member at the keyboard, and what each of the 10,000 four-digit codes costs someone holding a
// copy of the file. The stored form of an earlier version is measured beside it.
#include "core/PassCode.h"

#include <benchmark/benchmark.h>

namespace {

void GuessAtAStoredCode(benchmark::State& state) {
    const QString stored = core::newPassCodeForm(QStringLiteral("4321"));
    int guess = 0;
    for (auto _ : state) {
        const QString typed = QStringLiteral("%1").arg(guess++ % 10000, 4, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(core::sameStoredForm(stored, core::passCodeHashLike(stored, "012", typed)));
    }
}
BENCHMARK(GuessAtAStoredCode)->Unit(benchmark::kMillisecond)->UseRealTime();

void GuessAtAnEarlierStoredCode(benchmark::State& state) {
    const QString stored = core::earlierPassCodeForm("012", QStringLiteral("4321"));
    int guess = 0;
    for (auto _ : state) {
        const QString typed = QStringLiteral("%1").arg(guess++ % 10000, 4, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(core::sameStoredForm(stored, core::passCodeHashLike(stored, "012", typed)));
    }
}
BENCHMARK(GuessAtAnEarlierStoredCode)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
