#pragma once

#include "core/Dialogs.h"

#include <QString>

namespace app {

// The help pages installed with the program, made from its Japanese manual when it is built:
// "play.html" (遊び方, for a first start) and "manual.html" (the whole manual).
QString helpPagePath(const QString& page);

// Opens the page in the desktop's browser; where it is missing, or no browser opens it, the
// dialogs say so and where the page was looked for.
void openHelpPage(const QString& page, core::Dialogs& dialogs);

} // namespace app
