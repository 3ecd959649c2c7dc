#pragma once

#include "SharedData.h"
#include "WordListProblem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace core {

// Word lists as spreadsheets and flash-card programs write them: one question a row, the
// question, its answer and optionally its seconds, separated by tabs, commas or semicolons, fields
// quoted by the CSV rules (a doubled quote inside quotes, separators and line breaks inside
// quotes), after optional "#key:value" header lines.

// Far beyond any vocabulary list (300 questions of a thousand characters each take under 2 MiB),
// and small enough to read whole; a larger file is refused before it is read.
constexpr qint64 kMaxWordListBytes = 16 * 1024 * 1024;

// The longest question or answer, in Shift-JIS bytes, that a set takes from a list: far more
// than any box shows, while 300 questions of that length keep the set well within what the set
// reader takes.
constexpr int kMaxTextBytes = 65535;

struct WordListOptions {
    QChar separator;                // tab, comma or semicolon; null: as the list names it or chosen
    bool skipFirstRow = false;      // a first row of column names
    bool html = false;              // the texts are HTML (so too when the list says #html:true)
    bool replaceLookAlikes = false; // characters Shift-JIS cannot hold written as their look-alikes
    int first = 0;                  // above 0: only the first rows are taken (and checked)
};

struct WordListEntry {
    QString question;
    QString answer;
    std::optional<qint16> seconds; // the seconds column, where the row fills it
    int line = 0;                  // line of the list where the row starts
};

struct WordList {
    std::vector<WordListEntry> entries;
    int rows = 0;               // rows of questions in the list, of which entries holds the ones taken
    int quotesReplaced = 0;     // half-width double quotes turned into apostrophes
    int lookAlikesReplaced = 0; // characters written as their look-alikes
    // The fields of a first row that looks like a row of column names ("English", "日本語"), when
    // it was not skipped; empty otherwise.
    QStringList headerRow;
    int headerLine = 0;
};

// Never more than this many problems are kept; problemsLeftOut counts the others.
constexpr int kMaxWordListProblems = 1000;

struct WordListRead {
    WordList list;
    std::vector<WordListProblem> problems; // every place that keeps the list from being taken
    int problemsLeftOut = 0;
    bool ok() const { return problems.empty(); }
    // Whether every problem is a character the look-alike table replaces.
    bool onlyLookAlikes() const;
};

// Reads a list of UTF-8 (with or without a byte-order mark), UTF-16 with its byte-order mark, or
// Shift-JIS, whichever the bytes are. Line breaks inside fields become CR LF, as a set stores
// them; half-width double quotes become apostrophes, since a set cannot store them. Every problem
// of the rows taken is listed: a NUL byte outside UTF-16, bytes of no encoding, characters
// Shift-JIS cannot hold, texts longer than kMaxTextBytes, empty questions and answers, a row
// without an answer, seconds outside 1..999. The seconds column is the third column of questions
// when any row holds a number there; columns named by "NAME column:N" header lines are skipped.
WordListRead readWordList(const QByteArray& bytes, const WordListOptions& options = {});

// The separator a list or an option names: tab, comma or semicolon in any letter case, or the
// character itself; none for anything else.
std::optional<QChar> wordListSeparatorNamed(const QString& name);

// The bytes of a list file: a regular file (a FIFO or a device is refused unopened, so nothing
// blocks) of at most kMaxWordListBytes, refused by its size before it is read.
struct WordListFile {
    QByteArray bytes;
    std::optional<WordListProblem> problem;
};
WordListFile readWordListFile(const QString& path);

// A field of a CSV line, quoted where it would not read back the same: with a comma, tab,
// semicolon, quote or line break, or starting with '#' (a header line).
QString csvField(const QString& text);

// The set's questions as UTF-8 CSV (csvField): question, answer, seconds; CR LF line ends.
QByteArray writeWordList(const QuestionSet& set);

// Replaces the set's questions with the entries (at most kMaxQuestions); seconds missing in the
// list take defaultSeconds.
void putWordList(std::span<const WordListEntry> entries, qint16 defaultSeconds, QuestionSet& set);

} // namespace core
