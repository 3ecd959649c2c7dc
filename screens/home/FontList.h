#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace screens {

// The message the font window shows while it builds its list; it grows with the work done.
extern const QString kFontListMessage;

// The part of the message shown once `passed` of `total` font names have been examined. It is
// full a little before the work ends.
QString fontListProgress(int passed, int total);

// The Japanese fonts among the names, in the order met: a name counts when it holds double-byte
// characters (its Shift-JIS length differs from its character count) or, since the Japanese fonts
// of this platform carry Latin names, when writesJapanese says the family covers Japanese and its
// name does not mark it as drawn for Chinese or Korean (Noto Sans CJK SC, KR, ...). A
// leading "@" marks the vertical-writing variant of a font; it is merged with the plain name.
// After each name that counts, progress is told the index of that name.
QStringList collectFontNames(const QStringList& names, const std::function<void(int passed)>& progress = {},
                             const std::function<bool(const QString&)>& writesJapanese = {});

} // namespace screens
