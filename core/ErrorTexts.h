#pragma once

#include "ErrorNumber.h"

#include <QString>

namespace core {

// The message of an error that every file procedure words the same way: the drive is not ready
// (68) or the path is not found (76). Empty for every other error, which each procedure words
// for its own file.
QString deviceErrorText(ErrorNumber e);

} // namespace core
