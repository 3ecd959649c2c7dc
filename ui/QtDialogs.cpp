#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

int showBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton byDefault) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(byDefault);
    // The buttons speak the program's language whatever translations are installed.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("はい"));
    // button() gives null for a button the box was not made with, so an OK box keeps its own text.
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("いいえ"));
    return box.exec();
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent, core::PreferencesFile preferences)
    : parent_(parent), beeps_(std::move(preferences)) {}

void QtDialogs::message(const QString& text) {
    showBox(parent_, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text) {
    // Escape counts as No, the one button with a rejecting role, and gives false.
    return showBox(parent_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDialogs::askChoice(const QString& text, const QString& first, const QString& second) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    QAbstractButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    // The safe answer is the default: Enter keeps the other computer's work.
    box.setDefaultButton(box.addButton(second, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == firstButton;
}

void QtDialogs::beep() {
    beeps_.beep();
}

bool QtDialogs::beepsMuted() const {
    return beeps_.muted();
}

void QtDialogs::setBeepsMuted(bool muted) {
    if (beeps_.setMuted(muted))
        return;
    const QString path = QDir::toNativeSeparators(beeps_.preferences().path());
    message(
        beeps_.preferences().readable()
            ? QStringLiteral(
                  "設定ファイル %1 に書き込めません。消音の設定はこのプログラムの終了まで有効です。")
                  .arg(path)
            : QStringLiteral("設定ファイル %1 "
                             "が読めないため、書き換えません。消音の設定はこのプログラムの終了まで有効です。")
                  .arg(path));
}

} // namespace ui
