#pragma once

#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// Registers a member's pass code in AppDir/men_id as the file is at that moment: under the file's
// lock it is read again, so codes registered meanwhile on other computers stay. A code that
// another computer registered for the same member in between is kept, and this one refused
// (the member types that code); so is a registration whose lock another computer held for the
// whole wait. See AppendPassCode for the rest.
WriteResult RegisterPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm);

} // namespace core
