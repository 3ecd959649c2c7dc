#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// Stored form of a pass code: a salted one-way hash (Argon2id, salt derived from the member code)
// of the first four characters typed, in hexadecimal. The typed code itself is never stored.
QString passCodeHash(const QString& memberCode, const QString& typed);

// Constant-time comparison of two stored forms.
bool sameStoredForm(const QString& a, const QString& b);

// Looks MemberCode up in AppDir/men_id and sets PassStored. The file is read line by line and
// searched whole; the first line for the code counts, so a pass code is never missed because lines
// of members no longer in the list stand before it. A line that cannot be read disturbs no other
// line, and never lets anyone in: when it may be the member's own (or the file cannot be read at
// all) the damage is said and PassStored is set to a form no typed code matches.
void ReadPassCode(SharedData& d, Dialogs& dialogs);

// Sets PassMsg and PassOk from PassCode and the stored form.
void CheckPassCode(SharedData& d, Dialogs& dialogs);

// Appends (code, stored form) to AppDir/men_id, creating it when missing. The lines already there
// stay byte for byte. Refused, with the file unchanged, when the file cannot be read, or when it
// holds a line that cannot be read and may be the code's.
WriteResult AppendPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm);

} // namespace core
