#include "RecordWriter.h"

#include <algorithm>

namespace core {

void RecordWriter::separate() {
    if (m_lineStarted)
        m_out.append(QLatin1Char(','));
    m_lineStarted = true;
}

RecordWriter& RecordWriter::text(const QString& t) {
    separate();
    // A double quote would end the field early when it is read back (an unquoted field may hold
    // one), so it is written as an apostrophe, as the editors type it.
    m_out.append(QLatin1Char('"'));
    const qsizetype start = m_out.size();
    m_out.append(t);
    std::replace(m_out.begin() + start, m_out.end(), QLatin1Char('"'), QLatin1Char('\''));
    m_out.append(QLatin1Char('"'));
    return *this;
}

RecordWriter& RecordWriter::number(qint64 n) {
    separate();
    // The digits straight into the record, without a text made for each number.
    char digits[24];
    char* end = digits + sizeof digits;
    char* first = end;
    quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0)
        *--first = '-';
    m_out.append(QLatin1String(first, end - first));
    return *this;
}

RecordWriter& RecordWriter::value(const FieldValue& v) {
    // Returns before separate, because text calls it itself; a second call would add an empty
    // field.
    if (!v.isNumber())
        return text(v.toText());
    separate();
    m_out.append(v.toText());
    return *this;
}

RecordWriter& RecordWriter::endLine() {
    m_out.append(QLatin1String("\r\n"));
    m_lineStarted = false;
    return *this;
}

QString withoutDoubleQuotes(QString text) {
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QString recordKey(const QString& text) {
    QString key = withoutDoubleQuotes(text);
    if (!key.contains(QLatin1Char('\n')) && !key.contains(QLatin1Char('\r')))
        return key;
    QString breaks;
    breaks.reserve(key.size() + 8);
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            breaks += QLatin1String("\r\n");
            if (c == QLatin1Char('\r') && i + 1 < key.size() && key[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            breaks += c;
        }
    }
    return breaks;
}

} // namespace core
