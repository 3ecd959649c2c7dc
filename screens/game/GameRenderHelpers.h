#pragma once

#include "ui/WindowLook.h"

#include "ui/VbColor.h"

#include <QLabel>
#include <QWidget>

// Small setters that touch a control only when the value changes.
namespace screens::render_helpers {

inline void setText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

inline void setShown(QWidget* control, bool shown) {
    // isHidden() is the control's own flag; isVisible() would also be false while the parent
    // window is hidden and would mislead the comparison.
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

inline void enable(QWidget* control, bool enabled) {
    if (control->isEnabled() != enabled)
        control->setEnabled(enabled);
}

inline void setBackColour(QWidget* control, quint32 bbggrr) {
    if (control->palette().color(QPalette::Window) != ui::vbColor(bbggrr))
        ui::look::setColours(control, bbggrr, std::nullopt);
}

} // namespace screens::render_helpers
