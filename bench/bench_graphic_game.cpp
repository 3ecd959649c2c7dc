// Cost of the graphic game window on the bundled graphic set, drawn by the offscreen platform:
// a click on the figure judged and the window repainted (a miss, and a hit that draws the answer
// and shows the next question), and a figure read into the figure view.
#include "BenchSupport.h"
#include "WidgetBenchmarks.h"

#include "screens/game/GraphicGameWindow.h"
#include "ui/FigureCache.h"
#include "ui/FigureView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The graphic set with its figures in a temporary directory, which is the current directory.
struct LoadedSample {
    static constexpr bool kLargeFigures = true;
    QTemporaryDir dir;
    QString previousDirectory = QDir::currentPath();
    core::SharedData d;
    bench_support::QuietDialogs dialogs{true};

    // With large figures the two figures are 4000 x 4000 pixels (with a little drawing, so that
    // they do not compress to nothing), and the questions alternate between them.
    explicit LoadedSample(bool largeFigures = false) {
        const char* figures[] = {"shuki.bmp", "zahyo.bmp"};
        for (const char* figure : figures) {
            if (largeFigures)
                largeFigure(figure == figures[0] ? Qt::darkCyan : Qt::darkYellow)
                    .save(dir.filePath(figure), "BMP");
            else
                QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + figure, dir.filePath(figure));
        }
        QDir::setCurrent(dir.path());
        bench_support::loadSample(dir, QStringLiteral("zukei.mon"), d, dialogs);
        if (largeFigures)
            for (int q = 1; q <= d.set.Nmax; ++q)
                d.set.Mochibyo[q] = qint16((q % 2 + 1) * 1000 + d.set.Mochibyo[q] % 1000);
    }
    static QImage largeFigure(QColor colour) {
        QImage figure(4000, 4000, QImage::Format_RGB888);
        figure.fill(colour);
        for (int y = 0; y < figure.height(); y += 97)
            for (int x = 0; x < figure.width(); ++x)
                figure.setPixelColor(x, y, Qt::white);
        return figure;
    }
    ~LoadedSample() { QDir::setCurrent(previousDirectory); }
};

struct OpenWindow {
    LoadedSample sample;
    QRandomGenerator generator{20240506};
    std::unique_ptr<screens::GraphicGameWindow> form;

    explicit OpenWindow(bool largeFigures = false) : sample(largeFigures) {
        form = std::make_unique<screens::GraphicGameWindow>(
            sample.d, sample.dialogs, [this] { return generator.generateDouble(); },
            [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8)); });
        form->findChild<QObject*>(QStringLiteral("Timer1"))->setProperty("interval", 24 * 3600 * 1000);
        form->show();
        QCoreApplication::processEvents();
    }
    void command(const char* name) { form->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    // Keeps a question running as a member does, by the Return key (スタート, 確認ＧＯ, ＯＫ,
    // 出題準備): goes on after a time-out, starts a new game after the last one.
    // Between the steps the work on the figures ahead is done, as it is while a member reads the
    // window.
    bool keepAsking() {
        for (int step = 0; step < 4 && form->engine().phase() != screens::GamePhase::Asking; ++step) {
            QThreadPool::globalInstance()->waitForDone();
            for (QShortcut* shortcut : form->findChildren<QShortcut*>())
                if (shortcut->key() == QKeySequence(Qt::Key_Return))
                    QMetaObject::invokeMethod(shortcut, "activated");
        }
        return form->engine().phase() == screens::GamePhase::Asking;
    }
    bool lastQuestionOfTheGame() const { return form->engine().state().Toi == form->engine().blockSize(); }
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
        if (!w.keepAsking()) {
            state.SkipWithError("no question runs");
            break;
        }
        if (w.form->engine().state().Zanbyo < 4) // the halving would time the question out
            w.command("Command17");
        state.ResumeTiming();
        w.press({1, 1});
        w.form->repaint();
    }
}
BENCHMARK(MissedClickWithRepaint)->Unit(benchmark::kMicrosecond);

// Right clicks that draw the answer and show the next question, each on a running question: the
// last of a game also ends it and saves the record (with the file system's sync), so it is
// answered outside the timing. Before each click the figure read ahead has been read (and the
// copy to draw on made), as it has while a member looks for the answer. The longest click is given as max_ms.
void rightClicks(benchmark::State& state, OpenWindow& w) {
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bool asking = w.keepAsking();
        if (asking && w.lastQuestionOfTheGame()) {
            w.press(w.answerPoint());
            asking = w.keepAsking();
        }
        if (!asking) {
            state.SkipWithError("no question runs");
            break;
        }
        QThreadPool::globalInstance()->waitForDone();
        const int asked = w.form->engine().state().Toi;
        const QPoint answer = w.answerPoint();
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        w.press(answer);
        w.form->repaint();
        state.PauseTiming();
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        if (w.form->engine().state().Toi == asked) {
            state.SkipWithError("a click did not answer the question");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["max_ms"] = longest;
}

void RightClickWithRepaint(benchmark::State& state) {
    OpenWindow w;
    rightClicks(state, w);
}
BENCHMARK(RightClickWithRepaint)->Unit(benchmark::kMicrosecond);

// The same on figures of 4000 x 4000 pixels, the set's questions on its two figures in turn, so
// that every click changes the figure.
void RightClickOnLargeFiguresWithRepaint(benchmark::State& state) {
    ui::FigureCache::shared().clear();
    OpenWindow w(LoadedSample::kLargeFigures);
    rightClicks(state, w);
    ui::FigureCache::shared().clear();
}
BENCHMARK(RightClickOnLargeFiguresWithRepaint)->Unit(benchmark::kMillisecond);

// A figure read from its file: each round has a view of its own, and nothing has been read yet.
void readFigure(benchmark::State& state, const QString& figure) {
    for (auto _ : state) {
        state.PauseTiming();
        ui::FigureCache::shared().clear();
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
