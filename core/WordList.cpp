#include "WordList.h"

#include "Cp932.h"
#include "FileAccess.h"
#include "RecordWriter.h"
#include "WordListDecoding.h"
#include "WordListRows.h"
#include "WordListTexts.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>

namespace core {

using namespace wordlist;
using Kind = WordListProblem::Kind;

// A set of questions and answers of the longest length, with their quotes, commas and line ends,
// is still a file the set reader takes.
static_assert(qint64(kMaxQuestions) * 2 * (kMaxTextBytes + 8) < kMaxReadableFileBytes);

namespace {

QString storedLineBreaks(QString text) {
    // Everything is reduced to LF first; expanding at once would turn an existing CR LF into CR CR
    // LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

bool isNumber(const QString& field) {
    bool ok = false;
    field.trimmed().toInt(&ok);
    return ok;
}

// Column names a first row of a list may hold, in lower case.
bool isColumnName(const QString& field) {
    static const QSet<QString> names = [] {
        const char16_t* const list[] = {
            u"question",   u"questions",  u"answer",     u"answers", u"front",   u"back",        u"term",
            u"terms",      u"definition", u"word",       u"words",   u"meaning", u"translation", u"reading",
            u"english",    u"japanese",   u"french",     u"german",  u"spanish", u"chinese",     u"korean",
            u"kanji",      u"kana",       u"問題",       u"問題文",  u"問い",    u"質問",        u"設問",
            u"答え",       u"答",         u"解答",       u"回答",    u"正解",    u"表",          u"裏",
            u"単語",       u"英単語",     u"用語",       u"意味",    u"訳",      u"和訳",        u"英訳",
            u"説明",       u"英語",       u"日本語",     u"漢字",    u"読み",    u"よみ",        u"ふりがな",
            u"フランス語", u"ドイツ語",   u"スペイン語", u"中国語",  u"韓国語",
        };
        QSet<QString> set;
        for (const char16_t* name : list)
            set.insert(QString::fromUtf16(name));
        return set;
    }();
    QString name = field.trimmed().toLower();
    if (name.endsWith(u':') || name.endsWith(u'：'))
        name.chop(1);
    return names.contains(name);
}

// The columns of a row that hold the question, the answer and the seconds, in that order.
struct DataColumns {
    std::vector<int> header; // columns header lines set aside, from 1

    std::vector<const Field*> of(const Row& row) const {
        std::vector<const Field*> fields;
        for (std::size_t k = 0; k < row.fields.size(); ++k)
            if (std::find(header.begin(), header.end(), int(k) + 1) == header.end())
                fields.push_back(&row.fields[k]);
        return fields;
    }
    int columnOf(const Row& row, const Field* field) const { return int(field - row.fields.data()) + 1; }
};

bool looksLikeHeaderRow(const std::vector<Row>& rows, const DataColumns& columns) {
    if (rows.empty())
        return false;
    const std::vector<const Field*> first = columns.of(rows[0]);
    if (first.size() >= 2 && isColumnName(first[0]->text) && isColumnName(first[1]->text))
        return true;
    if (first.size() < 3 || first[2]->text.trimmed().isEmpty() || isNumber(first[2]->text))
        return false;
    return std::any_of(rows.begin() + 1, rows.end(), [&](const Row& r) {
        const std::vector<const Field*> fields = columns.of(r);
        return fields.size() >= 3 && isNumber(fields[2]->text);
    });
}

// Collects the problems of a read, up to kMaxWordListProblems.
class Checker {
public:
    Checker(const WordListOptions& options, WordListRead& read) : m_options(options), m_read(read) {}

    void add(WordListProblem p) {
        if (m_read.problems.size() < std::size_t(kMaxWordListProblems))
            m_read.problems.push_back(std::move(p));
        else
            ++m_read.problemsLeftOut;
    }

    // The field as a set stores it; every problem of it added. Column is the field's column.
    QString text(const Field& field, int column, bool html, Kind emptyKind, int rowLine) {
        QString s = field.text;
        if (html)
            s = textOfHtml(s);
        s = storedLineBreaks(cp932::normalise(s));
        m_read.list.quotesReplaced += int(s.count(u'"'));
        s = withoutDoubleQuotes(s);
        const int before = count();
        const cp932::Encoded encoded = cp932::encode(s);
        const bool undecoded =
            std::any_of(s.begin(), s.end(), [](QChar c) { return isUndecodedByte(c.unicode()); });
        if (encoded.failure || undecoded)
            s = checkedCharacters(s, field.line, column);
        if (count() != before)
            return s;
        const qsizetype bytes = encoded.failure ? cp932::encode(s).bytes.size() : encoded.bytes.size();
        if (s.trimmed().isEmpty())
            add(WordListProblem::at(emptyKind, rowLine));
        else if (bytes > kMaxTextBytes)
            add(WordListProblem::at(Kind::TooLong, field.line, column).withNumber(bytes));
        return s;
    }

private:
    int count() const { return int(m_read.problems.size()) + m_read.problemsLeftOut; }

    // The text character by character: bytes of no encoding and characters Shift-JIS cannot hold
    // are problems at their place, unless a look-alike replaces them.
    QString checkedCharacters(const QString& s, int line, int column) {
        QString out;
        int position = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            ++position;
            if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
                out += QStringLiteral("\r\n");
                ++i;
                ++line;
                position = 0;
                continue;
            }
            const bool pair = c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
            if (c.isSurrogate() && !pair) {
                const char16_t u = c.unicode();
                add(WordListProblem::at(Kind::InvalidByte, line, column, position)
                        .withNumber(isUndecodedByte(u) ? u - 0xDC00 : u));
                continue;
            }
            const QString character = pair ? s.mid(i, 2) : QString(c);
            if (pair)
                ++i;
            if (cp932::isEncodable(character)) {
                out += character;
                continue;
            }
            const char32_t code = character.toUcs4().value(0);
            const std::optional<QString> lookAlike = lookAlikeOf(code);
            if (lookAlike && m_options.replaceLookAlikes) {
                out += *lookAlike;
                ++m_read.list.lookAlikesReplaced;
                continue;
            }
            WordListProblem p = WordListProblem::at(Kind::Unencodable, line, column, position);
            p.character = code;
            p.hasLookAlike = lookAlike.has_value();
            p.lookAlike = lookAlike.value_or(QString());
            add(std::move(p));
        }
        return out;
    }

