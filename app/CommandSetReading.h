#pragma once

#include "core/SharedData.h"

#include <QString>
#include <QStringList>

namespace app {

// A set read for a command as the program reads it, with the record of the member given (none:
// 000), without ever offering to create a record: the set in d, and every message the reading gave
// (a set with messages is not to be used).
struct CommandSet {
    core::SharedData d;
    QStringList problems;
};
CommandSet readSetForCommand(const QString& path, const QString& memberCode = {});

} // namespace app
