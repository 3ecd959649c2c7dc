/*
 * Takes one snapshot of a directory's names and answers name lookups from it, so files created
 * later are not seen. The constructor files each entry under its text and its case-folded text;
 * find() reads both maps, and the path methods build on it. An unreadable directory leaves the
 * maps empty, and lookups then miss.
 */
#include "DirectoryNames.h"

#include "Cp932.h"
#include "DirectoryEntries.h"
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {
namespace {

QString stemOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Takes only the directory part from path and appends the name's bytes untouched, so a Shift-JIS
// name is not re-encoded. The root already ends in a slash.
QByteArray joined(const QString& path, const QByteArray& name) {
    QByteArray joinedPath = QFile::encodeName(QFileInfo(path).path());
    if (!joinedPath.endsWith('/'))
        joinedPath += '/';
    return joinedPath + name;
}

} // namespace

DirectoryNames::DirectoryNames(const QString& directory)
    : m_absolutePath(QDir::cleanPath(QDir(directory).absolutePath())) {
    forEachDirectoryEntry(QFile::encodeName(directory), [this](int, const dirent& entry) {
        const QByteArrayView bytes(entry.d_name);
        const Name name{fileNameText(bytes), bytes.toByteArray(), isUtf8Name(bytes)};
        keepFirst(m_byText, name.text, name);
        keepFirst(m_byFoldedText, name.text.toCaseFolded(), name);
        if (!name.utf8)
            m_foldedShiftJisStems.insert(stemOf(name.text).toCaseFolded());
    });
}

// In name order, as a lookup on disk finds them; of a UTF-8 name and a Shift-JIS one that read
// the same, the UTF-8 one, which is the name this program would have written.
void DirectoryNames::keepFirst(QHash<QString, Name>& names, const QString& key, const Name& name) {
    // Entries arrive in no fixed order, so comparing makes the result repeatable: A.txt and a.txt
    // share a folded key, and A.txt wins.
    const auto kept = names.find(key);
    if (kept == names.end())
        names.insert(key, name);
    else if (name.text < kept->text || (name.text == kept->text && name.utf8 && !kept->utf8))
        *kept = name;
}

const DirectoryNames::Name* DirectoryNames::find(const QString& fileName) const {
    if (const auto exact = m_byText.constFind(fileName); exact != m_byText.cend())
        return &*exact;
    const auto anyCase = m_byFoldedText.constFind(fileName.toCaseFolded());
    return anyCase == m_byFoldedText.cend() ? nullptr : &*anyCase;
}

bool DirectoryNames::holds(const QString& path) const {
    // Compares path text only; symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == m_absolutePath;
}

std::optional<QByteArray> DirectoryNames::existingPath(const QString& path) const {
    // Only the file name is looked up; whether path lies in this directory is for holds() to tell.
    const Name* found = find(QFileInfo(path).fileName());
    if (!found)
        return std::nullopt;
    return joined(path, found->bytes);
}

QByteArray DirectoryNames::nativePath(const QString& path) const {
    if (std::optional<QByteArray> existing = existingPath(path))
        return *std::move(existing);
    const QString name = QFileInfo(path).fileName();
    // A new file follows a Shift-JIS neighbour with the same stem: beside a Shift-JIS 問題.a, a new
    // 問題.b gets Shift-JIS bytes too. A name that code page 932 cannot hold falls through to the
    // usual encoding.
    if (m_foldedShiftJisStems.contains(stemOf(name).toCaseFolded())) {
        const cp932::Encoded encoded = cp932::encode(name);
        if (!encoded.failure)
            return joined(path, encoded.bytes);
    }
    return QFile::encodeName(path);
}

QString DirectoryNames::findAnyCase(const QString& path) const {
    const QFileInfo info(path);
    const Name* found = find(info.fileName());
    // No match, or an exact one, returns path as given; otherwise the file name takes the spelling
    // found on disk.
    if (!found || found->text == info.fileName())
        return path;
    return info.dir().filePath(found->text);
}

} // namespace core
