#pragma once

#include "RecordWriter.h"
#include "SharedData.h"

namespace core {

// The three lines of display settings that the personal file and the rank file both carry:
// order and hint kind, the text game window's placement with the questions per game, and the
// font with the packed display values and the text display seconds.
void writeControlLines(RecordWriter& out, const PersonalRecord& r);

} // namespace core
