#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_files {

inline QString fixturePath(const QString& relative) {
    return QStringLiteral(NORREL_FIXTURES "/") + relative;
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

// Runs with dir as the current directory, as the home screen does with its list directory.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString m_previous;
};

// The message of the set loader for a damaged file.
inline QString damagedSetMessage(int error) {
    return QStringLiteral("エラー %1 が発生しました｡  *.monファイルが潰れている可能性があります｡"
                          "このﾃﾞｨﾚｸﾄﾘから除去して下さい。")
        .arg(error);
}

} // namespace testing_files
