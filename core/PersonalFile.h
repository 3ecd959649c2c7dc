#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// MonFile without its last 3 characters, followed by the member code.
QString personalFileName(const QString& monFile, const QString& memberCode);

// Whether the text is a member code: three half-width digits, as the member window makes them.
// Only such a code names a personal file; any other would name another file (a code "mon" the
// set itself, "../" a file outside the set's directory).
bool isMemberCode(const QString& code);

// Record defaults for the loaded set; derives kind and matrix.
void InitPersonalData(SharedData& d);

// Writes the personal file after its two sanity checks; a refusal is said through dialogs.
WriteResult SavePersonalFile(SharedData& d, Dialogs& dialogs);

} // namespace core