    const WordListOptions& m_options;
    WordListRead& m_read;
};

// The first NUL of the text, with its line and place, when it holds one.
std::optional<WordListProblem> nulIn(const QString& text) {
    const qsizetype at = text.indexOf(QChar(u'\0'));
    if (at < 0)
        return std::nullopt;
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && text[i + 1] != u'\n')) {
            ++line;
            lineStart = i + 1;
        }
    }
    return WordListProblem::at(Kind::NulByte, line, 0, int(at - lineStart) + 1);
}

} // namespace

bool WordListRead::onlyLookAlikes() const {
    return problemsLeftOut == 0 && !problems.empty() &&
           std::all_of(problems.begin(), problems.end(), [](const WordListProblem& p) {
               return p.kind == Kind::Unencodable && p.hasLookAlike;
           });
}

WordListRead readWordList(const QByteArray& bytes, const WordListOptions& options) {
    WordListRead read;
    Checker checker(options, read);
    const DecodedList decoded = decodeList(bytes);
    if (const auto nul = nulIn(decoded.text)) {
        checker.add(*nul);
        return read;
    }
    const ListHeader header = readHeader(decoded.text);
    if (header.problem) {
        checker.add(*header.problem);
        return read;
    }
    const QStringView data = QStringView(decoded.text).sliced(header.dataStart);
    const QChar separator = !options.separator.isNull()  ? options.separator
                            : !header.separator.isNull() ? header.separator
                                                         : chooseSeparator(data);
    std::vector<Row> rows = splitRows(data, separator, header.dataLine);
    const DataColumns columns{header.otherColumns};
    if (options.skipFirstRow && !rows.empty()) {
        rows.erase(rows.begin());
    } else if (looksLikeHeaderRow(rows, columns)) {
        for (const Field* f : columns.of(rows[0]))
            read.list.headerRow << f->text.trimmed();
        read.list.headerLine = rows[0].line;
    }
    read.list.rows = int(rows.size());
    const std::size_t taken =
        options.first > 0 ? std::min(rows.size(), std::size_t(options.first)) : rows.size();
    const bool secondsColumn = std::any_of(rows.begin(), rows.begin() + qsizetype(taken), [&](const Row& r) {
        const std::vector<const Field*> fields = columns.of(r);
        return fields.size() >= 3 && isNumber(fields[2]->text);
    });
    const bool html = options.html || header.html;
    for (std::size_t k = 0; k < taken; ++k) {
        Row& row = rows[k];
        const std::vector<const Field*> fields = columns.of(row);
        // The row's texts go once taken, so a long list is not held twice.
        const auto release = qScopeGuard([&] { row.fields = {}; });
        if (fields.size() < 2) {
            checker.add(WordListProblem::at(Kind::NoAnswer, row.line));
            continue;
        }
        WordListEntry entry;
        entry.line = row.line;
        entry.question =
            checker.text(*fields[0], columns.columnOf(row, fields[0]), html, Kind::EmptyQuestion, row.line);
        entry.answer =
            checker.text(*fields[1], columns.columnOf(row, fields[1]), html, Kind::EmptyAnswer, row.line);
        if (secondsColumn && fields.size() >= 3 && !fields[2]->text.trimmed().isEmpty()) {
            bool ok = false;
            const int seconds = fields[2]->text.trimmed().toInt(&ok);
            if (ok && seconds >= 1 && seconds <= 999)
                entry.seconds = qint16(seconds);
            else
                checker.add(
                    WordListProblem::at(Kind::BadSeconds, row.line).withText(fields[2]->text.trimmed()));
        }
        read.list.entries.push_back(std::move(entry));
    }
    return read;
}

