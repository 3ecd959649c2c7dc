#pragma once

#include <QByteArray>
#include <QString>

namespace core::wordlist {

// A list's text, whatever encoding it came in: UTF-16 (little or big endian) after its
// byte-order mark, UTF-8 with or without one, else UTF-8 or Shift-JIS, whichever reads with
// fewer bytes undecoded. An undecoded byte b stays in the text as U+DC00 + b (as the Shift-JIS
// decoder keeps it), a broken UTF-16 unit as the lone surrogate it is: the reader refuses both
// with their place. A trailing Ctrl-Z of a byte list is its end.
struct DecodedList {
    QString text;
    bool utf16 = false;
};
DecodedList decodeList(const QByteArray& bytes);

// Whether the unit is a byte that no encoding of the list could read.
constexpr bool isUndecodedByte(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

} // namespace core::wordlist
