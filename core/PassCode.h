#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// The stored form of a pass code: an Argon2id hash of the first four characters typed, made with a
// random salt of its own and a cost that makes one guess take a tenth of a second or more, both kept
// in the form: "argon2id$OPS$KIB$SALT$HASH" (passes, memory in KiB, salt and hash in hexadecimal).
// The typed code itself is never stored.
QString newPassCodeForm(const QString& typed);

// The form of an earlier version, still checked: the hash in hexadecimal alone, its salt made from
// the member code and at a tenth of the cost. A code stored so is rewritten in the new form the
// next time its member enters it (RewritePassCode).
QString earlierPassCodeForm(const QString& memberCode, const QString& typed);
bool isEarlierPassCodeForm(const QString& stored);

// The typed code hashed as the stored form was made (its salt and cost), in the same form: equal
// to the stored form (sameStoredForm) exactly when the code is the one stored. Empty for a stored
// form that is neither kind, or whose cost is beyond any this program makes.
QString passCodeHashLike(const QString& stored, const QString& memberCode, const QString& typed);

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

// Puts the stored form in place of the code's line in AppDir/men_id (the one ReadPassCode finds),
// every other line byte for byte; refused like AppendPassCode, and when the code has no line.
WriteResult RewritePassCode(const SharedData& d, const QString& memberCode, const QString& storedForm);

} // namespace core
