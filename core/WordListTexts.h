#pragma once

#include <QString>
#include <optional>

namespace core::wordlist {

// A field written as HTML, as flash-card programs export them, reduced to its text: <br> and the
// start of a <div>, <p> or <li> after some text become line breaks, every other tag is dropped,
// and character references (&amp; &lt; &gt; &quot; &apos; &nbsp; named dashes and the like,
// &#NNN; and &#xHH;) are decoded. Whatever is not a tag or a known reference stays as written.
QString textOfHtml(const QString& html);

// The character a replacement writes for one that Shift-JIS cannot hold: spaces that do not
// break become a space, the en dash ―, hyphens -, the bullet and the middle dot ・, accented
// Latin letters their base letter (ß ss, æ ae, œ oe, ø o, ł l, đ d), and the zero-width space,
// the soft hyphen and a stray byte-order mark are removed (the empty text). None for anything
// else.
std::optional<QString> lookAlikeOf(char32_t c);

} // namespace core::wordlist
