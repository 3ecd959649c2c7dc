#include "WordListDecoding.h"

#include "Cp932.h"

#include <algorithm>

namespace core::wordlist {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence starting at i, or 0 when it is not a valid one (overlong
// forms, surrogates and values past U+10FFFF are not).
int sequenceLength(const uchar* s, qsizetype i, qsizetype size) {
    const uchar b = s[i];
    int length = 0;
    char32_t lowest = 0;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    char32_t c = b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

// UTF-8 with every byte outside a valid sequence kept as U+DC00 + byte; counts those bytes.
QString decodeUtf8(QByteArrayView bytes, qsizetype& undecoded) {
    const auto* s = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    QString out;
    out.reserve(size);
    qsizetype run = 0; // start of the valid bytes not yet decoded
    undecoded = 0;
    for (qsizetype i = 0; i < size;) {
        const int length = sequenceLength(s, i, size);
        if (length > 0) {
            i += length;
            continue;
        }
        out += QString::fromUtf8(bytes.sliced(run, i - run));
        out += QChar(char16_t(kEscapeBase + s[i]));
        ++undecoded;
        run = ++i;
    }
    out += QString::fromUtf8(bytes.sliced(run));
    return out;
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian) {
    const auto* s = reinterpret_cast<const uchar*>(bytes.data());
    QString out(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out[i / 2] = QChar(littleEndian ? char16_t(s[i] | s[i + 1] << 8) : char16_t(s[i] << 8 | s[i + 1]));
    if (bytes.size() % 2 != 0)
        out += QChar(char16_t(kEscapeBase + s[bytes.size() - 1]));
    return out;
}

qsizetype undecodedIn(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return isUndecodedByte(c.unicode()); });
}

} // namespace

DecodedList decodeList(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeUtf16(QByteArrayView(bytes).sliced(2), true), true};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeUtf16(QByteArrayView(bytes).sliced(2), false), true};
    QByteArrayView text = cp932::withoutEndOfFileMark(bytes);
    const bool utf8Mark = text.startsWith("\xEF\xBB\xBF");
    if (utf8Mark)
        text = text.sliced(3);
    qsizetype utf8Undecoded = 0;
    QString utf8 = decodeUtf8(text, utf8Undecoded);
    if (utf8Mark || utf8Undecoded == 0)
        return {std::move(utf8), false};
    QString shiftJis = cp932::decodePart(text);
    if (undecodedIn(shiftJis) <= utf8Undecoded)
        return {std::move(shiftJis), false};
    return {std::move(utf8), false};
}

} // namespace core::wordlist
