#pragma once

#include <QString>

namespace app {

// The file name of a set made with 新規作成, from the name the user typed.
struct NewSetName {
    QString fileName; // with ".mon", when the name can be taken
    QString problem;  // why not, in the words the window shows; empty when it can
};

// ".mon" is added where the name lacks it. Refused: an empty name, one with a character no file
// name here can hold ("/", control characters), one Shift-JIS cannot write (the set's name goes
// into its records and onto the other computers that share them), one too long for the file
// system, and a name of a file the directory already holds, in any letter case.
NewSetName checkNewSetName(const QString& typed, const QString& directory);

} // namespace app
