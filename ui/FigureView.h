#pragma once

#include "core/FigureAreas.h"
#include "ui/PictureBox.h"

#include <QColor>
#include <QFrame>
#include <array>
#include <future>
#include <vector>

class QLabel;
class QScrollBar;

namespace ui {

// The figure of a graphic question in its viewport: the picture (`Picture1`) scrolled by two bars
// (`HScroll1`, `VScroll1`) along the right and bottom edges, with the answer areas of the question
// drawn over it. Kind-1 areas are boxes drawn in the fill colour and style; kinds 2..8 are the
// marker labels `Label13_0`..`Label13_8` laid over the picture (marker n is element n - 1);
// kind 9 is not shown. The widget itself is the viewport frame, and its background is the
// viewport colour the game uses as its state signal.
//
// Positions on the picture are the picture's own pixels. The areas come from core
// (ParseAreaString, then core::parsedAreas); this widget only shows them and tests points
// against them.
class FigureView : public QFrame {
    Q_OBJECT

public:
    static constexpr int kMarkerCount = 9;

    // scrollBarTwips is the thickness of the two bars; it also enters the scroll ranges.
    explicit FigureView(QWidget* parent = nullptr, double scrollBarTwips = 375);

    // Loads a bitmap, DIB or icon file: the picture takes its size, the scroll ranges follow the
    // viewport, and the picture goes to the viewport's top-left corner with no drawing on it. On
    // failure nothing changes and errorString() says why. A file read before (or read ahead) and
    // not changed since is taken from FigureCache.
    bool loadFigure(const QString& path);
    QString errorString() const { return error_; }
    bool hasFigure() const { return !picture_->pictureSize().isEmpty(); }
    QSize figureSize() const { return picture_->pictureSize(); }

    // Scroll ranges worked out again for the viewport's size, picture back at the top left.
    void resetScrolling();
    QPoint scrollPosition() const;
    // Each value cut to 0..its maximum.
    void setScrollPosition(QPoint position);
    // The centre of the areas' bounding box in the middle of the viewport (nothing without areas).
    void centreOnAreas();
    // The areas' bounding box at a random place of the viewport: randomX and randomY in [0, 1)
    // say how far along the free room it lands (nothing without areas).
    void scrollToRandomPlace(double randomX, double randomY);

    void setAreas(std::vector<core::FigureArea> areas);
    const std::vector<core::FigureArea>& areas() const { return areas_; }

    // Marker labels of kinds 2..8 on their areas, with the look of their kind; the others hidden.
    void showMarkers();
    void hideMarkers();
    // The whole answer: drawing cleared, kind-1 boxes drawn, markers shown.
    void drawAreas();
    void clearDrawing() { picture_->clear(); }

    QColor fillColour() const { return fillColour_; }
    void setFillColour(const QColor& colour) { fillColour_ = colour; }
    Qt::BrushStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(Qt::BrushStyle style) { fillStyle_ = style; }
    // The fill colours a click on the colour label steps through: blue, cyan, black, magenta,
    // green, yellow, white, red, and back to blue (any other colour steps to blue).
    static QColor nextFillColour(const QColor& current);

    QColor viewportColour() const;
    void setViewportColour(const QColor& colour);

    // A point of the picture encoded like the area corners, and whether it hits an answer area.
    QPoint encodedPoint(QPoint figurePoint) const;
    bool hitsAnswer(QPoint figurePoint) const;

    PictureBox* picture() const { return picture_; }
    QScrollBar* horizontalBar() const { return horizontal_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QLabel* marker(int index) const { return markers_.at(std::size_t(index)); }

signals:
    // A press on the picture at that point, or on a marker label: then at the label's top-left
    // corner, which is where the game judges such a click.
    void figurePressed(QPoint figurePoint);
    // A press or double click on marker number 1..9 (the editors remove masks by them).
    void markerPressed(int number);
    void markerDoubleClicked(int number);
    // The pointer moved over the picture or over a marker (for the help line).
    void pointerMoved(bool overMarker);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect areaRect(const core::FigureArea& area) const;
    void showMarker(const core::FigureArea& area);
    void layOutBars();
    void followBars();
    // Free room of the viewport beside the bars, in pixels.
    QSize roomInViewport() const;

    PictureBox* picture_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    std::array<QLabel*, kMarkerCount> markers_{};
    int barThickness_;
    QString error_;
    std::shared_future<QImage> canvasAhead_; // the copy to draw the answer on, being made
    std::vector<core::FigureArea> areas_;
    QColor fillColour_;
    Qt::BrushStyle fillStyle_ = Qt::DiagCrossPattern;
};

} // namespace ui
