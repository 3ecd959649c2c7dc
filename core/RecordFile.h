#pragma once

#include "DirectoryNames.h"
#include "ErrorNumber.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "WriteResult.h"

#include <QString>
#include <optional>

namespace core {

// Opens a record file for reading. The error is the one an old program would have trapped:
// 53 when the file is missing, 76 when its directory is, 75 when it cannot be read or is not a
// regular file, 7 when it is far too large to be one of ours.
struct OpenedRecords {
    std::optional<RecordReader> reader;
    ErrorNumber error = ErrorNumber::None;
};
// A file of a listed directory is looked up in the listing.
OpenedRecords openRecords(const QString& path, const DirectoryNames* listed = nullptr);

// Replaces the file whole with the records, or leaves the old file as it was and says why.
// Each record text is checked to be encodable in Shift-JIS before anything is written.
WriteResult writeRecords(const QString& path, const RecordWriter& records);

// The records in Shift-JIS, or the error that names the text and the character that cannot be.
struct EncodedRecords {
    QByteArray bytes;
    std::optional<WriteError> error;
};
EncodedRecords encodeRecords(const QString& path, const RecordWriter& records);

// Replaces the file whole with the bytes, or leaves the old file as it was and says why.
WriteResult writeBytes(const QString& path, const QByteArray& bytes);

// Finds an existing file whatever the letter case of its name on disk (EIGO.MON, eigo.012);
// gives the path unchanged when no such file exists. A file of a listed directory is looked up in
// the listing alone.
QString findFileAnyCase(const QString& path, const DirectoryNames* listed = nullptr);

} // namespace core
