#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Positions and sizes of the windows are given in twips; a logical pixel is 15 twips, and Qt
// scales logical pixels on high-density screens.
inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, to the nearest pixel (a half to the even neighbour).
int twips(double n);

// Logical pixels to twips.
double toTwips(int px);

QPoint twipsPoint(double x, double y);
QSize twipsSize(double width, double height);
QRect twipsRect(double left, double top, double width, double height);

} // namespace ui
