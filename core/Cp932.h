#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace core::cp932 {

// Decodes Shift-JIS (code page 932). Bytes that are not valid code page 932 become lone
// surrogates U+DC80..U+DCFF holding the byte, so that encode() writes them back byte for byte.
// A trailing Ctrl-Z (the DOS end-of-file mark) ends the text.
QString decode(const QByteArray& bytes);
// The same for a part of such a text, which has no end-of-file mark of its own: every byte counts.
QString decodePart(QByteArrayView bytes);
// The bytes of a file without its trailing Ctrl-Z marks.
QByteArrayView withoutEndOfFileMark(QByteArrayView bytes);

struct Unencodable {
    int position; // index of the offending character in the text, from 0
    char32_t character;
};

// Encodes to code page 932 exactly; the first character it cannot hold is reported instead.
// Default-ignorable characters are refused too: nothing is ever dropped silently.
struct Encoded {
    QByteArray bytes;
    std::optional<Unencodable> failure;
};
Encoded encode(const QString& text);

// Whether every character of the text can be written.
bool isEncodable(const QString& text);

// Typed text brought to exactly what its bytes decode back to: NFC, then the look-alikes of
// other keyboards and code pages mapped onto the code page 932 characters.
QString normalise(const QString& typed);

// Whether the character takes one byte (ASCII and half-width katakana) or two.
int widthOf(QChar c);

} // namespace core::cp932
