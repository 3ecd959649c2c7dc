/*
 * Reads fields one after another from a byte buffer held whole in memory. The public reads and
 * skipField go through nextRaw, which cuts out the next field, moves m_pos past one delimiter and
 * hands back a view into m_bytes; the reads then decode or parse that view. A field is consumed
 * even when its conversion fails, so the next read starts after it. Calls must therefore follow
 * the order of the fields in the file.
 */
#include "RecordReader.h"

#include "Arithmetic.h"
#include "Cp932.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace core {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == kCr || c == kLf;
}

// The blanks a text's trimming takes away that are single bytes; the others (the full-width
// space, say) are taken away once the field is text.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView withoutAsciiSpaces(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isAsciiSpace(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isAsciiSpace(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// The common case of a numeric field, an optional minus and a few digits, read without the
// general number parser; anything else goes to it.
std::optional<qint64> plainInteger(QByteArrayView s) {
    const bool negative = s.startsWith('-');
    qsizetype i = negative ? 1 : 0;
    // Twelve digits cannot overflow a qint64. A lone minus, a longer number, a plus sign or a
    // decimal point is left to the general parser.
    if (i == s.size() || s.size() - i > 12)
        return std::nullopt;
    qint64 value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

RecordReader::RecordReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

RecordReader RecordReader::fromBytes(const QByteArray& shiftJis) {
    // An end mark left in the buffer is neither blank nor line end, so atEnd would count it as one
    // more field.
    return RecordReader(shiftJis.first(cp932::withoutEndOfFileMark(shiftJis).size()));
}

bool RecordReader::atEnd() const {
    for (qsizetype i = m_pos; i < m_bytes.size(); ++i)
        if (!isBlank(m_bytes[i]) && !isLineEnd(m_bytes[i]))
            return false;
    return true;
}

bool RecordReader::nextRaw(RawField& out) {
    // Trailing blank lines yield no field, but a blank line with data after it does: 1, an empty
    // line and 2 read as three fields, the middle one empty.
    if (atEnd())
        return false;
    const qsizetype size = m_bytes.size();
    const char* bytes = m_bytes.constData();
    while (m_pos < size && isBlank(bytes[m_pos]))
        ++m_pos;
    out = RawField{};
    if (m_pos < size && bytes[m_pos] == kQuote) {
        const auto* close =
            static_cast<const char*>(std::memchr(bytes + m_pos + 1, kQuote, size_t(size - m_pos - 1)));
        // An unclosed quote takes the rest of the buffer as its field, and m_pos lands at the end.
        const qsizetype end = close ? close - bytes : size;
        out.bytes = QByteArrayView(bytes + m_pos + 1, end - m_pos - 1);
        out.quoted = true;
        m_pos = close ? end + 1 : size;
        // Whatever stands between the closing quote and the delimiter is not part of the field.
        while (m_pos < size && bytes[m_pos] != kComma && !isLineEnd(bytes[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && bytes[m_pos] != kComma && !isLineEnd(bytes[m_pos]))
            ++m_pos;
        out.bytes = withoutAsciiSpaces(QByteArrayView(bytes + start, m_pos - start));
    }
    // One delimiter: a comma, or one line end (CR LF, LF or CR).
    if (m_pos < size) {
        // Exactly one delimiter is taken, so a comma just before a line end leaves an empty field
        // to read next. CR LF must go as a pair, or its LF would count as another empty field.
        if (bytes[m_pos] == kComma) {
            ++m_pos;
        } else if (bytes[m_pos] == kCr) {
            ++m_pos;
            if (m_pos < size && bytes[m_pos] == kLf)
                ++m_pos;
        } else if (bytes[m_pos] == kLf) {
            ++m_pos;
        }
    }
    return true;
}

QString RecordReader::textOf(const RawField& raw) {
    const QString text = cp932::decodePart(raw.bytes);
    // This second trimming removes blanks the byte-wise one cannot see, such as the full-width
    // space. Quoted text keeps its blanks.
    return raw.quoted ? text : text.trimmed();
}

Field<QString> RecordReader::readText() {
    RawField raw;
    if (!nextRaw(raw))
        return {{}, ErrorNumber::InputPastEndOfFile};
    return {textOf(raw), ErrorNumber::None};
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
    const QString text = textOf(raw);
    // The quotes decide the kind: "12" in quotes stays text, while a bare 12 is left to
    // fromUnquoted.
    return {raw.quoted ? FieldValue::text(text) : FieldValue::fromUnquoted(text), ErrorNumber::None};
}

Field<qint64> RecordReader::readInteger(qint64 low, qint64 high) {
    RawField raw;
    if (!nextRaw(raw))
        return {0, ErrorNumber::InputPastEndOfFile};
    // nextRaw leaves blanks inside quotes alone, so they are removed here, and a quoted " 12 "
    // reads as 12.
    const QByteArrayView digits = withoutAsciiSpaces(raw.bytes);
    // An empty field counts as zero, not as an error.
    if (digits.isEmpty())
        return {0, ErrorNumber::None};
    if (const auto whole = plainInteger(digits)) {
        if (*whole < low || *whole > high)
            return {0, ErrorNumber::Overflow};
        return {*whole, ErrorNumber::None};
    }
    // Reached by decimals, exponents, long numbers and fields with multi-byte blanks; one holding
    // nothing but such blanks is zero too.
    const QString text = cp932::decodePart(digits).trimmed();
    if (text.isEmpty())
        return {0, ErrorNumber::None};
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {0, ErrorNumber::TypeMismatch};
    const double rounded = nearest(value);
    // The range is tested on the rounded value and before the cast, since converting a double that
    // does not fit an integer is undefined.
    if (rounded < double(low) || rounded > double(high))
        return {0, ErrorNumber::Overflow};
    return {qint64(rounded), ErrorNumber::None};
}

Field<qint16> RecordReader::readInt16() {
    const auto f = readInteger(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    // The cast loses nothing: the value is within the limits, or 0 when there is an error.
    return {qint16(f.value), f.error};
}

Field<qint32> RecordReader::readInt32() {
    const auto f = readInteger(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return {qint32(f.value), f.error};
}

} // namespace core
