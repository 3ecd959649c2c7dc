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

// Looks MemberCode up in AppDir/men_id and sets PassStored. The whole file is searched, the
// first line for the code counts: a pass code is never missed because lines of members no longer
// in the list stand before it.
void ReadPassCode(SharedData& d, Dialogs& dialogs);

// Sets PassMsg and PassOk from PassCode and the stored form.
void CheckPassCode(SharedData& d, Dialogs& dialogs);

// Appends (code, stored form) to AppDir/men_id, creating it when missing.
WriteResult AppendPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm);

} // namespace core
