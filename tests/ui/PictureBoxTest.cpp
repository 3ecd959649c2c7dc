#include "ui/PictureBox.h"
#include "support/WidgetTestApplication.h"

#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every call renders the widget afresh, and this works for boxes that were not shown too.
QColor shownAt(ui::PictureBox& box, int x, int y) {
    return box.grab().toImage().pixelColor(x, y);
}

// QRect's bottom and right are the last row and column inside it, hence the <=: a rectangle of 40
// x 30 at the origin covers columns 0 to 39 and rows 0 to 29, 1200 pixels.
int countOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST(PictureBox, KeepsItsDrawingAcrossResizeAndRepaint) {
    testing_support::ensureWidgetApplication();
    ui::PictureBox box;
    box.resize(100, 80);
    box.show();
    box.fillBox({29, 19}, {10, 10}, Qt::red); // corners in any order
    box.drawLine({0, 50}, {99, 50}, Qt::blue);
    box.drawBox({40, 40}, {59, 59}, Qt::black, Qt::DiagCrossPattern, Qt::green);

    // Growing the box after drawing shows that the drawing is kept apart from the widget's paint
    // events and survives a change of size.
    box.resize(160, 120);
    box.repaint();
    const QImage shown = box.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(160, 120));
    // Both corners belong to the filled box: columns 10 to 29 are red and column 30 is the first
    // outside.
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(29, 19), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(30, 19), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(20, 50), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(40, 40), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(59, 59), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(60, 60), QColor(Qt::white));
    // The outline takes columns and rows 40 and 59, so the hatched inside runs from 41 to 58, 18
    // pixels each way.
    const QRect inside(41, 41, 18, 18);
    EXPECT_GT(countOf(shown, inside, Qt::green), 0); // hatched: pattern and gaps
    EXPECT_GT(countOf(shown, inside, Qt::white), 0);
    EXPECT_EQ(shown.pixelColor(150, 110), QColor(Qt::white)); // the new part is background

    box.setBackgroundColor(QColor(0, 0, 0x40));
    // No picture is loaded here, so a clear fills with the new background colour, even where the
    // red box was.
    box.clear();
    EXPECT_EQ(shownAt(box, 10, 10), QColor(0, 0, 0x40));
}

TEST(PictureBox, DrawsTextInItsFont) {
    testing_support::ensureWidgetApplication();
    ui::PictureBox box;
    box.resize(120, 40);
    box.clear();
    box.drawText({4, 4}, QStringLiteral("頻度"), Qt::black);
    // Glyph shapes depend on the font in use, so only two bounds are checked: some of the 4800
    // pixels stay white, and not all of them do.
    EXPECT_GT(countOf(box.grab().toImage(), QRect(0, 0, 120, 40), Qt::white), 0);
    EXPECT_LT(countOf(box.grab().toImage(), QRect(0, 0, 120, 40), Qt::white), 120 * 40);
}

TEST(PictureBox, LoadsBitmapsDibsAndIconsAtTheirSize) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    QImage figure(12, 7, QImage::Format_RGB32);
    figure.fill(QColor(0, 128, 255));
    ASSERT_TRUE(figure.save(dir.filePath("figure.bmp"), "BMP"));
    // This copy has a file header under a .DIB name, while the next file has none, so the
    // extension alone does not tell the two layouts apart.
    ASSERT_TRUE(QFile::copy(dir.filePath("figure.bmp"), dir.filePath("FIGURE.DIB")));
    ASSERT_TRUE(figure.save(dir.filePath("packed.dib"), "DIB")); // no bitmap file header
    ASSERT_TRUE(figure.save(dir.filePath("figure.ico"), "ICO"));

    for (const char* name : {"figure.bmp", "FIGURE.DIB", "packed.dib", "figure.ico"}) {
        ui::PictureBox box;
        box.resize(50, 50);
        // The line passes through (0, 0), the very pixel read after loading, so a remnant of it
        // would show.
        box.drawLine({0, 0}, {49, 49}, Qt::red);
        ASSERT_TRUE(box.load(dir.filePath(name))) << name << " " << box.errorString().toStdString();
        EXPECT_EQ(box.pictureSize(), QSize(12, 7)) << name;
        EXPECT_EQ(box.size(), QSize(12, 7)) << name;
        EXPECT_EQ(shownAt(box, 0, 0), QColor(0, 128, 255)) << name; // the old drawing is gone
    }
}

