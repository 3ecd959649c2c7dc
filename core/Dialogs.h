#pragma once

#include <QString>

namespace core {

// What the core asks of the person at the screen. The ui layer answers with message boxes;
// tests answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
    virtual void beep() = 0;
};

} // namespace core
