#pragma once

#include "FieldValue.h"

#include <QString>

namespace core {

// Builds a record file: texts between double quotes (a double quote in a text becomes an
// apostrophe, so that every text reads back as it was written), numbers bare, fields separated by commas,
// every line ended by CR LF.
class RecordWriter {
public:
    RecordWriter& text(const QString& t);
    RecordWriter& number(qint64 n);
    RecordWriter& value(const FieldValue& v);
    RecordWriter& endLine();

    const QString& contents() const { return m_out; }

private:
    void separate();
    QString m_out;
    bool m_lineStarted = false;
};

} // namespace core
