#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Where a side window goes so that it leaves a box of another window uncovered: where it is when
// it covers nothing of the box; otherwise the nearest place of the same size above, below, left
// or right of the box that lies on the screen; failing that, the widest free band of the screen
// beside the box, the window shortened (or narrowed) to it. All rectangles in screen coordinates,
// the window's with its frame.
QRect placedClearOf(const QRect& window, const QRect& kept, const QRect& screen);

// A window beside which a side window shows, and the box of it that must stay uncovered, on the
// screen (the window with its frame).
struct KeptClear {
    QRect window;
    QRect box;
};

// Clear of the whole window where the side window fits beside it at its size; else clear of the
// box, as placedClearOf places it.
QRect placedBeside(const QRect& sideWindow, const KeptClear& kept, const QRect& screen);

// A control's rectangle in screen coordinates.
QRect onScreen(const QWidget& control);

} // namespace ui
