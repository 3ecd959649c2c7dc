#include "FileNames.h"

#include "Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool openByNativeName(QFile& file, const QString& path) {
    const int fd = ::open(nativeFilePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

QString replaceByNativeName(const QByteArray& nativePath, const QByteArray& bytes) {
    QByteArray temporary = nativePath + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat old {};
    mode_t mode = 0;
    if (stat(nativePath.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode = umask(0); // a new file gets what the user's mask leaves of rw-rw-rw-
        umask(mode);
        mode = 0666 & ~mode;
    }
    bool ok = fchmod(fd, mode) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n == 0)
            errno = EIO;
        ok = n > 0 || (n < 0 && errno == EINTR);
        done += n > 0 ? n : 0;
    }
    ok = ok && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary.constData(), nativePath.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return {};
}

} // namespace core
