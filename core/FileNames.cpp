#include "FileNames.h"

#include "Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <dirent.h>
#include <sys/stat.h>

namespace core {
namespace {

QString stemOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool exists(const QByteArray& path) {
    struct stat info {};
    return lstat(path.constData(), &info) == 0;
}

QByteArray joined(const QByteArray& directory, QByteArrayView name) {
    QByteArray path = directory;
    if (!path.endsWith('/'))
        path += '/';
    return path.append(name);
}

} // namespace

QString fileNameText(QByteArrayView name) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(name);
    return utf8.hasError() ? cp932::decode(name.toByteArray()) : text;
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
    const QFileInfo info(path);
    const QByteArray directory = QFile::encodeName(info.path());
    const QString name = info.fileName();
    DIR* entries = opendir(directory.constData());
    if (!entries)
        return asUtf8;
    QByteArray anyCase;
    bool shiftJisStem = false;
    while (const dirent* entry = readdir(entries)) {
        const QByteArrayView bytes(entry->d_name);
        if (isUtf8Name(bytes))
            continue; // a UTF-8 name was looked for above
        const QString text = cp932::decode(bytes.toByteArray());
        if (text == name) {
            QByteArray found = joined(directory, bytes); // before the entry goes with the listing
            closedir(entries);
            return found;
        }
        if (anyCase.isEmpty() && text.compare(name, Qt::CaseInsensitive) == 0)
            anyCase = bytes.toByteArray();
        shiftJisStem = shiftJisStem || stemOf(text).compare(stemOf(name), Qt::CaseInsensitive) == 0;
    }
    closedir(entries);
    if (!anyCase.isEmpty())
        return joined(directory, anyCase);
    if (shiftJisStem) {
        const cp932::Encoded encoded = cp932::encode(name);
        if (!encoded.failure)
            return joined(directory, encoded.bytes);
    }
    return asUtf8;
}

} // namespace core
