#include "RecordWriter.h"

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
    QString field = t;
    field.replace(QLatin1Char('"'), QLatin1Char('\''));
    m_out.append(QLatin1Char('"')).append(field).append(QLatin1Char('"'));
    return *this;
}

RecordWriter& RecordWriter::number(qint64 n) {
    separate();
    m_out.append(QString::number(n));
    return *this;
}

RecordWriter& RecordWriter::value(const FieldValue& v) {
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

} // namespace core
