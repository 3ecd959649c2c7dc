#pragma once

#include <QString>
#include <QStringList>

namespace core {

// What the core asks of the person at the screen. The ui layer answers with message boxes;
// tests answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
    // A question whose two answers are named (上書き / 中止); true for the first.
    virtual bool askChoice(const QString& text, const QString& /*first*/, const QString& /*second*/) {
        return askYesNo(text);
    }
    virtual void beep() = 0;

    // The beeps can be muted from the game's menu; the choice is kept for the next start.
    virtual bool beepsMuted() const { return false; }
    virtual void setBeepsMuted(bool) {}
};

// For the commands that read files with no one at the screen: the messages are kept, every
// question is answered no (so a missing record is never created), the beeps are silent.
class RecordingDialogs : public Dialogs {
public:
    QStringList messages;
    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
};

} // namespace core
