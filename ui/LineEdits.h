#pragma once

#include <QFont>

class QLineEdit;
class QString;
class QWidget;

namespace ui {

// A line edit made in the font it shows. While a line edit is made it lays out its text once in
// the application's font, before it takes its own; that font is the desktop's family alias, whose
// look-up and font engines would cost a start whose window never shows it about 5 % of the time to
// its first picture. The application's font is put back as it was.
QLineEdit* newLineEdit(const QString& text, const QFont& font, QWidget* parent);

} // namespace ui
