/*
 * Walks a directory with the POSIX calls and passes its entries to a visitor while the directory
 * is open.
 */
#include "DirectoryEntries.h"

#include <cstring>

namespace core {

bool forEachDirectoryEntry(const QByteArray& directory, const DirectoryEntryVisitor& visit) {
    DIR* entries = ::opendir(directory.constData());
    if (!entries)
        return false;
    // The next readdir may overwrite the entry, so a visitor must copy what it keeps.
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(::dirfd(entries), *entry);
    ::closedir(entries);
    return true;
}

} // namespace core
