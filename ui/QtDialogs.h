#pragma once

#include "core/Dialogs.h"
#include "ui/Beeps.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// Plain message boxes (OK, or Yes/No) over the given window, and the beeps as sounds of our own,
// muted as the user's preferences file says.
class QtDialogs : public core::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr,
                       core::PreferencesFile preferences = core::PreferencesFile());

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool askChoice(const QString& text, const QString& first, const QString& second) override;
    void beep() override;
    bool beepsMuted() const override;
    // A preferences file that cannot be read or written is said, and the choice holds until the end.
    void setBeepsMuted(bool muted) override;

private:
    QPointer<QWidget> parent_;
    Beeps beeps_;
};

} // namespace ui
