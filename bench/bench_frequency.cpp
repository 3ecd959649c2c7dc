// Cost of the per-question window on a set of 300 questions, each with a full trail of ten
// answers, drawn by the offscreen platform: the window made and shown until painted, and one page
// (▼次の頁 or ▲前の頁: eight rows filled, their texts fitted, their graphs drawn) with a
// synchronous repaint of the whole window.
#include "BenchSupport.h"
#include "WidgetBenchmarks.h"
#include "screens/home/FrequencyWindow.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Questions of one to three lines and of different lengths, asked ten times or more.
core::SharedData threeHundredQuestions() {
    core::SharedData d;
    core::InitStartUpConstants(d);
    d.set.Nmax = core::kMaxQuestions;
    d.set.Taitoru = core::FieldValue::text(QStringLiteral("三百問の問題集"));
    for (int q = 1; q <= d.set.Nmax; ++q) {
        QString text = QStringLiteral("第%1問：この問題の答えはどれでしょうか").arg(q);
        if (q % 3 == 1)
            text += QStringLiteral("\r\n二行目の説明");
        if (q % 5 == 2)
            text += QStringLiteral("\r\n三行目");
        d.set.Mondai[q] = text.repeated(1 + q % 2);
        d.set.Kaito[q] = QStringLiteral("答え%1").arg(q);
        QString trail;
        for (int k = 0; k < 10; ++k)
            trail += QStringLiteral("%1%2")
                         .arg((q * 7 + k * 31) % 300 + 1, 3, 10, QLatin1Char('0'))
                         .arg((q + k * 13) % 60, 2, 10, QLatin1Char('0'));
        d.record.Hrireki[q] = trail;
        d.record.Hkaisu[q] = qint16(10 + q % 20);
        d.record.Hhindo[q] = qint16(q % 300 + 1);
        d.record.Hsettei[q] = qint16(q % 3);
    }
    return d;
}

void OpenOn300Questions(benchmark::State& state) {
    core::SharedData d = threeHundredQuestions();
    bench_support::QuietDialogs dialogs(true);
    screens::FrequencyWindowPlace place;
    for (auto _ : state) {
        auto window = std::make_unique<screens::FrequencyWindow>(d, dialogs, place);
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenOn300Questions)->Unit(benchmark::kMillisecond);

void PageWithRepaint(benchmark::State& state) {
    core::SharedData d = threeHundredQuestions();
    bench_support::QuietDialogs dialogs(true);
    screens::FrequencyWindowPlace place;
    screens::FrequencyWindow window(d, dialogs, place);
    window.show();
    QCoreApplication::processEvents();
    auto* next = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* previous = window.findChild<QPushButton*>(QStringLiteral("Command3"));
    bool forward = true;
    for (auto _ : state) {
        // Through the set and back again, one page at a time.
        if (window.pages().MonOffset() == d.set.Nmax - screens::FrequencyPages::kRows)
            forward = false;
        else if (window.pages().MonOffset() == 0)
            forward = true;
        (forward ? next : previous)->click();
        window.repaint();
    }
}
BENCHMARK(PageWithRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWidgetBenchmarks(argc, argv);
}
