#include "ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

int showBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton byDefault) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(byDefault);
    return box.exec();
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::message(const QString& text) {
    showBox(parent_, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text) {
    return showBox(parent_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::beep() {
    QApplication::beep();
}

} // namespace ui
