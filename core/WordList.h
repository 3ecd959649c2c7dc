#pragma once

#include "SharedData.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace core {

// Word lists as spreadsheets and other drill programs keep them: one question a line, the
// question, its answer and optionally its seconds, separated by commas (CSV) or tabs (TSV), fields
// quoted by the CSV rules (a doubled quote inside quotes, commas and line breaks inside quotes).

struct WordListEntry {
    QString question;
    QString answer;
    std::optional<qint16> seconds; // the third column, when it holds a number
    int line = 0;                  // line of the list where the entry starts, from 1
};

struct WordList {
    std::vector<WordListEntry> entries;
    int quotesReplaced = 0; // half-width double quotes turned into apostrophes
};

struct WordListError {
    int line = 0;   // from 1; 0 when the list as a whole is refused
    int column = 0; // from 1: the field, and the character's place within it
    int position = 0;
    QString message;  // for the command line in other languages
    QString japanese; // for the windows, and the command line in Japanese
};

struct WordListRead {
    std::optional<WordList> list;
    std::optional<WordListError> error;
};

// Reads a list in UTF-8 (with or without a byte-order mark) or Shift-JIS, whichever the bytes are.
// Tab-separated when the first line holds a tab, else comma-separated. Line breaks inside fields
// become CR LF, as a set stores them; half-width double quotes become apostrophes, since a set
// cannot store them. Refused: more than 300 entries, a line without an answer column, a
// character Shift-JIS cannot hold (named with its line, column and place).
WordListRead readWordList(const QByteArray& bytes);

// A field of a CSV line: quoted when it holds a comma, a double quote or a line break.
QString csvField(const QString& text);

// The set's questions as UTF-8 CSV: question, answer, seconds; CR LF line ends.
QByteArray writeWordList(const QuestionSet& set);

// Replaces the set's questions with the list's; seconds missing in the list take defaultSeconds.
void putWordList(const WordList& list, qint16 defaultSeconds, QuestionSet& set);

} // namespace core
