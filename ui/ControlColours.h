#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace ui {

// Gives a control its background and text colour, each only when given. Text and list boxes paint
// their text area with Base and Text; every other control uses Window and WindowText (which its
// children inherit) and fills its background once it has one.
void setColours(QWidget* control, std::optional<QColor> back, std::optional<QColor> text);

} // namespace ui
