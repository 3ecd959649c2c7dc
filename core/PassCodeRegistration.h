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

// RewritePassCode under men_id's lock, so that a registration made at the same moment on another
// computer stays; failed when another computer held the lock for the whole wait.
WriteResult RenewPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm);

} // namespace core
