#pragma once

#include <QString>
#include <QStringList>

namespace core {

// What a directory holds for the lists: its subdirectories and its question sets (names ending in
// ".mon" in any letter case), each by name, hidden entries left out and a link taken as what it
// points to. A set whose name is in Shift-JIS is listed by its name as text (see FileNames.h); a
// subdirectory only when its name is UTF-8, since directories are entered by their names as text.
struct DirectoryListing {
    QStringList subdirectories;
    QStringList sets;
};

DirectoryListing scanDirectory(const QString& path);

} // namespace core
