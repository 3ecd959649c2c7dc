#include "WordList.h"

#include "Cp932.h"
#include "RecordWriter.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace core {

namespace {

QString decodeList(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return cp932::decode(bytes);
}

struct Record {
    QStringList fields;
    int line = 0;
};

// Splits the text into records by the CSV rules; line breaks inside quotes stay in the field.
std::vector<Record> splitRecords(const QString& text, QChar separator) {
    std::vector<Record> records;
    Record current;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    current.line = 1;
    const auto endField = [&] {
        current.fields << field;
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        const bool blank = current.fields.size() == 1 && current.fields[0].trimmed().isEmpty();
        if (!blank)
            records.push_back(current);
        current = Record{{}, line};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !field.isEmpty() || !current.fields.isEmpty())
        endRecord();
    return records;
}

QString storedLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

QString characterName(char32_t c) {
    return QStringLiteral("U+%1 「%2」")
        .arg(uint(c), 4, 16, QLatin1Char('0'))
        .toUpper()
        .arg(QString::fromUcs4(&c, 1));
}

std::optional<WordListError> unencodable(const QString& text, int line, int column) {
    const cp932::Encoded encoded = cp932::encode(text);
    if (!encoded.failure)
        return std::nullopt;
    WordListError e;
    e.line = line;
    e.column = column;
    e.position = encoded.failure->position + 1;
    e.message = QStringLiteral("line %1, column %2, character %3: %4 cannot be written in Shift-JIS")
                    .arg(line)
                    .arg(column)
                    .arg(e.position)
                    .arg(characterName(encoded.failure->character));
    e.japanese = QStringLiteral("%1行目 %2列目の %3文字目 %4 は Shift-JIS で記録できない文字です")
                     .arg(line)
                     .arg(column)
                     .arg(e.position)
                     .arg(characterName(encoded.failure->character));
    return e;
}

} // namespace

QString csvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

WordListRead readWordList(const QByteArray& bytes) {
    const QString text = decodeList(bytes);
    const QString firstLine = text.section(u'\n', 0, 0);
    const QChar separator = firstLine.contains(u'\t') ? QChar(u'\t') : QChar(u',');
    const std::vector<Record> records = splitRecords(text, separator);
    if (records.size() > std::size_t(kMaxQuestions))
        return {std::nullopt, WordListError{0, 0, 0,
                                            QStringLiteral("%1 entries: a set holds at most %2 questions")
                                                .arg(records.size())
                                                .arg(kMaxQuestions),
                                            QStringLiteral("%1行あります。問題集に入るのは %2 問までです")
                                                .arg(records.size())
                                                .arg(kMaxQuestions)}};
    WordList list;
    for (const Record& r : records) {
        if (r.fields.size() < 2)
            return {std::nullopt,
                    WordListError{r.line, 2, 0, QStringLiteral("line %1: no answer column").arg(r.line),
                                  QStringLiteral("%1行目に答えの列がありません").arg(r.line)}};
        WordListEntry entry;
        entry.line = r.line;
        QString texts[2];
        for (int column = 0; column < 2; ++column) {
            QString field = storedLineBreaks(cp932::normalise(r.fields[column]));
            list.quotesReplaced += int(field.count(u'"'));
            field = withoutDoubleQuotes(field);
            if (auto e = unencodable(field, r.line, column + 1))
                return {std::nullopt, e};
            texts[column] = field;
        }
        entry.question = texts[0];
        entry.answer = texts[1];
        if (r.fields.size() >= 3) {
            bool ok = false;
            const int seconds = r.fields[2].trimmed().toInt(&ok);
            if (ok && seconds >= 0 && seconds <= 32767)
                entry.seconds = qint16(seconds);
        }
        list.entries.push_back(entry);
    }
    return {list, std::nullopt};
}

QByteArray writeWordList(const QuestionSet& set) {
    QString out;
    for (int i = 1; i <= set.Nmax; ++i)
        out += csvField(set.Mondai[i]) + u',' + csvField(set.Kaito[i]) + u',' +
               QString::number(set.Mochibyo[i]) + QStringLiteral("\r\n");
    return out.toUtf8();
}

void putWordList(const WordList& list, qint16 defaultSeconds, QuestionSet& set) {
    set.Nmax = qint16(list.entries.size());
    for (std::size_t k = 0; k < list.entries.size(); ++k) {
        const WordListEntry& e = list.entries[k];
        const std::size_t i = k + 1;
        set.Mondai[i] = e.question;
        set.Kaito[i] = e.answer;
        set.Mochibyo[i] = e.seconds.value_or(defaultSeconds);
    }
}

} // namespace core
