#include "ui/FigureView.h"
#include "support/WidgetTestApplication.h"
#include "ui/FigureCache.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using core::FigureArea;

// A plain grey figure of the size, written as a bitmap into the directory.
QString grayFigure(const QTemporaryDir& dir, QSize size, const QString& name = QStringLiteral("zu.bmp")) {
    QImage figure(size, QImage::Format_RGB32);
    figure.fill(QColor(200, 200, 200));
    const QString path = dir.filePath(name);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is reported
    // here and the path is returned all the same.
    EXPECT_TRUE(figure.save(path, "BMP"));
    return path;
}

// GoogleTest builds a new fixture for each test, so no figure, area or scroll position carries
// over. The view's initialiser is a comma expression: it makes the application, then passes
// nullptr on to the view. SetUp would be too late for that, because members are constructed before
// it runs.
class FigureViewTest : public testing::Test {
protected:
    void SetUp() override {
        view.resize(400, 200);
        // A child widget's isVisible() is true only while its ancestors are shown too, so the
        // marker and scroll bar checks need the view on show.
        view.show();
    }
    QTemporaryDir dir;
    // The application has to exist before the view is made.
    ui::FigureView view{(testing_support::ensureWidgetApplication(), nullptr)};
};

TEST_F(FigureViewTest, JudgesPointsByTheAreaRules) {
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {1000, 500})));
    view.setAreas({{1100, 1200, 1300, 1400}, {2500, 1500, 2600, 1600}});
    struct Case {
        QPoint point;
        bool hit;
    };
    // On this 1000 x 500 figure the first area covers x 100 to 300 and y 100 to 200, both ends
    // included, which makes x 301 a miss.
    const Case cases[] = {
        {{200, 150}, true},  // 20 % across, 30 % down
        {{350, 150}, false}, // 35 % across
        {{100, 100}, true},  // the corners belong to the area
        {{300, 200}, true},  {{301, 150}, false},
        {{550, 275}, false}, // inside the kind-2 marker: its stored x1 carries the kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.hitsAnswer(c.point), c.hit) << c.point.x() << "," << c.point.y();
    // 200 of 1000 is 200 thousandths and 150 of 500 is 300; 1000 is added to both.
    EXPECT_EQ(view.encodedPoint({200, 150}), QPoint(1200, 1300));
}

TEST_F(FigureViewTest, ShowsMarkersWithTheLookOfTheirKind) {
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {1000, 500})));
    view.setAreas({{5000, 1100, 1200, 1200},   // kind 5, marker 1: yellow, no number
                   {2100, 2300, 1200, 1400},   // kind 2, marker 2: red with its number
                   {7300, 3300, 1400, 1400},   // kind 7, marker 3: transparent, red number
                   {1500, 1500, 1600, 1600},   // kind 1: a box, no marker
                   {9000, 4000, 1900, 1900}}); // kind 9: nothing
    for (int i = 0; i < ui::FigureView::kMarkerCount; ++i)
        EXPECT_FALSE(view.marker(i)->isVisible()) << i;
    view.showMarkers();

    QLabel* yellow = view.marker(0);
    ASSERT_TRUE(yellow->isVisible());
    // Left 0 and right 200 thousandths of 1000 give x 0 to 200; top 100 and bottom 200 thousandths
    // of 500 give y 50 to 100.
    EXPECT_EQ(yellow->geometry(), QRect(0, 50, 200, 50));
    EXPECT_TRUE(yellow->text().isEmpty());
    const QImage shown = view.picture()->grab().toImage();
    // The pixel is the middle of the marker. vbColor takes red in the low byte and blue in the
    // high one, so 0x00FFFF is yellow.
    EXPECT_EQ(shown.pixelColor(100, 75), ui::vbColor(0x00FFFF));

    QLabel* red = view.marker(1);
    ASSERT_TRUE(red->isVisible());
    EXPECT_EQ(red->text(), "2");
    EXPECT_EQ(red->palette().color(QPalette::Window), ui::vbColor(0x0000FF));
    EXPECT_TRUE(red->autoFillBackground());
    EXPECT_DOUBLE_EQ(red->font().pointSizeF(), ui::toTwips(red->height()) / 25);

    QLabel* clear = view.marker(2);
    ASSERT_TRUE(clear->isVisible());
    EXPECT_EQ(clear->text(), "3");
    EXPECT_FALSE(clear->autoFillBackground());
    EXPECT_EQ(clear->palette().color(QPalette::WindowText), ui::vbColor(0x0000FF));
    EXPECT_DOUBLE_EQ(clear->font().pointSizeF(), 9.75);

    // The kind 9 area carries marker number 4, so it is the kind that keeps this marker hidden.
    EXPECT_FALSE(view.marker(3)->isVisible());
    view.hideMarkers();
    EXPECT_FALSE(red->isVisible());
}

