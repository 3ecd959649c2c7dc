#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// MonFile without its last 3 characters, followed by the member code.
QString personalFileName(const QString& monFile, const QString& memberCode);

// Record defaults for the loaded set; derives kind and matrix.
void InitPersonalData(SharedData& d);

// Writes the personal file after its two sanity checks; a refusal is said through dialogs.
WriteResult SavePersonalFile(SharedData& d, Dialogs& dialogs);

} // namespace core
