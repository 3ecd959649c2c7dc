#pragma once

#include <QString>

#include <span>

namespace core {

// NumText(x) right-aligned in a 10-character field: the last 10 characters of ten blanks
// followed by NumText(x). The placement fields of the record files are built from these.
QString R10(double x);

// R10 of each value, joined.
QString R10Joined(std::span<const qint16> values);

} // namespace core
