#pragma once

#include "FieldValue.h"

#include <QString>

namespace core {

// Builds a record file: texts between double quotes, numbers bare, fields separated by commas,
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

// A half-width double quote would end a text field early when read back: the texts a user gives
// have it turned into an apostrophe before they are stored.
QString withoutDoubleQuotes(QString text);

} // namespace core
