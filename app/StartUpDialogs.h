#pragma once

#include "core/Dialogs.h"

#include <QStringList>

namespace app {

// The dialogs of every window, with the start-up's messages held back: the settings file made,
// the member list made, the samples copied each say so as the start reaches them, and shown
// one after another (or, through a modal dialog's own event loop, one over another) they would
// bury the home window. While gathering, messages are kept; the first question, or the end of
// the start, says them as one message before anything else is asked.
class StartUpDialogs : public core::Dialogs {
public:
    explicit StartUpDialogs(core::Dialogs& shown) : shown_(shown) {}

    // From now on messages are kept, after the notes given (what was done before the start in
    // the directory).
    void gather(const QString& directory, const QStringList& notes);
    // What was gathered is said, as one message, and messages go straight through again.
    void sayGathered();

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void beep() override { shown_.beep(); }
    bool beepsMuted() const override { return shown_.beepsMuted(); }
    void setBeepsMuted(bool muted) override { shown_.setBeepsMuted(muted); }

private:
    core::Dialogs& shown_;
    bool gathering_ = false;
    QString directory_;
    QStringList gathered_;
};

// One message for the notes of a start: a single note as it is; several, as a welcome that
// says what was made in the directory.
QString startUpMessage(const QStringList& notes, const QString& directory);

} // namespace app
