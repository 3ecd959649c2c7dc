#pragma once

#include <QString>

#include <initializer_list>

namespace testing_support {

// A question's answer trail written answer by answer, oldest first: each the frequency it left
// (three digits) and the ticks still left (two; 00 for a time-out or a pass).
inline QString trail(std::initializer_list<const char*> answers) {
    QString t;
    for (const char* answer : answers)
        t += QLatin1String(answer);
    return t;
}

} // namespace testing_support
