#pragma once

#include "ErrorNumber.h"
#include "FieldValue.h"
#include "RecordReader.h"

#include <QString>

namespace core {

// One read statement of the old program: it takes several fields in order, and the first field
// that fails ends the statement. Targets read before the failure keep their new values, the
// others keep what they had. Reading from a file that is not open (no reader) fails with 52.
class ReadStatement {
public:
    explicit ReadStatement(RecordReader* reader) : m_reader(reader) {}

    ReadStatement& text(QString& target);
    ReadStatement& int16(qint16& target);
    ReadStatement& int32(qint32& target);
    ReadStatement& value(FieldValue& target);
    // A field read and not kept (a marker, a filler, a stored value no longer used).
    ReadStatement& skipText();
    ReadStatement& skipInt16();

    ErrorNumber error() const { return m_error; }

private:
    template <typename T, typename Read> ReadStatement& take(T& target, Read read);

    RecordReader* m_reader;
    ErrorNumber m_error = ErrorNumber::None;
};

// The end-of-file test of the old program; a file that is not open has no end to test (52).
struct EndTest {
    bool atEnd = false;
    ErrorNumber error = ErrorNumber::None;
};
EndTest testEnd(const RecordReader* reader);

} // namespace core
