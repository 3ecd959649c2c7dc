#include "screens/home/DirectoryListing.h"

#include <QFileInfo>

namespace screens {

namespace {

// A listing is reused only while its directory is unchanged; a directory changed this shortly
// before it was read might change again within the same tick of the file-system clock unseen.
constexpr qint64 kSettledMilliseconds = 2000;

} // namespace

const DirectoryListing& DirectoryReader::read(const QString& path) {
    const QDateTime modified = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    if (path == path_ && modified_.isValid() && modified == modified_)
        return listing_;
    const QDateTime readAt = QDateTime::currentDateTimeUtc();
    listing_ = core::scanDirectory(path);
    path_ = path;
    const bool settled = modified.isValid() && modified.msecsTo(readAt) > kSettledMilliseconds;
    modified_ = settled ? modified : QDateTime();
    return listing_;
}

} // namespace screens
