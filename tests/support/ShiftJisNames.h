#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>

namespace testing_support {

// 日本史 in Shift-JIS bytes: sets copied from the earlier Windows program keep such names, which
// are not UTF-8.
inline const QByteArray kShiftJisStem = QByteArray("\x93\xfa\x96\x7b\x8e\x6a");
inline const QString kShiftJisStemText = QStringLiteral("日本史");

// Gives a file of the directory a name of raw bytes.
inline void renameToBytes(const QString& dir, const QString& from, const QByteArray& to) {
    const QByteArray directory = QFile::encodeName(dir) + '/';
    ASSERT_EQ(std::rename((directory + QFile::encodeName(from)).constData(), (directory + to).constData()),
              0);
}

// The names of the directory as the bytes on disk, sorted.
inline QList<QByteArray> namesOnDisk(const QString& dir) {
    QList<QByteArray> names;
    if (DIR* d = opendir(QFile::encodeName(dir).constData())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names << QByteArray(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace testing_support
