#pragma once

#include "Dialogs.h"
#include "RecordWriter.h"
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

// Writes the personal file after its two sanity checks; a refusal is said through dialogs. Under
// the file's lock, the record is read again and what this program changed since it last read or
// wrote the file is applied to it (see RecordChange); d.record is then the record written. When
// another computer holds the lock for the whole wait, that is said, nothing is written, and the
// change stays for the next save (refused).
WriteResult SavePersonalFile(SharedData& d, Dialogs& dialogs);

// A change whose save found the record locked is tried once more, for the set and member it
// belongs to, before a load replaces the record; when its file is still locked, it is kept aside
// and goes to that file at a later save or load, once the file is free.
void SavePendingRecordChange(SharedData& d, Dialogs& dialogs);

// At the program's end, every change not yet in its file is tried once more with the full wait;
// one that still cannot be written is said plainly, for it goes with the program.
void SaveRecordChangesAtEnd(SharedData& d, Dialogs& dialogs);

// The records of the personal file as a save writes them.
RecordWriter personalFileRecords(const SharedData& d);

} // namespace core
