// Cost of the text game window on the bundled 47-question sample (4 x 2 answers), drawn by the
// offscreen platform: one tick (the engine's step, the rendering of its view and a synchronous
// repaint of the whole window), and the window made and shown from a loaded set until painted.
#include "BenchSupport.h"

#include "WidgetBenchmarks.h"
#include "screens/game/TextGameWindow.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LoadedSample {
    QTemporaryDir dir;
    core::SharedData d;
    bench_support::QuietDialogs dialogs{true}; // yes to the creation of the personal file

    LoadedSample() { bench_support::loadSample(dir, QStringLiteral("kencho.mon"), d, dialogs); }
};

std::unique_ptr<screens::TextGameWindow> openForm(LoadedSample& sample, QRandomGenerator& generator) {
    auto form = std::make_unique<screens::TextGameWindow>(
        sample.d, sample.dialogs, [&generator] { return generator.generateDouble(); },
        [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8)); });
    form->show();
    QCoreApplication::processEvents();
    return form;
}

QPushButton* command(screens::TextGameWindow& form, const char* name) {
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Keeps a question running: goes on after a time-out, starts a new game after the last one.
void keepAsking(screens::TextGameWindow& form) {
    using screens::GamePhase;
    switch (form.engine().phase()) {
    case GamePhase::Asking:
        return;
    case GamePhase::Loaded:
    case GamePhase::Closed:
        command(form, "Command16")->click();
        command(form, "Command17")->click();
        return;
    case GamePhase::Prepared:
    case GamePhase::AwaitingConfirmation:
        command(form, "Command17")->click();
        return;
    case GamePhase::Ended:
        form.engine().closeGame({form.placement(), {}});
        command(form, "Command16")->click();
        command(form, "Command17")->click();
        return;
    }
}

void TickWithRepaint(benchmark::State& state) {
    LoadedSample sample;
    QRandomGenerator generator(20240506);
    auto form = openForm(sample, generator);
    form->findChild<QObject*>(QStringLiteral("Timer1"))->setProperty("interval", 24 * 3600 * 1000);
    for (auto _ : state) {
        state.PauseTiming();
        keepAsking(*form);
        state.ResumeTiming();
        form->tick();
        form->repaint();
    }
}
BENCHMARK(TickWithRepaint)->Unit(benchmark::kMicrosecond);

void ShowFromLoadedSet(benchmark::State& state) {
    LoadedSample sample;
    QRandomGenerator generator(20240506);
    for (auto _ : state) {
        auto form = openForm(sample, generator);
        form->repaint();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowFromLoadedSet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWidgetBenchmarks(argc, argv);
}
