#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show a QString as its text when an expectation fails.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
