#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

namespace ui {
class PictureBox;
}

namespace screens {

// The bar graphs of the home window and of the per-question window share their look: a blue and
// cyan frequency scale on the left, a blue and cyan time scale on the right, orange bars and a
// red bar over a full orange one for what lies beyond the scale.
inline const QColor kGraphBlue(0, 0, 255);
inline const QColor kGraphCyan(0, 255, 255);
inline const QColor kGraphOrange(255, 128, 0);
inline const QColor kGraphRed(255, 0, 0);

// One filled box of a graph, in the picture's own units.
struct GraphBox {
    QRectF rect;
    QColor color;
};

// The four scale boxes between the heights top and bottom, u being a thirtieth of the width:
// frequency 0..100 blue and 100..150 cyan (u..19u), time 0..10 blue and 10..30 cyan (20u..29u).
void addGraphFrame(std::vector<GraphBox>& boxes, double u, double top, double bottom);

// The bars of one row between the heights y1 and y2: a frequency f on the left (18u for 150) and
// a time of t half seconds on the right (9u for 30). Each is orange up to its full scale and, beyond
// it, a red bar of the excess over the full orange one, never longer than the graph.
void addFrequencyBar(std::vector<GraphBox>& boxes, double u, double f, double y1, double y2);
void addTimeBar(std::vector<GraphBox>& boxes, double u, double t, double y1, double y2);

// Fills the boxes into the picture in their order.
void paintGraphBoxes(ui::PictureBox& picture, const std::vector<GraphBox>& boxes);

} // namespace screens
