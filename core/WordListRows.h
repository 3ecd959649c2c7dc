#pragma once

#include "WordListProblem.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace core::wordlist {

// The header lines a list may start with, as flash-card programs write them: "#key:value", one a
// line. Known keys: separator (tab, comma, semicolon, or the character itself), html (true or
// false), and "NAME column:N", a column holding something other than questions (tags, a deck).
// Every other header line is skipped.
struct ListHeader {
    QChar separator; // null unless named
    bool html = false;
    std::vector<int> otherColumns; // from 1
    qsizetype dataStart = 0;       // where the rows start in the text
    int dataLine = 1;              // the line they start on
    std::optional<WordListProblem> problem;
};
ListHeader readHeader(QStringView text);

struct Field {
    QString text;
    int line = 0; // where the field starts
};

struct Row {
    std::vector<Field> fields;
    int line = 0;
    int strayQuotes = 0; // quotes inside an unquoted field, or text after a closing quote
};

// The rows of the text, fields quoted by the CSV rules (a doubled quote inside quotes, separators
// and line breaks inside quotes). Rows whose every field is blank are left out.
std::vector<Row> splitRows(QStringView text, QChar separator, int firstLine);

// The separator of a list that does not name one, chosen from all of its rows among tab, comma and
// semicolon: the one that leaves the fewest quotes astray (the wrong one splits quoted fields, so
// their quotes no longer stand at a field's ends), then the one that gives the most rows two
// fields or more, then the one whose fields start less often with a blank (text has "a, b" where
// a list has "a,b"), then in that order.
QChar chooseSeparator(QStringView text);

} // namespace core::wordlist
