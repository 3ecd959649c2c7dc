#include "RecordReader.h"

#include "Arithmetic.h"
#include "Cp932.h"

#include <cmath>
#include <limits>
#include <optional>

namespace core {
namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineEnd(QChar c) {
    return c == kCr || c == kLf;
}

// The common case of a numeric field, an optional minus and a few digits, read without the
// general number parser; anything else goes to it.
std::optional<qint64> plainInteger(QStringView s) {
    qsizetype i = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == s.size() || s.size() - i > 12)
        return std::nullopt;
    qint64 value = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return s.startsWith(QLatin1Char('-')) ? -value : value;
}

} // namespace

RecordReader::RecordReader(QString text) : m_text(std::move(text)) {}

RecordReader RecordReader::fromBytes(const QByteArray& shiftJis) {
    return RecordReader(cp932::decode(shiftJis));
}

bool RecordReader::atEnd() const {
    for (qsizetype i = m_pos; i < m_text.size(); ++i)
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
            return false;
    return true;
}

bool RecordReader::nextRaw(RawField& out) {
    if (atEnd())
        return false;
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    out = RawField{};
    if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
        const qsizetype close = m_text.indexOf(kQuote, m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        out.text = QStringView(m_text).mid(m_pos + 1, end - m_pos - 1);
        out.quoted = true;
        m_pos = close < 0 ? m_text.size() : close + 1;
        // Whatever stands between the closing quote and the delimiter is not part of the field.
        while (m_pos < m_text.size() && m_text[m_pos] != kComma && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != kComma && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        out.text = QStringView(m_text).mid(start, m_pos - start).trimmed();
    }
    // One delimiter: a comma, or one line end (CR LF, LF or CR).
    if (m_pos < m_text.size()) {
        if (m_text[m_pos] == kComma) {
            ++m_pos;
        } else if (m_text[m_pos] == kCr) {
            ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos] == kLf)
                ++m_pos;
        } else if (m_text[m_pos] == kLf) {
            ++m_pos;
        }
    }
    return true;
}

Field<QString> RecordReader::readText() {
    RawField raw;
    if (!nextRaw(raw))
        return {{}, ErrorNumber::InputPastEndOfFile};
    return {raw.text.toString(), ErrorNumber::None};
}

Field<bool> RecordReader::skipField() {
    RawField raw;
    if (!nextRaw(raw))
        return {false, ErrorNumber::InputPastEndOfFile};
    return {true, ErrorNumber::None};
}

Field<FieldValue> RecordReader::readValue() {
    RawField raw;
    if (!nextRaw(raw))
        return {{}, ErrorNumber::InputPastEndOfFile};
    const QString text = raw.text.toString();
    return {raw.quoted ? FieldValue::text(text) : FieldValue::fromUnquoted(text), ErrorNumber::None};
}

Field<qint64> RecordReader::readInteger(qint64 low, qint64 high) {
    RawField raw;
    if (!nextRaw(raw))
        return {0, ErrorNumber::InputPastEndOfFile};
    const QStringView digits = raw.text.trimmed();
    if (digits.isEmpty())
        return {0, ErrorNumber::None};
    if (const auto whole = plainInteger(digits)) {
        if (*whole < low || *whole > high)
            return {0, ErrorNumber::Overflow};
        return {*whole, ErrorNumber::None};
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {0, ErrorNumber::TypeMismatch};
    const double rounded = nearest(value);
    if (rounded < double(low) || rounded > double(high))
        return {0, ErrorNumber::Overflow};
    return {qint64(rounded), ErrorNumber::None};
}

Field<qint16> RecordReader::readInt16() {
    const auto f = readInteger(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return {qint16(f.value), f.error};
}

Field<qint32> RecordReader::readInt32() {
    const auto f = readInteger(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return {qint32(f.value), f.error};
}

} // namespace core
