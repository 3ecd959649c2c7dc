/*
 * Collects records as text in m_out, which writeRecords later encodes. Each field method calls
 * separate first, so commas fall only between fields: number(3), text(ab), endLine gives 3,"ab"
 * and a line end.
 */
#include "RecordWriter.h"

namespace core {

void RecordWriter::separate() {
    if (m_lineStarted)
        m_out.append(QLatin1Char(','));
    m_lineStarted = true;
}

RecordWriter& RecordWriter::text(const QString& t) {
    separate();
    m_out.append(QLatin1Char('"')).append(t).append(QLatin1Char('"'));
    return *this;
}

RecordWriter& RecordWriter::number(qint64 n) {
    separate();
    m_out.append(QString::number(n));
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

} // namespace core
