#pragma once

#include "Dialogs.h"
#include "FieldValue.h"
#include "SharedData.h"
#include "WriteResult.h"

#include <QString>
#include <array>
#include <functional>

namespace core {

// How an editor makes the shared data ready for the writes of its record commands: its boxes
// give the set's file, grid and matrix code, its kind what else the ranking file carries.
struct RecordSteps {
    // Before the set file and the first write of its ranking file.
    std::function<void(SharedData&)> prepareRecord;
    // Before every write of the ranking file alone.
    std::function<void(SharedData&)> prepareRankingOnly;
    FieldValue baseSeconds; // Kijun, the base seconds of the class rows
    // The text editor's record computes the class rows with display seconds 0 and ends with the
    // representative game settings (出題設定, 8 questions).
    bool representativeSettings = false;
};

// What a record command wrote: the first failure, or written. The set file may be the new one
// although a later write of its ranking file failed. A ranking file whose grid lies outside 1..9
// is not written and is no failure.
struct RecordResult {
    WriteResult write;
    bool questionSetWritten = false;
    // Asked whether to write over another computer's record of the set, the user chose 中止:
    // nothing was written.
    bool cancelled = false;
};

// The first writes of ファイル記録 alone: the set file and its ranking file, as cancelling a
// figure declaration records them. The set file is written as SaveSharedQuestionSet writes it,
// asking first when another computer recorded it since it was read.
RecordResult SaveSetAndRankFile(SharedData& d, Dialogs& dialogs, const RecordSteps& steps);
// ファイル記録: the set file and its representative ranking file.
RecordResult RecordQuestionSet(SharedData& d, Dialogs& dialogs, const RecordSteps& steps);
// ｸﾗｽ書換: the class rows recomputed around the kept rows, and the ranking file.
RecordResult RewriteClassRows(SharedData& d, const RecordSteps& steps);
// ﾍﾞｽﾄｸﾘｱ: after confirmation the table reset to the reference rows, computed with the display
// seconds; the ranking file is written also after a No.
RecordResult ClearBestRows(SharedData& d, Dialogs& dialogs, const RecordSteps& steps,
                           const std::array<QString, 3>& confirmPrefix, qint16 displaySeconds);

} // namespace core
