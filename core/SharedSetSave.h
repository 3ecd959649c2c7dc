#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

// The set file of ファイル記録, on a folder other computers may write too: the set is written under its
// lock, and when another program has recorded it since this one read it, only after asking
// (上書き / 中止, with the time of that change). Refused, nothing written, on 中止; failed when
// another computer held the lock for the whole wait. Once written, the set counts as read as it
// was written.
WriteResult SaveSharedQuestionSet(SharedData& d, Dialogs& dialogs);

inline const QString kOverwriteAnswer = QStringLiteral("上書き");
inline const QString kCancelAnswer = QStringLiteral("中止");

} // namespace core
