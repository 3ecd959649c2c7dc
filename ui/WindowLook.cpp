#include "ui/WindowLook.h"

#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QLabel>

namespace ui::look {

void place(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(ui::twipsRect(left, top, width, height));
}

void setColours(QWidget* control, std::optional<quint32> back, std::optional<quint32> fore) {
    const auto colour = [](std::optional<quint32> c) {
        return c ? std::optional(ui::vbColor(*c)) : std::nullopt;
    };
    ui::setColours(control, colour(back), colour(fore));
}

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

} // namespace ui::look
