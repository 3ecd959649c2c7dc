#include "core/PreferencesFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PreferencesFile, KeepsMutingInAFileOfItsOwn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/norrel/preferences.ini"));
    core::PreferencesFile first(path);
    EXPECT_TRUE(first.readable());
    EXPECT_FALSE(first.muted());
    EXPECT_FALSE(QFile::exists(path)); // nothing is written before a choice is made

    EXPECT_TRUE(first.setMuted(true));
    EXPECT_EQ(contentsOf(path), "[sound]\nmuted=true\n");
    EXPECT_TRUE(core::PreferencesFile(path).muted());
    EXPECT_TRUE(first.setMuted(false));
    EXPECT_FALSE(core::PreferencesFile(path).muted());

    EXPECT_TRUE(core::PreferencesFile::standardPath().endsWith(QStringLiteral("/norrel/preferences.ini")));
}

// Lines this program does not know stay, so that a later version's preferences survive.
TEST(PreferencesFile, KeepsWhatItDoesNotKnow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    write(path, "# a later version\n[window]\nzoom = 1.2\n[sound]\nmuted=false\nvolume=80\n");
    core::PreferencesFile file(path);
    ASSERT_TRUE(file.readable());
    EXPECT_TRUE(file.setMuted(true));
    EXPECT_EQ(contentsOf(path), "[sound]\nmuted=true\nvolume=80\n\n[window]\nzoom=1.2\n");
}

// A file that cannot be read as preferences gives the defaults and is never written over.
TEST(PreferencesFile, DamagedFileIsLeftAlone) {
    const QByteArray damaged[] = {
        QByteArray("[sound]\nmuted=vielleicht\n"), QByteArray("\x00\x01\x02[sou\xff\xfe\n=\n", 12),
        QByteArray("[sound]\nmuted=false\n[window]\ntitle=\x83\x65\x83\x58\x83\x67\n"), // Shift-JIS
    };
    for (const QByteArray& bytes : damaged) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        write(path, bytes);
        core::PreferencesFile file(path);
        EXPECT_FALSE(file.readable()) << bytes.toStdString();
        EXPECT_FALSE(file.muted());
        EXPECT_FALSE(file.setMuted(true));
        EXPECT_TRUE(file.muted()); // the choice holds in memory
        EXPECT_EQ(contentsOf(path), bytes);
    }
}

} // namespace
