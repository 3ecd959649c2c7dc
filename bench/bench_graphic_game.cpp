// Cost of the graphic game window on the bundled graphic set, drawn by the offscreen platform:
// a click on the figure judged and the window repainted (a miss, and a hit that draws the answer
// and shows the next question), and a figure read into the figure view.
#include "BenchSupport.h"
#include "WidgetBenchmarks.h"

#include "screens/game/GraphicGameWindow.h"
#include "ui/FigureView.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The graphic set with its figures in a temporary directory, which is the current directory.
struct LoadedSample {
    QTemporaryDir dir;
    QString previousDirectory = QDir::currentPath();
    core::SharedData d;
    bench_support::QuietDialogs dialogs{true};

    LoadedSample() {
        for (const char* figure : {"shuki.bmp", "zahyo.bmp"})
            QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + figure, dir.filePath(figure));
        QDir::setCurrent(dir.path());
        bench_support::loadSample(dir, QStringLiteral("zukei.mon"), d, dialogs);
    }
    ~LoadedSample() { QDir::setCurrent(previousDirectory); }
};

struct OpenWindow {
    LoadedSample sample;
    QRandomGenerator generator{20240506};
    std::unique_ptr<screens::GraphicGameWindow> form;

    OpenWindow() {
        form = std::make_unique<screens::GraphicGameWindow>(
            sample.d, sample.dialogs, [this] { return generator.generateDouble(); },
            [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8)); });
        form->findChild<QObject*>(QStringLiteral("Timer1"))->setProperty("interval", 24 * 3600 * 1000);
        form->show();
        QCoreApplication::processEvents();
    }
    void command(const char* name) { form->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    // Keeps a question running: goes on after a time-out, starts a new game after the last one.
    void keepAsking() {
        using screens::GamePhase;
        switch (form->engine().phase()) {
        case GamePhase::Asking:
            return;
        case GamePhase::Ended:
            form->engine().closeGame({form->placement(), {}});
            [[fallthrough]];
        case GamePhase::Loaded:
        case GamePhase::Closed:
            command("Command16");
            [[fallthrough]];
        case GamePhase::Prepared:
        case GamePhase::AwaitingConfirmation:
            command("Command17");
            return;
        }
    }
    void press(QPoint figurePoint) {
        QWidget* picture = form->figure().picture();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(figurePoint),
                          picture->mapToGlobal(QPointF(figurePoint)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
    // The middle of the answer area of the question asked.
    QPoint answerPoint() {
        const auto areas = form->figure().areas();
        const QSize size = form->figure().figureSize();
        for (const core::FigureArea& area : areas)
            if (area.kind() == 1)
                return {core::positionOfThousandths((area.x1 + area.x2) / 2, size.width()),
                        core::positionOfThousandths((area.y1 + area.y2) / 2, size.height())};
        return {};
    }
};

void MissedClickWithRepaint(benchmark::State& state) {
    OpenWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.keepAsking();
        if (w.form->engine().state().Zanbyo < 4) // the halving would time the question out
            w.command("Command17");
        state.ResumeTiming();
        w.press({1, 1});
        w.form->repaint();
    }
}
BENCHMARK(MissedClickWithRepaint)->Unit(benchmark::kMicrosecond);

// A right click that draws the answer and shows the next question. The last of a game also
// ends it and saves the record (with the file system's sync); it is answered outside the timing.
void RightClickWithRepaint(benchmark::State& state) {
    OpenWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.keepAsking();
        if (w.form->engine().state().Toi == w.form->engine().blockSize()) {
            w.press(w.answerPoint());
            w.keepAsking();
        }
        const QPoint answer = w.answerPoint();
        state.ResumeTiming();
        w.press(answer);
        w.form->repaint();
    }
}
BENCHMARK(RightClickWithRepaint)->Unit(benchmark::kMicrosecond);

// A figure read from its file: each round has a view of its own, which has read nothing yet.
void readFigure(benchmark::State& state, const QString& figure) {
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<ui::FigureView>();
        view->resize(633, 257);
        state.ResumeTiming();
        view->loadFigure(figure);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

void LoadSampleFigure(benchmark::State& state) {
    readFigure(state, QStringLiteral(NORREL_SAMPLES "/zahyo.bmp"));
}
BENCHMARK(LoadSampleFigure)->Unit(benchmark::kMillisecond);

void LoadLargeFigure(benchmark::State& state) {
    QTemporaryDir dir;
    QImage large(4000, 4000, QImage::Format_RGB888);
    large.fill(QColor(200, 220, 240));
    const QString figure = dir.filePath(QStringLiteral("large.bmp"));
    large.save(figure, "BMP");
    readFigure(state, figure);
}
BENCHMARK(LoadLargeFigure)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWidgetBenchmarks(argc, argv);
}