TEST_F(FigureViewTest, DrawsAnswerBoxesInTheFillColourAndStyle) {
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {1000, 500})));
    view.setAreas({{1100, 1200, 1300, 1400}});
    view.setFillStyle(Qt::SolidPattern);
    view.setFillColour(ui::vbColor(0xFF0000));
    view.drawAreas();
    QImage shown = view.picture()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 150), ui::vbColor(0xFF0000));
    EXPECT_EQ(shown.pixelColor(350, 150), QColor(200, 200, 200));

    view.setFillStyle(Qt::CrossPattern);
    view.drawAreas();
    shown = view.picture()->grab().toImage();
    int gaps = 0;
    // The row stays inside the box, clear of its sides at 100 and 300, so figure pixels beyond it
    // cannot count as gaps. Any solid fill left from the first drawing would hide the gaps, so
    // this also shows that drawing again replaces the old boxes.
    for (int x = 110; x < 290; ++x)
        gaps += shown.pixelColor(x, 151) == QColor(200, 200, 200);
    EXPECT_GT(gaps, 0); // hatched: the figure shows between the lines

    view.clearDrawing();
    EXPECT_EQ(view.picture()->grab().toImage().pixelColor(200, 150), QColor(200, 200, 200));
}

TEST_F(FigureViewTest, ScrollRangesFollowTheFigureAndTheViewport) {
    const int bar = ui::twips(375);
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {4000, 4000})));
    EXPECT_EQ(view.horizontalBar()->maximum(), 4000 - 400 + bar);
    EXPECT_EQ(view.verticalBar()->maximum(), 4000 - 200 + bar);
    EXPECT_EQ(view.horizontalBar()->pageStep(), (4000 - 400 + bar) / 5);
    EXPECT_EQ(view.horizontalBar()->singleStep(), (4000 - 400 + bar) / 20);
    EXPECT_TRUE(view.horizontalBar()->isVisible());
    EXPECT_EQ(view.horizontalBar()->geometry(), QRect(0, 200 - bar, 400 - bar, bar));
    EXPECT_EQ(view.verticalBar()->geometry(), QRect(400 - bar, 0, bar, 200 - bar));

    view.horizontalBar()->setValue(1234);
    view.verticalBar()->setValue(567);
    EXPECT_EQ(view.picture()->pos(), QPoint(-1234, -567));

    // The areas' centre in the middle of the room beside the bars.
    view.setAreas({{1400, 1400, 1600, 1600}});
    view.centreOnAreas();
    EXPECT_EQ(view.scrollPosition(), QPoint(2000 - (400 - bar) / 2, 2000 - (200 - bar) / 2));
    // Random places: the box's top left at the viewport's corner, or with all the room before it.
    view.scrollToRandomPlace(0, 0);
    EXPECT_EQ(view.scrollPosition(), QPoint(1600, 1600));
    view.scrollToRandomPlace(0.5, 0.5); // halves go to the even neighbour
    EXPECT_EQ(view.scrollPosition(), QPoint(1600 - ((400 - bar) - 800) / 2, 1600 - ((200 - bar) - 800) / 2));
    // Each direction takes its own random share of its own free room (an 80-pixel box here).
    view.setAreas({{1400, 1400, 1420, 1420}});
    view.scrollToRandomPlace(0, 1);
    EXPECT_EQ(view.scrollPosition(), QPoint(1600, 1600 - ((200 - bar) - 80)));
    view.scrollToRandomPlace(1, 0);
    EXPECT_EQ(view.scrollPosition(), QPoint(1600 - ((400 - bar) - 80), 1600));
    view.setAreas({{1000, 1000, 1010, 1010}});
    view.centreOnAreas(); // cut to 0
    EXPECT_EQ(view.scrollPosition(), QPoint(0, 0));

    // A figure smaller than the viewport needs no bars; a resize and reset start at the top left.
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {300, 150}, "small.bmp")));
    EXPECT_FALSE(view.horizontalBar()->isVisible());
    EXPECT_FALSE(view.verticalBar()->isVisible());
    EXPECT_EQ(view.picture()->pos(), QPoint(0, 0));
    view.resize(200, 100);
    view.resetScrolling();
    EXPECT_TRUE(view.horizontalBar()->isVisible());
    EXPECT_EQ(view.horizontalBar()->maximum(), 300 - 200 + bar);
}

