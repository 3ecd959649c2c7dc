/*
 * Colours a control through its palette, choosing the roles by the kind of widget.
 */
#include "ui/ControlColours.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPalette>

namespace ui {

void setColours(QWidget* control, std::optional<QColor> back, std::optional<QColor> text) {
    const bool textBox = qobject_cast<QAbstractScrollArea*>(control) || qobject_cast<QLineEdit*>(control);
    // Starting from the present palette keeps the colour that is not given, and the other roles,
    // as they were.
    QPalette palette = control->palette();
    if (back) {
        palette.setColor(textBox ? QPalette::Base : QPalette::Window, *back);
        control->setAutoFillBackground(!textBox);
    }
    if (text)
        palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, *text);
    control->setPalette(palette);
}

} // namespace ui
