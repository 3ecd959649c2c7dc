// Cost of re-assigning the selection settings and of the per-setting tally on a full set of
// 300 questions, the two steps the home screen runs after every game and every strategy pick.
#include "core/SharedData.h"
#include "core/Strategies.h"

#include <benchmark/benchmark.h>

namespace {

// A full set whose frequencies cover every band, in a fixed scattered order.
core::SharedData fullSet() {
    core::SharedData d;
    d.set.Nmax = core::kMaxQuestions;
    quint32 x = 12345;
    for (int q = 1; q <= d.set.Nmax; ++q) {
        x = x * 1103515245u + 12345u;
        d.record.Hhindo[q] = qint16(1 + (x >> 16) % 300);
        d.record.Hsettei[q] = q % 25 == 0 ? 2 : 1;
    }
    return d;
}

void ApplyStrategyOn300(benchmark::State& state) {
    core::SharedData d = fullSet();
    d.record.Senryaku = qint16(state.range(0));
    for (auto _ : state) {
        core::StrategyOutcome outcome = core::ApplyStrategy(d);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(ApplyStrategyOn300)->DenseRange(1, 5)->ArgName("Senryaku");

void TallySettingsOn300(benchmark::State& state) {
    core::SharedData d = fullSet();
    for (auto _ : state) {
        core::TallySettings(d);
        benchmark::DoNotOptimize(d.strategy.SetteiHeikin);
    }
}
BENCHMARK(TallySettingsOn300);

} // namespace

BENCHMARK_MAIN();
