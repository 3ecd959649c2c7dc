#pragma once

#include "core/Dialogs.h"
#include "core/WordList.h"

#include <QString>
#include <optional>

namespace screens {

// The questions of a word list for the text editor, after asking what the list leaves open: a
// first row that looks like column names is skipped or kept, a list of more than 300 questions
// gives its first 300, characters Shift-JIS cannot hold are written as their look-alikes where
// every one has one. Every refusal is said, with its places; none when refused or declined.
std::optional<core::WordList> readListForEditor(const QString& path, core::Dialogs& dialogs);

} // namespace screens
