#pragma once

#include "core/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// Plain message boxes (OK, or Yes/No) over the given window, and the system beep.
class QtDialogs : public core::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void beep() override;

private:
    QPointer<QWidget> parent_;
};

} // namespace ui
