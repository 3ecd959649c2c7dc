#pragma once

#include "core/Dialogs.h"

#include <QString>

namespace app {

// The directory the program starts in when it is given none: "norrel" in the user's XDG data
// home (~/.local/share/norrel). The user's sets, records and settings live there, apart from the
// installation, so that upgrading or removing the program leaves them alone.
QString userDataDirectory();

// The sample sets installed with the program, found from the program's own directory so that
// an installation under any prefix finds its own; empty when there are none (a build tree).
QString bundledSamplesDirectory(const QString& programDirectory);

struct PreparedDataDirectory {
    bool usable = false; // the directory exists and the program may start in it
    QString message;     // what to tell the user: the samples were copied, or why not
};

// The first start (the directory does not exist yet) makes the directory with the samples in
// it. The copy is made beside it and moved into place whole, so that an interrupted copy is never
// taken for a finished one. An existing directory is left as it is: the sets a user deleted stay
// deleted, and nothing is said.
PreparedDataDirectory prepareUserDataDirectory(const QString& directory, const QString& samples);

// The data directory made ready for this start: empty when the program cannot start in it (said
// through dialogs); otherwise with the note of what was done there, for the start's welcome.
struct ReadyDataDirectory {
    QString directory;
    QString note;
};
ReadyDataDirectory readyUserDataDirectory(core::Dialogs& dialogs);

} // namespace app
