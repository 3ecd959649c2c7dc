#pragma once

#include <QString>
#include <utility>

namespace core {

// What keeps a word list, or one place of it, from becoming questions. Lines, columns and
// characters count from 1: the line of the list file, the column of the row (every column,
// counted as the file has them), the character's place within that column on that line.
struct WordListProblem {
    enum class Kind {
        FileMissing,
        FileUnreadable, // not a regular file, or not readable
        TooLarge,       // number: the file's size in bytes
        NulByte,        // line, position
        InvalidByte,    // line, column, position; number: the byte, or the UTF-16 unit
        Unencodable,    // line, column, position, character; lookAlike when there is one
        TooLong,        // line, column; number: the text's size in Shift-JIS
        NoAnswer,       // line
        EmptyQuestion,  // line
        EmptyAnswer,    // line
        BadSeconds,     // line; text: the seconds as written
        BadSeparator,   // line; text: the separator as named
    };
    Kind kind = Kind::FileUnreadable;
    int line = 0;
    int column = 0;
    int position = 0;
    char32_t character = 0;
    qint64 number = 0;
    QString text;
    QString lookAlike; // what the look-alike table writes for the character; may be empty (removed)
    bool hasLookAlike = false;

    static WordListProblem at(Kind kind, int line = 0, int column = 0, int position = 0) {
        WordListProblem p;
        p.kind = kind;
        p.line = line;
        p.column = column;
        p.position = position;
        return p;
    }
    WordListProblem withNumber(qint64 n) && {
        number = n;
        return std::move(*this);
    }
    WordListProblem withText(const QString& t) && {
        text = t;
        return std::move(*this);
    }
};

// The problem in a sentence without a full stop, in Japanese or in English.
QString describe(const WordListProblem& problem, bool japanese);

// A character as the messages name it: U+00E9 「é」.
QString characterName(char32_t c);

} // namespace core
