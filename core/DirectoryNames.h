#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace core {

// The names of one directory, read once by their bytes on disk and looked up by their text
// (fileNameText, so Shift-JIS names too): as written first, then in any letter case, where of names
// that differ only in case the first in name order wins. A run over many files of one directory
// (norrel check DIR) finds each in constant time, and one the directory does not hold without
// going to the disk again.
class DirectoryNames {
public:
    explicit DirectoryNames(const QString& directory);

    // Whether the path names a file of this directory.
    bool holds(const QString& path) const;
    // The bytes to open the listed file the path names by; none when the directory held none.
    std::optional<QByteArray> existingPath(const QString& path) const;
    // Those bytes, or for a file the directory did not hold the bytes of its new name: the
    // Shift-JIS form when a file of the same stem has a Shift-JIS name (a new record beside a
    // Shift-JIS named set), else UTF-8.
    QByteArray nativePath(const QString& path) const;
    // The path of the listed file by its name as text; the path unchanged when the directory held
    // none.
    QString findAnyCase(const QString& path) const;

private:
    struct Name {
        QString text;
        QByteArray bytes;
        bool utf8 = true;
    };
    const Name* find(const QString& fileName) const;
    static void keepFirst(QHash<QString, Name>& names, const QString& key, const Name& name);

    QString m_absolutePath;
    QHash<QString, Name> m_byText;
    QHash<QString, Name> m_byFoldedText;
    QSet<QString> m_foldedShiftJisStems;
};

} // namespace core
