#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// Chained total of best.ClassVal over the questions of a reference game, in single precision.
void ChainTotal(SharedData& d);

// After confirmation, resets the table to the ten reference rows. Does not write the file.
void ClearBestData(SharedData& d, Dialogs& dialogs);

// Removes rows whose label starts with a digit and closes the gaps.
void PurgeReferenceRows(BestData& best);

// Inserts work row 0 by score.
void InsertBestRow(BestData& best);

// Replaces the reference rows with fresh ones and writes the rank file.
WriteResult RewriteClasses(SharedData& d);

// MonFile without its last 3 characters, followed by Zokusei.
QString rankFileName(const SharedData& d);

// Writes the rank file; refused() without writing when the grid is outside 1..9.
WriteResult SaveRankFile(const SharedData& d);

} // namespace core
