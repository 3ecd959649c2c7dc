#include "FieldValue.h"

#include "Arithmetic.h"

namespace core {

FieldValue FieldValue::text(const QString& t) {
    FieldValue v;
    v.m_text = t;
    return v;
}

FieldValue FieldValue::number(double n) {
    FieldValue v;
    v.m_number = n;
    v.m_isNumber = true;
    return v;
}

FieldValue FieldValue::fromUnquoted(const QString& raw) {
    bool ok = false;
    const double n = raw.trimmed().toDouble(&ok);
    // The number test ignores outer blanks, but a text keeps them.
    return ok ? number(n) : text(raw);
}

QString FieldValue::toText() const {
    return m_isNumber ? plainNumber(m_number) : m_text;
}

double FieldValue::toNumber() const {
    return m_isNumber ? m_number : textValue(m_text);
}

} // namespace core
