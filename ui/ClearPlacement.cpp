#include "ui/ClearPlacement.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <limits>

namespace ui {

namespace {

// The rectangle moved along the other axis just enough to lie on the screen there.
QRect shiftedOnto(QRect r, const QRect& screen, Qt::Orientation along) {
    if (along == Qt::Vertical) {
        const int maxLeft = std::max(screen.left(), screen.right() - r.width() + 1);
        r.moveLeft(std::clamp(r.left(), screen.left(), maxLeft));
    } else {
        const int maxTop = std::max(screen.top(), screen.bottom() - r.height() + 1);
        r.moveTop(std::clamp(r.top(), screen.top(), maxTop));
    }
    return r;
}

int distance(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) + std::abs(a.top() - b.top());
}

} // namespace

QRect placedClearOf(const QRect& window, const QRect& kept, const QRect& screen) {
    if (!window.intersects(kept))
        return window;

    QRect above = window, below = window, left = window, right = window;
    above.moveBottom(kept.top() - 1);
    below.moveTop(kept.bottom() + 1);
    left.moveRight(kept.left() - 1);
    right.moveLeft(kept.right() + 1);
    const std::array<QRect, 4> moved{
        shiftedOnto(above, screen, Qt::Vertical), shiftedOnto(below, screen, Qt::Vertical),
        shiftedOnto(left, screen, Qt::Horizontal), shiftedOnto(right, screen, Qt::Horizontal)};
    QRect best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QRect& place : moved)
        if (screen.contains(place) && !place.intersects(kept) && distance(place, window) < bestDistance) {
            best = place;
            bestDistance = distance(place, window);
        }
    if (!best.isNull())
        return best;

    // No room for the whole window: the free band with the most room takes it, cut to the band.
    const int roomAbove = kept.top() - screen.top();
    const int roomBelow = screen.bottom() - kept.bottom();
    const int roomLeft = kept.left() - screen.left();
    const int roomRight = screen.right() - kept.right();
    const int most = std::max({roomAbove, roomBelow, roomLeft, roomRight});
    if (most <= 0)
        return window;
    QRect cut = window;
    if (most == roomAbove || most == roomBelow) {
        cut.setHeight(std::min(window.height(), most));
        if (most == roomAbove)
            cut.moveBottom(kept.top() - 1);
        else
            cut.moveTop(kept.bottom() + 1);
        return shiftedOnto(cut, screen, Qt::Vertical);
    }
    cut.setWidth(std::min(window.width(), most));
    if (most == roomLeft)
        cut.moveRight(kept.left() - 1);
    else
        cut.moveLeft(kept.right() + 1);
    return shiftedOnto(cut, screen, Qt::Horizontal);
}

QRect placedBeside(const QRect& sideWindow, const KeptClear& kept, const QRect& screen) {
    if (!kept.window.isEmpty()) {
        const QRect besideWindow = placedClearOf(sideWindow, kept.window, screen);
        if (besideWindow.size() == sideWindow.size() && !besideWindow.intersects(kept.window))
            return besideWindow;
    }
    return placedClearOf(sideWindow, kept.box, screen);
}

QRect onScreen(const QWidget& control) {
    return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
}

} // namespace ui
