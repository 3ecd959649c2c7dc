#pragma once

#include <QString>

namespace core {

// NumText(x) right-aligned in a 10-character field: the last 10 characters of ten blanks
// followed by NumText(x). The placement fields of the record files are built from these.
QString R10(double x);

} // namespace core
