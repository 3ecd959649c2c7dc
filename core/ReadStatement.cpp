/*
 * Chains typed reads into one statement over a borrowed RecordReader. Each method hands its target
 * and a reading lambda to take, which does nothing once m_error is set, so a failed chain consumes
 * no further fields. The caller asks error() last, and testEnd answers for a null reader without
 * touching it.
 */
#include "ReadStatement.h"

namespace core {

template <typename T, typename Read> ReadStatement& ReadStatement::take(T& target, Read read) {
    if (m_error != ErrorNumber::None)
        return *this;
    if (!m_reader) {
        m_error = ErrorNumber::BadFileNameOrNumber;
        return *this;
    }
    auto field = read(*m_reader);
    if (field.ok())
        target = std::move(field.value);
    else
        m_error = field.error;
    return *this;
}

ReadStatement& ReadStatement::text(QString& target) {
    return take(target, [](RecordReader& r) { return r.readText(); });
}

ReadStatement& ReadStatement::int16(qint16& target) {
    return take(target, [](RecordReader& r) { return r.readInt16(); });
}

ReadStatement& ReadStatement::int32(qint32& target) {
    return take(target, [](RecordReader& r) { return r.readInt32(); });
}

ReadStatement& ReadStatement::value(FieldValue& target) {
    return take(target, [](RecordReader& r) { return r.readValue(); });
}

ReadStatement& ReadStatement::skipText() {
    bool ignored = false;
    return take(ignored, [](RecordReader& r) { return r.skipField(); });
}

ReadStatement& ReadStatement::skipInt16() {
    // Still a numeric read: a filler that is not a 16-bit number ends the statement, where
    // skipText passes over any field.
    qint16 ignored = 0;
    return int16(ignored);
}

EndTest testEnd(const RecordReader* reader) {
    if (!reader)
        return {true, ErrorNumber::BadFileNameOrNumber};
    return {reader->atEnd(), ErrorNumber::None};
}

} // namespace core
