#pragma once

#include "Dialogs.h"
#include "FileLock.h"
#include "SharedData.h"
#include "WriteResult.h"

#include <functional>

namespace core {

// Whether a read-change-write of a shared file may go on with the lock as it was had. When
// another program held it for the whole wait, that is said and nothing is written; where the
// folder keeps no locks, that is said once a run, and the change goes on as on a single computer.
bool mayChangeSharedFile(const FileLock& lock, const QString& path, SharedData& d, Dialogs& dialogs);

// The refusal of a write whose lock another program held for the whole wait: the file is as it
// was, and the caller may try again.
WriteError lockedByAnother(const QString& path);

// Makes a shared file that was found missing, under its lock: when another computer made it in
// the meantime, that file stays as it is (and counts as made).
WriteResult createMissingSharedFile(const QString& path, const std::function<WriteResult()>& create);

} // namespace core
