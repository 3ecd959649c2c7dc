#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show a QString as its text (in failed expectations and in the names of
// parameterised tests). A test program includes it in every one of its files or in none: the
// printer GoogleTest makes for QString is one per program, and files without this one would make
// another.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
