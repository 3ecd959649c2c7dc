#pragma once

#include "core/Dialogs.h"
#include "core/WriteResult.h"

#include <QString>
#include <QStringList>

namespace screens {

// The member list file "member" in the program directory: per member a record of its code, its
// name and two empty texts. The member window shows each member as code, "-", name.
inline const QString kMemberFileName = QStringLiteral("member");

QString memberEntry(const QString& code, const QString& name);
QString entryCode(const QString& entry);
// The name of an entry, cut to the length the file keeps (the list shows it whole).
QString entryName(const QString& entry);

// Reads the list entries from appDir/member, one record a line. A missing file is created empty;
// failures are told through dialogs, and what could be read is kept. A line that does not read
// as a member as it stands (a code not of three characters, a cut record) is said once for the
// file and left out of the entries.
QStringList ReadMemberList(const QString& appDir, core::Dialogs& dialogs);

// Adds the entries to appDir/member as it is at that moment (read again under its lock, so members
// registered meanwhile on other computers stay), names cut to the length the file keeps; an entry
// whose code the file holds already is left out. The lines the reader could not take follow, byte
// for byte. Refused, file unchanged, when the file is there and cannot be read, or when another
// computer held its lock for the whole wait.
core::WriteResult WriteMemberList(const QString& appDir, const QStringList& entries);

// A typed member code made three digits: a digit stays, anything else or nothing becomes "0".
QString NormaliseCode(const QString& typed);

} // namespace screens
