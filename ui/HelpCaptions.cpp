#include "ui/HelpCaptions.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui {

bool pointerOnBareWidget(QObject* watched, QEvent* move) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || move->type() != QEvent::MouseMove)
        return false;
    return widget->childAt(static_cast<QMouseEvent*>(move)->position().toPoint()) == nullptr;
}

} // namespace ui
