// Cost of one whole game on the text screen's engine: eight questions answered in a mix of
// ways (right after some ticks, wrong then right, pass, time-out), the end of the game with its
// save of the personal file, and the close of the game with the strategy and the second save.
#include "BenchSupport.h"

#include "screens/game/engine/GameEngine.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bench_support::QuietDialogs;

// One of the sample sets, copied into a temporary directory and loaded with a new record.
core::SharedData loadedSample(const QTemporaryDir& dir) {
    core::SharedData d;
    QuietDialogs dialogs(true);
    bench_support::loadSample(dir, QStringLiteral("kencho.mon"), d, dialogs);
    return d;
}

void playGame(screens::GameEngine& engine) {
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
    };
    const auto right = [&] { engine.clickAnswer(engine.state().Seikai); };
    const auto wrong = [&] { engine.clickAnswer(engine.state().Seikai % engine.blockSize() + 1); };
    engine.prepare();
    engine.start();
    for (int round = 0; round < 2; ++round) {
        ticks(20), right();
        ticks(10), wrong(), ticks(5), right();
        ticks(3), engine.start(), ticks(1), engine.start();
    }
    ticks(60), engine.start();
    ticks(60);
    engine.closeGame({{60, 3504, 9528, 6492}, {0, 0, 3000, 2000}});
}

void WholeGameWithTwoSaves(benchmark::State& state) {
    QTemporaryDir dir;
    const core::SharedData loaded = loadedSample(dir);
    QuietDialogs dialogs(true);
    for (auto _ : state) {
        core::SharedData d = loaded;
        QRandomGenerator generator(1);
        screens::GameEngine engine(
            d, dialogs, [&] { return generator.generateDouble(); },
            [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); });
        playGame(engine);
        if (engine.phase() != screens::GamePhase::Closed)
            state.SkipWithError("the scripted game did not reach its end");
        benchmark::DoNotOptimize(d.record.Hgohin);
    }
}
BENCHMARK(WholeGameWithTwoSaves)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