// A clear puts back only what was drawn; it must still leave no trace of any drawing, and a new
// picture of the same size, or a new background, replaces the old one whole.
TEST(PictureBox, ClearLeavesThePictureAsLoaded) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(QColor(0, 128, 255));
    // One odd pixel under the box filled below: a clear that merely painted the picture's main
    // colour there would fail the comparison.
    first.setPixelColor(5, 5, QColor(10, 20, 30));
    ASSERT_TRUE(first.save(dir.filePath("first.bmp"), "BMP"));
    QImage second(40, 30, QImage::Format_RGB32);
    second.fill(QColor(200, 100, 0));
    ASSERT_TRUE(second.save(dir.filePath("second.bmp"), "BMP"));

    ui::PictureBox box;
    ASSERT_TRUE(box.load(dir.filePath("first.bmp")));
    box.fillBox({0, 0}, {20, 20}, Qt::red);
    box.drawLine({0, 29}, {39, 0}, Qt::green);
    box.drawBox({10, 10}, {30, 25}, Qt::black, Qt::DiagCrossPattern, Qt::red);
    box.drawText({2, 2}, QStringLiteral("図"), Qt::white);
    box.clear();
    // QImage equality also compares the pixel format, so the expected picture is first converted
    // to the format of the grab.
    EXPECT_EQ(box.grab().toImage(), first.convertToFormat(box.grab().toImage().format()));

    // Drawn without a clear before the next load, so the count of all 1200 pixels also proves that
    // loading discards this box.
    box.fillBox({0, 0}, {10, 10}, Qt::red);
    ASSERT_TRUE(box.load(dir.filePath("second.bmp")));
    EXPECT_EQ(countOf(box.grab().toImage(), QRect(0, 0, 40, 30), QColor(200, 100, 0)), 40 * 30);

    // The picture stays 40 pixels wide, so columns 40 to 59 show the background: x = 50 turns
    // yellow while x = 10 keeps the picture's colour.
    box.resize(60, 30);
    box.setBackgroundColor(Qt::yellow);
    box.clear();
    EXPECT_EQ(shownAt(box, 50, 10), QColor(Qt::yellow));
    EXPECT_EQ(shownAt(box, 10, 10), QColor(200, 100, 0));
}

TEST(PictureBox, RefusesMetafilesAndMissingFilesWithAReason) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    QFile placeable(dir.filePath("plan.dat"));
    ASSERT_TRUE(placeable.open(QIODevice::WriteOnly));
    placeable.write(QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0'));
    placeable.close();
    QFile named(dir.filePath("plan.wmf"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.write("not a picture at all");
    named.close();

    ui::PictureBox box;
    box.resize(30, 20);
    for (const char* name : {"plan.dat", "plan.wmf"}) {
        EXPECT_FALSE(box.load(dir.filePath(name))) << name;
        EXPECT_TRUE(box.errorString().contains("WMF（メタファイル）")) << box.errorString().toStdString();
    }
    EXPECT_FALSE(box.load(dir.filePath("absent.bmp")));
    EXPECT_EQ(box.errorString(), "図形ファイル「absent.bmp」が見つかりません。");
    EXPECT_TRUE(box.pictureSize().isEmpty());
    EXPECT_EQ(box.size(), QSize(30, 20));
}

TEST(PictureBox, ReportsMousePositionsInTheBox) {
    testing_support::ensureWidgetApplication();
    ui::PictureBox box;
    box.resize(100, 80);
    box.show();
    QSignalSpy pressed(&box, &ui::PictureBox::mousePressed);
    QSignalSpy moved(&box, &ui::PictureBox::mouseMoved);
    QSignalSpy released(&box, &ui::PictureBox::mouseReleased);

    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(7, 9));
    // Qt delivers a move without a pressed button only to a widget with mouse tracking on, so this
    // event reaches the box only if it has enabled tracking.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 21), box.mapToGlobal(QPointF(20, 21)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(30, 31));

    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(7, 9));
    EXPECT_EQ(pressed.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(20, 21)); // no button held: still reported
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toPoint(), QPoint(30, 31));
}

} // namespace
