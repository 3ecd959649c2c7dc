#include "DirectoryScan.h"

#include "DirectoryEntries.h"
#include "FileNames.h"

#include <QFile>

#include <algorithm>
#include <numeric>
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

// A name all in ASCII reads the same in either encoding; such names skip the decoder, which in a
// directory of ten thousand sets cost as much as reading it.
bool isAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
}

QString setNameText(const char* name) {
    return isAscii(name) ? QString::fromLatin1(name) : fileNameText(name);
}

bool isLowerAscii(QStringView name) {
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() >= 0x80 || (c.unicode() >= 'A' && c.unicode() <= 'Z');
    });
}

std::u16string_view unitsOf(const QString& text) {
    const QStringView view(text);
    return {view.utf16(), size_t(view.size())};
}

// By name in any letter case, as QDir::Name | QDir::IgnoreCase sorts; names that differ only in
// case keep a fixed order. Views of the names are sorted rather than the names, and compared as
// UTF-16 in line, as QString compares them: with ten thousand names the sort was the scan's
// largest cost.
void sortByName(QStringList& names) {
    struct Entry {
        std::u16string_view key;
        std::u16string_view name;
        qsizetype index;
    };
    QStringList lowered;
    lowered.reserve(names.size());
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = std::as_const(names)[i];
        lowered << (isLowerAscii(name) ? name : name.toLower());
        entries.push_back({unitsOf(lowered.constLast()), unitsOf(name), i});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name < b.name;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry& entry : entries)
        sorted << std::move(names[entry.index]);
    names = std::move(sorted);
}

} // namespace

// Only the names listed are turned into text.
DirectoryListing scanDirectory(const QString& path) {
    DirectoryListing listing;
    forEachDirectoryEntry(QFile::encodeName(path), [&listing](int directory, const dirent& entry) {
        if (entry.d_name[0] == '.') // hidden
            return;
        const uchar type = followedType(directory, entry);
        if (type == DT_DIR && (isAscii(entry.d_name) || isUtf8Name(entry.d_name)))
            listing.subdirectories << QString::fromUtf8(entry.d_name);
        else if (type == DT_REG && isSetFileName(entry.d_name))
            listing.sets << setNameText(entry.d_name);
    });
    sortByName(listing.subdirectories);
    sortByName(listing.sets);
    return listing;
}

} // namespace core
