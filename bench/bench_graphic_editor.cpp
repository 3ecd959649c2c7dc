// Cost of drawing on a 2000 x 2000 figure in the graphic question editor, drawn by the offscreen
// platform: one answer area dragged (press, three moves with the rubber box, release with the
// store and the redraw of all areas) with the repaint of what it changed, as the event loop does
// it, and with a repaint of the whole window; and 再表示 (a redraw with centring of a question with
// twelve areas and masks) with its repaint.
#include "BenchSupport.h"
#include "WidgetBenchmarks.h"

#include "screens/editor/GraphicEditorWindow.h"
#include "ui/PictureBox.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <functional>

#include <memory>

namespace {

constexpr int kFigureSide = 2000;

// A set of one question on one 2000 x 2000 figure, with six answer areas and six masks.
struct LargeFigureSet {
    QTemporaryDir dir;
    core::SharedData d;
    bench_support::QuietDialogs dialogs{true};

    LargeFigureSet() {
        QImage figure(kFigureSide, kFigureSide, QImage::Format_RGB32);
        figure.fill(QColor(240, 240, 220));
        figure.save(dir.filePath(QStringLiteral("big.bmp")), "BMP");
        core::SharedData author;
        author.set.MonFile = dir.filePath(QStringLiteral("big.mon"));
        author.set.Nmax = 1;
        author.set.Zokusei = QStringLiteral("g18");
        author.set.GraphNum = 1;
        author.set.ZukeiList = QStringLiteral("big     ");
        author.set.Mochibyo[1] = 1030;
        const auto area = [](int x1, int y1, int x2, int y2) {
            return QStringLiteral("%1%2%3%4").arg(x1).arg(y1).arg(x2).arg(y2);
        };
        for (int k = 0; k < 6; ++k) {
            const int low = 100 + 120 * k;
            author.set.Kaito[1] += area(1000 + low, 1000 + low, 1060 + low, 1060 + low);     // an answer area
            author.set.Kaito[1] += area(2000 + low, 1000 * (k + 1) + 150, 1060 + low, 1250); // red mask k + 1
        }
        core::SaveQuestionSet(author);
        QDir::setCurrent(dir.path());
        core::InitStartUpConstants(d);
        d.settings.AppDir = dir.path() + u'/';
        d.set.MonFile = QStringLiteral("big.mon");
        core::LoadQuestionSet(d, dialogs);
    }
};

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Drags an area each iteration, the question emptied every 20 (it holds 30), then repaints.
void dragAreas(benchmark::State& state, const std::function<void(screens::GraphicEditorWindow&)>& repaint) {
    LargeFigureSet set;
    screens::GraphicEditorWindow form(set.d, set.dialogs);
    form.show();
    QCoreApplication::processEvents();
    auto* picture = form.findChild<ui::PictureBox*>(QStringLiteral("Picture1"));
    auto* removeAll = form.findChild<QPushButton*>(QStringLiteral("Command12"));
    int drawn = 0;
    for (auto _ : state) {
        if (++drawn % 20 == 0) {
            state.PauseTiming();
            removeAll->click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        const QPoint from(40 + drawn % 20 * 9, 60);
        send(picture, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step)
            send(picture, QEvent::MouseMove, from + QPoint(30 * step, 40 * step), Qt::LeftButton);
        send(picture, QEvent::MouseButtonRelease, from + QPoint(90, 120), Qt::NoButton);
        repaint(form);
    }
}

void DrawAnAreaWithItsRepaint(benchmark::State& state) {
    dragAreas(state, [](screens::GraphicEditorWindow&) { QCoreApplication::processEvents(); });
}
BENCHMARK(DrawAnAreaWithItsRepaint)->Unit(benchmark::kMicrosecond);

void DrawAnAreaWithAWholeRepaint(benchmark::State& state) {
    dragAreas(state, [](screens::GraphicEditorWindow& form) { form.repaint(); });
}
BENCHMARK(DrawAnAreaWithAWholeRepaint)->Unit(benchmark::kMicrosecond);

void RedrawCentredWithRepaint(benchmark::State& state) {
    LargeFigureSet set;
    screens::GraphicEditorWindow form(set.d, set.dialogs);
    form.show();
    QCoreApplication::processEvents();
    auto* redraw = form.findChild<QPushButton*>(QStringLiteral("Command13"));
    for (auto _ : state) {
        redraw->click();
        form.repaint();
    }
}
BENCHMARK(RedrawCentredWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runWidgetBenchmarks(argc, argv);
}
