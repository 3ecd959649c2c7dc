#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace core {

// Preferences of this program that norel.ini has no place for (the sounds, and any later ones),
// in a settings file of their own in the user's configuration directory; norel.ini keeps its
// layout. A file that cannot be read as settings is reported and never written over.
class PreferencesFile {
public:
    explicit PreferencesFile(QString path = standardPath());

    // <the user's configuration directory>/norrel/preferences.ini
    static QString standardPath();

    const QString& path() const { return path_; }
    // False when the file is there but cannot be read; its values are then the defaults.
    bool readable() const { return readable_; }

    bool muted() const { return muted_; }
    // Keeps the value and writes the file; false when it could not be written (or may not be,
    // since it could not be read).
    bool setMuted(bool muted);

    // One "key=value" line of a "[section]"; entries this program does not know are kept.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

private:
    QString* value(const QString& section, const QString& key);

    QString path_;
    std::vector<Entry> entries_;
    bool readable_ = true;
    bool muted_ = false;
};

} // namespace core
