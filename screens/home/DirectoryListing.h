#pragma once

#include "core/DirectoryScan.h"

#include <QDateTime>
#include <QString>

namespace screens {

using core::DirectoryListing;

// Reads directories for the home window's lists. The window asks for the same directory several
// times in a row (the directory list, the page fill, the activation after a window closes); a
// directory of thousands of sets is read once and read again only when it has changed.
class DirectoryReader {
public:
    const DirectoryListing& read(const QString& path);

private:
    QString path_;
    QDateTime modified_; // of the directory when it was read; invalid when not to be trusted
    DirectoryListing listing_;
};

} // namespace screens
