#pragma once

#include "ErrorNumber.h"

#include <QByteArray>
#include <QString>

namespace core {

class DirectoryNames;

// No file the program reads is near this size: a set of 300 questions whose every question and
// answer fills a text box holds far less. Anything larger is refused before it is read, so a
// stray huge file costs neither the memory nor the time of reading it whole.
constexpr qint64 kMaxReadableFileBytes = 96 * 1024 * 1024;

// The whole of a regular file. Anything else (a FIFO, a device, a directory) is refused without
// opening it for reading, so no read can block; so is a file past kMaxReadableFileBytes.
// The file is found by the bytes of its name on disk (nativeFilePath); one of a listed directory in
// the listing, where a name it does not hold is missing. Errors: 53 missing, 76 no such directory,
// 75 not readable or not a regular file, 7 too large.
struct FileBytes {
    QByteArray bytes;
    ErrorNumber error = ErrorNumber::None;
};
FileBytes readRegularFile(const QString& path, const DirectoryNames* listed = nullptr);
// The first bytes of a regular file, whatever its size; refused like readRegularFile otherwise.
FileBytes readRegularFileStart(const QString& path, qint64 bytes, const DirectoryNames* listed = nullptr);

// Whether the path names a symbolic link, found by the bytes of its name as readRegularFile finds it.
bool isSymbolicLink(const QString& path, const DirectoryNames* listed = nullptr);

// Replaces the file whole with the bytes, or leaves it exactly as it was. The bytes go to a
// temporary file beside it, which is synced and then renamed over the target, so a crash or a kill
// leaves either the old or the new content; every write is checked, so a full disk or a size limit
// is reported and never taken for success. The new file keeps the old one's mode (and its group,
// where the user may give it), so a file shared by a group stays writable for the group.
// Only a regular file is replaced: a symbolic link is refused, never followed (on a shared folder
// anyone could plant one pointing at another member's file), and so is a directory, FIFO or
// device. Temporaries left by killed saves of the same file are removed. Empty on success, else
// what went wrong; where the failure came after the rename (the sync of the directory), the new
// content is in place and failedAfterRename, when given, is set.
QString replaceFile(const QString& path, const QByteArray& bytes, bool* failedAfterRename = nullptr);

} // namespace core
