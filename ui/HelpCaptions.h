#pragma once

class QEvent;
class QObject;

namespace ui {

// A label ignores a mouse move, so the move reaches the panel and the window around it as well.
// A window's own help text belongs where no control lies: true when the move is over the
// watched widget itself, not over one of its children.
bool pointerOnBareWidget(QObject* watched, QEvent* move);

} // namespace ui
