#include "screens/home/GraphBars.h"

#include "ui/PictureBox.h"

#include <algorithm>

namespace screens {

namespace {

constexpr double kFrequencyScale = 150;
constexpr double kTimeScale = 30;

// A box from x1 to x2 between y1 and y2 (x2 may lie left of x1 for damaged data: such a bar is
// drawn empty rather than into the neighbouring graph).
GraphBox graphBox(double x1, double y1, double x2, double y2, const QColor& colour) {
    return {QRectF(QPointF(x1, y1), QPointF(std::max(x1, x2), y2)), colour};
}

// A bar of `value` units on a scale of `scale` units per `width`.
void addBar(std::vector<GraphBox>& boxes, double left, double width, double scale, double value, double y1,
            double y2) {
    const double perUnit = width / scale;
    if (value <= scale) {
        boxes.push_back(graphBox(left, y1, left + perUnit * value, y2, kGraphOrange));
        return;
    }
    boxes.push_back(graphBox(left, y1, left + width, y2, kGraphOrange));
    boxes.push_back(graphBox(left, y1, left + perUnit * std::min(value - scale, scale), y2, kGraphRed));
}

} // namespace

void addGraphFrame(std::vector<GraphBox>& boxes, double u, double top, double bottom) {
    boxes.push_back(graphBox(u, top, 13 * u, bottom, kGraphBlue));
    boxes.push_back(graphBox(13 * u, top, 19 * u, bottom, kGraphCyan));
    boxes.push_back(graphBox(20 * u, top, 23 * u, bottom, kGraphBlue));
    boxes.push_back(graphBox(23 * u, top, 29 * u, bottom, kGraphCyan));
}

void addFrequencyBar(std::vector<GraphBox>& boxes, double u, double f, double y1, double y2) {
    addBar(boxes, u, 18 * u, kFrequencyScale, f, y1, y2);
}

void addTimeBar(std::vector<GraphBox>& boxes, double u, double t, double y1, double y2) {
    addBar(boxes, 20 * u, 9 * u, kTimeScale, t, y1, y2);
}

void paintGraphBoxes(ui::PictureBox& picture, const std::vector<GraphBox>& boxes) {
    for (const GraphBox& b : boxes)
        picture.fillBox(b.rect.topLeft().toPoint(), b.rect.bottomRight().toPoint(), b.color);
}

} // namespace screens
