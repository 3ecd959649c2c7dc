#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace screens {

// Gives a control its text colour and an opaque background (for a label or a window the roles
// WindowText and Window, for a text or list box Text and Base).
inline void setControlColours(QWidget* w, QPalette::ColorRole textRole, const QColor& text,
                              QPalette::ColorRole backRole, const QColor& back) {
    QPalette p = w->palette();
    p.setColor(textRole, text);
    p.setColor(backRole, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace screens
