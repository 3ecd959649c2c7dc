// Cost of the per-question window on a set of 300 questions, each with a full trail of ten
// answers, drawn by the offscreen platform: the window made and shown until painted, and one page
// (▼次の頁 or ▲前の頁: eight rows filled, their texts fitted, their graphs drawn) with a
// synchronous repaint of the whole window; and a click on a row whose question shows a figure of
// 4000 x 4000 pixels in the image view.
#include "BenchSupport.h"
#include "WidgetBenchmarks.h"
#include "screens/home/FrequencyWindow.h"
#include "screens/shared/ImageViewWindow.h"
#include "ui/FigureCache.h"
#include "ui/FigureView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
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

void sendMouse(QWidget* control, QEvent::Type type) {
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent event(type, at, control->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

// Eight questions, each with a figure of its own of 4000 x 4000 pixels; the pointer rests on a row
// (and the work started by it ends, as it does while a member moves to click), then the click on
// the row's number shows the figure in the image view, both windows repainted. Rows in turn, so
// that every click changes the figure. The longest click is given as max_ms.
void ClickOnRowWithLargeFigure(benchmark::State& state) {
    QTemporaryDir dir;
    const QString previousDirectory = QDir::currentPath();
    QDir::setCurrent(dir.path());
    core::SharedData d = threeHundredQuestions();
    d.set.Nmax = screens::FrequencyPages::kRows;
    for (int q = 1; q <= d.set.Nmax; ++q) {
        QImage figure(4000, 4000, QImage::Format_RGB888);
        figure.fill(QColor::fromHsv(q * 40, 120, 200));
        const QString file = QStringLiteral("figure%1.bmp").arg(q);
        figure.save(file, "BMP");
        d.set.Mondai[q] = QStringLiteral("第%1問の図はどれでしょうか<pic>%2").arg(q).arg(file);
    }
    bench_support::QuietDialogs dialogs(true);
    screens::FrequencyWindowPlace place;
    screens::FrequencyWindow window(d, dialogs, place);
    screens::ImageViewWindow view(d, dialogs);
    QObject::connect(&window, &screens::FrequencyWindow::figureRequested, &view,
                     [&](int) { view.hooks().show(d.set.Zfile); });
    window.show();
    QCoreApplication::processEvents();
    double longest = 0;
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row = row % screens::FrequencyPages::kRows + 1;
        auto* number = window.findChild<QLabel*>(QStringLiteral("Label8_%1").arg(row));
        sendMouse(number, QEvent::MouseMove);
        QThreadPool::globalInstance()->waitForDone();
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        sendMouse(number, QEvent::MouseButtonPress);
        sendMouse(number, QEvent::MouseButtonRelease);
        view.repaint();
        window.repaint();
        state.PauseTiming();
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        if (!view.isVisible() || view.figure().figureSize() != QSize(4000, 4000)) {
            state.SkipWithError("the click showed no figure");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["max_ms"] = longest;
    ui::FigureCache::shared().clear();
    QDir::setCurrent(previousDirectory);
}
BENCHMARK(ClickOnRowWithLargeFigure)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWidgetBenchmarks(argc, argv);
}
