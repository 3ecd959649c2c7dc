#pragma once

#include "LoadTrap.h"
#include "SharedData.h"

namespace core {

class DirectoryNames;

// The second half of LoadQuestionSet: reads the member's personal file for the loaded set over
// the defaults, handing every failing step to the load's trap.
void readPersonalFile(SharedData& d, LoadTrap& trap, const DirectoryNames* listed);

} // namespace core
