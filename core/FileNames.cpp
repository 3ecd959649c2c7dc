#include "FileNames.h"

#include "Cp932.h"
#include "DirectoryNames.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

namespace core {
namespace {

bool exists(const QByteArray& path) {
    struct stat info {};
    // lstat doesn't follow links, so a broken link still counts as existing.
    return lstat(path.constData(), &info) == 0;
}

} // namespace

QString fileNameText(QByteArrayView name) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(name);
    // Every byte of a name counts: a Ctrl-Z at its end is no end-of-file mark.
    return utf8.hasError() ? cp932::decodePart(name) : text;
}

bool isUtf8Name(QByteArrayView name) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(name);
    return !utf8.hasError();
}

QByteArray nativeFilePath(const QString& path) {
    const QByteArray asUtf8 = QFile::encodeName(path);
    if (exists(asUtf8))
        return asUtf8;
    return DirectoryNames(QFileInfo(path).path()).nativePath(path);
}

} // namespace core
