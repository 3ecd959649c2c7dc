#pragma once

#include <QByteArray>

#include <dirent.h>
#include <functional>

namespace core {

// Every entry of the directory but . and .., read straight from the system with nothing made for
// an entry: a directory of ten thousand sets is read in a few milliseconds this way, where QDir
// makes a QFileInfo for each. The visitor gets the open directory's descriptor with each entry, for
// a look at what it is. False when the directory cannot be read.
using DirectoryEntryVisitor = std::function<void(int directory, const dirent& entry)>;
bool forEachDirectoryEntry(const QByteArray& directory, const DirectoryEntryVisitor& visit);

} // namespace core