TEST_F(FigureViewTest, KeepsTheFigureWhenAFileCannotBeRead) {
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {640, 480})));
    QFile damaged(dir.filePath("damaged.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file starts with the bitmap signature, but the bytes after it form no valid header.
    damaged.write(QByteArray("BM") + QByteArray(60, '\x7f'));
    damaged.close();
    EXPECT_FALSE(view.loadFigure(damaged.fileName()));
    EXPECT_FALSE(view.errorString().isEmpty());
    EXPECT_EQ(view.figureSize(), QSize(640, 480));
}

TEST_F(FigureViewTest, ReadsAFigureAgainOnlyWhenItsFileChanged) {
    const QString path = grayFigure(dir, {640, 480});
    ASSERT_TRUE(view.loadFigure(path));
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {20, 20}, "other.bmp")));
    ASSERT_TRUE(view.loadFigure(path)); // back to the first, from memory
    EXPECT_EQ(view.figureSize(), QSize(640, 480));
    // The default name is the same as before, so this overwrites the file at path.
    grayFigure(dir, {300, 200}); // rewritten
    ASSERT_TRUE(view.loadFigure(path));
    EXPECT_EQ(view.figureSize(), QSize(300, 200));
    // A figure loaded earlier must not stand in for a file that is gone.
    QFile::remove(path);
    EXPECT_FALSE(view.loadFigure(path));
}

// Figures are kept for every view, read ahead or not; drawing the answer on one view draws on a
// copy of its own, never on the figure another view is given.
TEST_F(FigureViewTest, AFigureReadAheadOrKeptIsShownAndDrawnOnACopy) {
    const QString path = grayFigure(dir, {1000, 500}, "ahead.bmp");
    ui::FigureView other;
    other.resize(400, 200);
    other.show();
    view.setAreas({{1100, 1200, 1300, 1400}});
    view.setFillStyle(Qt::SolidPattern);
    view.setFillColour(ui::vbColor(0xFF0000));
    for (const bool readAhead : {true, false}) {
        if (readAhead)
            ui::FigureCache::shared().readAhead(path);
        ASSERT_TRUE(view.loadFigure(path)) << readAhead;
        EXPECT_EQ(view.figureSize(), QSize(1000, 500));
        view.drawAreas();
        EXPECT_EQ(view.picture()->grab().toImage().pixelColor(200, 150), ui::vbColor(0xFF0000)) << readAhead;
        ASSERT_TRUE(other.loadFigure(path));
        EXPECT_EQ(other.picture()->grab().toImage().pixelColor(200, 150), QColor(200, 200, 200)) << readAhead;
        view.clearDrawing();
        EXPECT_EQ(view.picture()->grab().toImage().pixelColor(200, 150), QColor(200, 200, 200)) << readAhead;
    }

    QFile damaged(dir.filePath("damaged.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not a bitmap");
    damaged.close();
    ui::FigureCache::shared().readAhead(damaged.fileName());
    EXPECT_FALSE(view.loadFigure(damaged.fileName()));
    EXPECT_TRUE(view.errorString().contains("damaged.bmp"));
    EXPECT_EQ(view.figureSize(), QSize(1000, 500));
}

TEST_F(FigureViewTest, PressesOnMarkersCountAtTheirTopLeftCorner) {
    ASSERT_TRUE(view.loadFigure(grayFigure(dir, {1000, 500})));
    view.setAreas({{2100, 4200, 1300, 1400}});
    view.showMarkers();
    QSignalSpy pressed(&view, &ui::FigureView::figurePressed);
    QSignalSpy markers(&view, &ui::FigureView::markerPressed);
    // The marker starts at (100, 100), so the pointer is at (150, 120) on the figure, yet the
    // corner is reported. A marker press emits both signals, a press on the bare picture only
    // figurePressed.
    QTest::mouseClick(view.marker(3), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseClick(view.picture(), Qt::LeftButton, {}, QPoint(7, 9));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(100, 100));
    EXPECT_EQ(pressed.at(1).at(0).toPoint(), QPoint(7, 9));
    ASSERT_EQ(markers.count(), 1);
    EXPECT_EQ(markers.at(0).at(0).toInt(), 4);
}

TEST(FigureViewColours, StepThroughTheEightFillColours) {
    // Nine steps for eight colours: the last one shows the cycle returning to blue.
    const quint32 order[] = {0xFF0000, 0xFFFF00, 0x000000, 0xFF00FF, 0x00FF00,
                             0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFF0000};
    QColor colour = ui::vbColor(0x0000FF); // red, the design colour
    for (quint32 expected : order) {
        colour = ui::FigureView::nextFillColour(colour);
        EXPECT_EQ(colour, ui::vbColor(expected));
    }
    // A colour outside the cycle leads to blue, the same as red does.
    EXPECT_EQ(ui::FigureView::nextFillColour(QColor(1, 2, 3)), ui::vbColor(0xFF0000));
}

} // namespace
