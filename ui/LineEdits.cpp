/*
 * Builds a line edit between a swap and a restore of the application-wide font.
 */
#include "ui/LineEdits.h"

#include <QApplication>
#include <QLineEdit>

namespace ui {

QLineEdit* newLineEdit(const QString& text, const QFont& font, QWidget* parent) {
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font);
    auto* edit = new QLineEdit(text, parent);
    QApplication::setFont(applicationFont);
    // Without a font of its own the edit would follow the restored one.
    edit->setFont(font);
    return edit;
}

} // namespace ui
