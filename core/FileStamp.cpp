#include "FileStamp.h"

#include "FileAccess.h"
#include "FileNames.h"

#include <QFileInfo>
#include <QHashFunctions>

#include <sys/stat.h>

namespace core {
namespace {

struct StatNow {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};

StatNow statNow(const QString& path) {
    struct stat info {};
    if (::stat(nativeFilePath(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Stamps are compared within one run only, so Qt's fast hash will do; a cryptographic one
// doubled the load of a set.
size_t hashOf(const QByteArray& bytes) {
    return qHashBits(bytes.constData(), size_t(bytes.size()), 0);
}

} // namespace

FileStamp FileStamp::before(const QString& path) {
    const StatNow now = statNow(path);
    FileStamp stamp;
    stamp.path = QFileInfo(path).absoluteFilePath();
    stamp.exists = now.exists;
    stamp.size = now.size;
    stamp.modifiedNs = now.modifiedNs;
    return stamp;
}

FileStamp& FileStamp::withBytes(const QByteArray& bytes) {
    hash = hashOf(bytes);
    return *this;
}

FileStamp FileStamp::ofFile(const QString& path) {
    FileStamp stamp = before(path);
    return stamp.withBytes(readRegularFile(path).bytes);
}

bool FileStamp::changedOnDisk() const {
    const StatNow now = statNow(path);
    if (now.exists != exists)
        return true;
    if (!now.exists)
        return false;
    if (now.size == size && now.modifiedNs == modifiedNs)
        return false;
    const FileBytes bytes = readRegularFile(path);
    return bytes.error != ErrorNumber::None || hashOf(bytes.bytes) != hash;
}

QDateTime FileStamp::modifiedNow() const {
    const StatNow now = statNow(path);
    if (!now.exists)
        return {};
    return QDateTime::fromMSecsSinceEpoch(now.modifiedNs / 1000000);
}

} // namespace core
