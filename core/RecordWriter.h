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

// A half-width double quote would end a text field early when read back: the texts a user gives
// have it turned into an apostrophe before they are stored.
QString withoutDoubleQuotes(QString text);

// What a personal record finds its question by: the question's text as a save writes it (a double
// quote as an apostrophe), every line break (CR LF, a bare LF or a bare CR, as other tools write
// them) taken as CR LF. A record written before or after either change still finds its question.
QString recordKey(const QString& text);

} // namespace core
