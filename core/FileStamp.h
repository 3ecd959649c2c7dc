#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace core {

// What this program knew of a file when it read it (its size, time and a hash of its bytes), to
// tell later whether another program, on this computer or another, has changed it since.
struct FileStamp {
    QString path; // absolute; empty: nothing stamped
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    size_t hash = 0;

    // The size and time are taken before the bytes were read, so a change made while they were
    // read still counts as a change.
    static FileStamp before(const QString& path);
    FileStamp& withBytes(const QByteArray& bytes);
    // The file as it is now.
    static FileStamp ofFile(const QString& path);

    // A file saved again with the same bytes has not changed; a file whose size and time are as
    // stamped is not read again.
    bool changedOnDisk() const;
    // The time of the file's last change on disk, in local time; invalid when there is no file.
    QDateTime modifiedNow() const;
};

} // namespace core