std::optional<QChar> wordListSeparatorNamed(const QString& name) {
    const QString lower = name.trimmed().toLower();
    if (lower == u"tab" || name == u"\t")
        return QChar(u'\t');
    if (lower == u"comma" || lower == u",")
        return QChar(u',');
    if (lower == u"semicolon" || lower == u";")
        return QChar(u';');
    return std::nullopt;
}

WordListFile readWordListFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kMaxWordListBytes)
        return {{}, WordListProblem::at(Kind::TooLarge).withNumber(info.size())};
    const FileBytes file = readRegularFileStart(path, kMaxWordListBytes + 1);
    if (file.error == ErrorNumber::FileNotFound || file.error == ErrorNumber::PathNotFound)
        return {{}, WordListProblem::at(Kind::FileMissing)};
    if (file.error != ErrorNumber::None)
        return {{}, WordListProblem::at(Kind::FileUnreadable)};
    if (file.bytes.size() > kMaxWordListBytes) // it grew after it was measured
        return {{}, WordListProblem::at(Kind::TooLarge).withNumber(file.bytes.size())};
    return {file.bytes, std::nullopt};
}

QString csvField(const QString& text) {
    static const QString special = QStringLiteral(",;\t\"\r\n");
    const bool plain = !text.startsWith(u'#') &&
                       std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); });
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray writeWordList(const QuestionSet& set) {
    QString out;
    for (int i = 1; i <= set.Nmax; ++i)
        out += csvField(set.Mondai[i]) + u',' + csvField(set.Kaito[i]) + u',' +
               QString::number(set.Mochibyo[i]) + QStringLiteral("\r\n");
    return out.toUtf8();
}

void putWordList(std::span<const WordListEntry> entries, qint16 defaultSeconds, QuestionSet& set) {
    const std::size_t count = std::min(entries.size(), std::size_t(kMaxQuestions));
    set.Nmax = qint16(count);
    for (std::size_t k = 0; k < count; ++k) {
        const WordListEntry& e = entries[k];
        const std::size_t i = k + 1;
        set.Mondai[i] = e.question;
        set.Kaito[i] = e.answer;
        set.Mochibyo[i] = e.seconds.value_or(defaultSeconds);
    }
}

} // namespace core
