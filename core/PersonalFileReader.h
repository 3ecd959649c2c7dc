#pragma once

#include "LoadTrap.h"
#include "SharedData.h"

#include <optional>

namespace core {

class DirectoryNames;

// The second half of LoadQuestionSet: reads the member's personal file for the loaded set over
// the defaults, handing every failing step to the load's trap.
void readPersonalFile(SharedData& d, LoadTrap& trap, const DirectoryNames* listed);

// The member's record for the loaded set as the file holds it now, read over the defaults, saying
// nothing; none when there is no such file or it cannot be read whole.
std::optional<PersonalRecord> readPersonalRecordNow(const SharedData& d);

} // namespace core
