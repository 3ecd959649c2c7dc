#include "WordListRows.h"

#include "WordList.h"

#include <QRegularExpression>
#include <array>
#include <tuple>

namespace core::wordlist {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The length of the line break at i (CR LF is one), 0 when none stands there.
qsizetype lineBreakAt(QStringView text, qsizetype i) {
    if (text[i] == u'\r')
        return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    return text[i] == u'\n' ? 1 : 0;
}

bool isBlank(const Row& row) {
    for (const Field& f : row.fields)
        if (!f.text.trimmed().isEmpty())
            return false;
    return true;
}

// Hands each row of the text to take(row), by the CSV rules.
template <typename Take> void forEachRow(QStringView text, QChar separator, int firstLine, Take take) {
    Row row;
    Field field;
    bool quoted = false;
    bool started = false;
    bool closed = false; // the field's closing quote has been read
    int line = firstLine;
    row.line = field.line = line;
    const auto endField = [&] {
        row.fields.push_back(std::move(field));
        field = Field{{}, line};
        started = closed = false;
    };
    const auto endRow = [&] {
        endField();
        if (!isBlank(row))
            take(row);
        row = Row{{}, line};
        field.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype lineBreak = lineBreakAt(text, i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field.text += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
                closed = true;
            } else if (lineBreak > 0) {
                field.text += text.sliced(i, lineBreak);
                i += lineBreak - 1;
                ++line;
            } else {
                field.text += c;
            }
        } else if (c == u'"' && !started) {
            quoted = started = true;
        } else if (c == separator) {
            endField();
        } else if (lineBreak > 0) {
            i += lineBreak - 1;
            ++line;
            endRow();
        } else {
            if (closed || c == u'"')
                ++row.strayQuotes;
            closed = false;
            field.text += c;
            started = true;
        }
    }
    if (started || !field.text.isEmpty() || !row.fields.empty())
        endRow();
}

} // namespace

ListHeader readHeader(QStringView text) {
    static const QRegularExpression headerLine(QStringLiteral("^#([A-Za-z][A-Za-z ]*):(.*)$"));
    static const QRegularExpression columnKey(QStringLiteral("^[A-Za-z]+ column$"));
    ListHeader header;
    while (header.dataStart < text.size()) {
        qsizetype end = header.dataStart;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        const QString line = text.sliced(header.dataStart, end - header.dataStart).toString();
        const QRegularExpressionMatch match = headerLine.match(line);
        if (!match.hasMatch())
            break;
        const QString key = match.captured(1).trimmed().toLower();
        const QString value = match.captured(2);
        if (key == u"separator") {
            const std::optional<QChar> separator = wordListSeparatorNamed(value);
            if (!separator && !header.problem)
                header.problem = WordListProblem::at(WordListProblem::Kind::BadSeparator, header.dataLine)
                                     .withText(value.trimmed());
            header.separator = separator.value_or(QChar());
        } else if (key == u"html") {
            header.html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (columnKey.match(key).hasMatch()) {
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            if (ok && column > 0)
                header.otherColumns.push_back(column);
        }
        header.dataStart = end < text.size() ? end + lineBreakAt(text, end) : end;
        ++header.dataLine;
    }
    return header;
}

std::vector<Row> splitRows(QStringView text, QChar separator, int firstLine) {
    std::vector<Row> rows;
    forEachRow(text, separator, firstLine, [&](Row& row) { rows.push_back(std::move(row)); });
    return rows;
}

QChar chooseSeparator(QStringView text) {
    struct Score {
        QChar separator;
        qsizetype rowsWithTwoFields = 0;
        qsizetype strayQuotes = 0;
        qsizetype blankStarts = 0;
        auto rank() const { return std::tuple(strayQuotes, -rowsWithTwoFields, blankStarts); }
    };
    std::array<Score, 3> scores{{{QChar(u'\t')}, {QChar(u',')}, {QChar(u';')}}};
    for (Score& s : scores) {
        forEachRow(text, s.separator, 1, [&](const Row& row) {
            s.strayQuotes += row.strayQuotes;
            if (row.fields.size() < 2)
                return;
            ++s.rowsWithTwoFields;
            for (std::size_t k = 1; k < row.fields.size(); ++k)
                if (row.fields[k].text.startsWith(u' '))
                    ++s.blankStarts;
        });
    }
    const Score* best = &scores[0];
    for (const Score& s : scores)
        if (s.rank() < best->rank())
            best = &s;
    return best->separator;
}

} // namespace core::wordlist
