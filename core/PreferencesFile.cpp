#include "core/PreferencesFile.h"

#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>

namespace core {

namespace {

const QString kSoundSection = QStringLiteral("sound");
const QString kMutedKey = QStringLiteral("muted");

// "[section]" and "key=value" lines in UTF-8; blank lines and "#" comments are allowed. Anything
// else makes the file unreadable, so that it is not written over.
std::optional<std::vector<PreferencesFile::Entry>> parse(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end of the bytes an error, instead of holding it
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    std::vector<PreferencesFile::Entry> entries;
    QString section;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Only the first "=" splits the line, so "a=b=c" gives key "a" and value "b=c". Without
        // one, equals is -1 and the test below rejects the line.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        if (equals < 1 || key.isEmpty() || section.isEmpty() ||
            std::any_of(line.cbegin(), line.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return std::nullopt;
        entries.push_back({section, key, line.mid(equals + 1).trimmed()});
    }
    return entries;
}

QByteArray format(const std::vector<PreferencesFile::Entry>& entries) {
    QByteArray bytes;
    QString section;
    for (const PreferencesFile::Entry& entry : entries) {
        // A heading is written at each change of section, so entries of one section must be
        // adjacent or its heading repeats.
        if (entry.section != section) {
            section = entry.section;
            bytes += (bytes.isEmpty() ? "[" : "\n[") + section.toUtf8() + "]\n";
        }
        bytes += entry.key.toUtf8() + '=' + entry.value.toUtf8() + '\n';
    }
    return bytes;
}

} // namespace

PreferencesFile::PreferencesFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    // A missing file counts as readable and empty, so the first setMuted can create it.
    if (!file.exists())
        return;
    const std::optional<std::vector<Entry>> read =
        file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : std::nullopt;
    const QString* muted = nullptr;
    if (read) {
        entries_ = *read;
        muted = value(kSoundSection, kMutedKey);
    }
    // An absent key is fine, but a value such as "yes" makes the whole file unreadable.
    readable_ = read && (!muted || *muted == u"true" || *muted == u"false");
    if (!readable_)
        entries_.clear();
    // The muted pointer leads into entries_, which may just have been cleared; testing readable_
    // first keeps it from being followed then.
    muted_ = readable_ && muted && *muted == u"true";
}

QString PreferencesFile::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/norrel/preferences.ini");
}

QString* PreferencesFile::value(const QString& section, const QString& key) {
    for (Entry& entry : entries_)
        if (entry.section == section && entry.key == key)
            return &entry.value;
    return nullptr;
}

bool PreferencesFile::setMuted(bool muted) {
    muted_ = muted;
    if (!readable_)
        return false;
    const QString text = muted ? QStringLiteral("true") : QStringLiteral("false");
    if (QString* old = value(kSoundSection, kMutedKey))
        *old = text;
    else
        entries_.push_back({kSoundSection, kMutedKey, text});
    // Entries of one section stay together, so that the file reads back as written.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.section < b.section; });
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return replaceFile(path_, format(entries_)).isEmpty();
}

} // namespace core
