#include "screens/game/Form1Look.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>

namespace screens::look {

void place(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(ui::twipsRect(left, top, width, height));
}

// Text boxes paint their text area with Base and Text; every other control uses Window and
// WindowText, which its children inherit.
void setColours(QWidget* control, std::optional<quint32> back, std::optional<quint32> fore) {
    const bool textBox = qobject_cast<QAbstractScrollArea*>(control) || qobject_cast<QLineEdit*>(control);
    QPalette palette = control->palette();
    if (back) {
        palette.setColor(textBox ? QPalette::Base : QPalette::Window, ui::vbColor(*back));
        control->setAutoFillBackground(!textBox);
    }
    if (fore)
        palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, ui::vbColor(*fore));
    control->setPalette(palette);
}

// The parent owns the label. Callers that need another alignment set it afterwards.
QLabel* label(QWidget* parent, const QString& name, const QString& text, double pointSize) {
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    created->setFont(ui::oldFont(kWindowFont, pointSize));
    created->setAlignment(Qt::AlignCenter);
    return created;
}

void setFamily(QWidget* control, const QString& family) {
    QFont font = control->font();
    font.setFamily(family);
    control->setFont(font);
}

} // namespace screens::look
