#pragma once

#include "ErrorNumber.h"
#include "FieldValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// One field read from a record file, or the error number of the read.
template <typename T> struct Field {
    T value{};
    ErrorNumber error = ErrorNumber::None;
    bool ok() const { return error == ErrorNumber::None; }
};

// Reads a record file as a stream of fields. A line end is just another delimiter, so a short
// line shifts the reads that follow, as the old files expect. A field that starts with a double
// quote runs to the next double quote (line breaks inside are kept); any other field runs to the
// next comma or line end. Leading blanks are skipped. LF-only line ends are accepted.
class RecordReader {
public:
    // The fields are found among the bytes, and only the fields read as text are decoded: the
    // delimiters are ASCII below every trail byte of the code page, so a field's bytes decode to
    // what that field of the decoded file would be.
    static RecordReader fromBytes(const QByteArray& shiftJis);

    Field<QString> readText();
    Field<qint16> readInt16();
    Field<qint32> readInt32();
    Field<FieldValue> readValue();
    // A field of any kind passed over without being copied; true when there was one.
    Field<bool> skipField();

    // True once nothing but blanks and line ends is left.
    bool atEnd() const;

private:
    explicit RecordReader(QByteArray bytes);

    // The bytes of a field, blanks around an unquoted one left out: numbers and skipped fields
    // are read without a copy.
    struct RawField {
        QByteArrayView bytes;
        bool quoted = false;
    };
    bool nextRaw(RawField& out);
    // The field as text, the blanks of any script around an unquoted one left out.
    static QString textOf(const RawField& raw);
    Field<qint64> readInteger(qint64 low, qint64 high);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

} // namespace core
