#include "screens/home/DirectoryListing.h"

#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using screens::DirectoryReader;

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Makes the directory look as if it was last changed an hour ago.
void settle(const QString& path) {
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

TEST(DirectoryReader, ListsSubdirectoriesAndSetsByNameInAnyLetterCase) {
    QTemporaryDir dir;
    // Names that differ only in case keep one order; a full-width Ｂ sorts as its lower case ｂ.
    for (const char* name :
         {"b.mon", "A.MON", "notes.txt", ".hidden.mon", "c.Mon", "ab.mon", "AB.mon", "Ｂ.mon", "ａ.mon"})
        touch(dir.filePath(name));
    QDir(dir.path()).mkpath("sub");
    QDir(dir.path()).mkpath("folder.mon");
    QDir(dir.path()).mkpath(".cache");
    DirectoryReader reader;
    const auto& listing = reader.read(dir.path());
    EXPECT_EQ(listing.sets, (QStringList{"A.MON", "AB.mon", "ab.mon", "b.mon", "c.Mon", "ａ.mon", "Ｂ.mon"}));
    EXPECT_EQ(listing.subdirectories, (QStringList{"folder.mon", "sub"}));
}

TEST(DirectoryReader, ReadsAChangedDirectoryAgain) {
    QTemporaryDir dir;
    touch(dir.filePath("a.mon"));
    DirectoryReader reader;
    // A directory changed a moment ago is read again every time.
    EXPECT_EQ(reader.read(dir.path()).sets, QStringList{"a.mon"});
    touch(dir.filePath("b.mon"));
    EXPECT_EQ(reader.read(dir.path()).sets, (QStringList{"a.mon", "b.mon"}));
    // A settled one is read once, and again as soon as it changes.
    settle(dir.path());
    EXPECT_EQ(reader.read(dir.path()).sets, (QStringList{"a.mon", "b.mon"}));
    EXPECT_EQ(reader.read(dir.path()).sets, (QStringList{"a.mon", "b.mon"}));
    ASSERT_TRUE(QFile::remove(dir.filePath("a.mon")));
    EXPECT_EQ(reader.read(dir.path()).sets, QStringList{"b.mon"});
}
