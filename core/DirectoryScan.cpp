#include "DirectoryScan.h"

#include "DirectoryEntries.h"
#include "FileNames.h"

#include <QFile>

#include <algorithm>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace core {
namespace {

// A question set's file name ends in ".mon" in any letter case: EIGO.MON is listed as eigo.mon is.
bool isSetFileName(std::string_view name) {
    constexpr std::string_view kSuffix = ".mon";
    if (name.size() < kSuffix.size())
        return false;
    const std::string_view end = name.substr(name.size() - kSuffix.size());
    return std::equal(end.begin(), end.end(), kSuffix.begin(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == lower;
    });
}

// What an entry is once links are followed: a directory, a plain file, or neither (a broken link,
// a device, a pipe), which no list shows.
uchar followedType(int directory, const dirent& entry) {
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat target {};
    if (fstatat(directory, entry.d_name, &target, 0) != 0)
        return DT_UNKNOWN;
    return S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : DT_UNKNOWN;
}

// By name in any letter case, as QDir::Name | QDir::IgnoreCase sorts; names that differ only in
// case keep a fixed order.
void sortByName(QStringList& names) {
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.emplace_back(name.toLower(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

} // namespace

// Only the names listed are turned into text.
DirectoryListing scanDirectory(const QString& path) {
    DirectoryListing listing;
    forEachDirectoryEntry(QFile::encodeName(path), [&listing](int directory, const dirent& entry) {
        if (entry.d_name[0] == '.') // hidden
            return;
        const uchar type = followedType(directory, entry);
        if (type == DT_DIR && isUtf8Name(entry.d_name))
            listing.subdirectories << QString::fromUtf8(entry.d_name);
        else if (type == DT_REG && isSetFileName(entry.d_name))
            listing.sets << fileNameText(entry.d_name);
    });
    sortByName(listing.subdirectories);
    sortByName(listing.sets);
    return listing;
}

} // namespace core
