#pragma once

#include "support/CurrentDirectory.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace testing_files {

inline QString fixturePath(const QString& relative) {
    return QStringLiteral(NORREL_FIXTURES "/") + relative;
}

// The texts on one line, for the message of a failed expectation.
inline std::string oneLine(const QStringList& texts) {
    return texts.join(QStringLiteral(" | ")).toStdString();
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Copies fixtures into dir under their own names and gives the path of the first.
inline QString copyFixtures(const QTemporaryDir& dir, const QStringList& relatives) {
    QString first;
    for (const QString& relative : relatives) {
        const QString target = dir.filePath(relative.section(QLatin1Char('/'), -1));
        QFile::copy(fixturePath(relative), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        if (first.isEmpty())
            first = target;
    }
    return first;
}

using testing_support::CurrentDirectory;

// The message of the set loader for a damaged file.
inline QString damagedSetMessage(int error) {
    return QStringLiteral("エラー %1 が発生しました｡  *.monファイルが潰れている可能性があります｡"
                          "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
        .arg(error);
}

} // namespace testing_files
