#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// File names on disk are bytes. This program names its files in UTF-8, but sets copied from the
// earlier Windows program often keep Shift-JIS names, which no UTF-8 text can hold. Such a name
// is shown decoded as code page 932 and opened again by its own bytes; the files named after it
// (the members' records beside the set) take the same form.

// The name as text: UTF-8 when the bytes are valid UTF-8, else code page 932.
QString fileNameText(QByteArrayView name);

// Whether the bytes are a name this program would write itself.
bool isUtf8Name(QByteArrayView name);

// The bytes to hand the system for a path whose file name is given as text. An existing file is
// found by its name as text in any form and, failing that, in any letter case; a new file takes
// the Shift-JIS form when a file of the same stem beside it has one (a new record beside a
// Shift-JIS named set), else UTF-8.
QByteArray nativeFilePath(const QString& path);

// Whether the text names a file of one directory, and nothing else: not empty, no separator (a
// slash, nor the backslash of names written on Windows), not "." or "..". Names a set gives for its
// figures must be such names, so that no set makes the program read outside its directory.
bool isPlainFileName(const QString& name);

} // namespace core
