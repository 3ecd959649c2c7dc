#pragma once

// What every fuzz target needs: a scratch directory of its own, the bytes of a run written as a
// file there, dialogs that keep quiet, and a check that stops the run with a message.
#include "core/Dialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// The scratch directory, on a memory file system where there is one: every run writes files.
inline const QTemporaryDir& scratch() {
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/norrel-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/norrel-fuzz-XXXXXX"));
    return dir;
}

// The directory's path with a closing slash, as the program keeps AppDir.
inline QString scratchDir() {
    return scratch().path() + QLatin1Char('/');
}

inline QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = scratchDir() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A property that failed: said, then the run stops so that libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

// Keeps quiet and declines every question, so a load never creates a file.
class QuietDialogs : public core::Dialogs {
public:
    int messages = 0;
    void message(const QString&) override { ++messages; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
};

} // namespace fuzzing
