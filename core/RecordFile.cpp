#include "RecordFile.h"

#include "Cp932.h"
#include "FileAccess.h"

#include <QFileInfo>

namespace core {

QString findFileAnyCase(const QString& path, const DirectoryNames* listed) {
    if (listed && listed->holds(path))
        return listed->findAnyCase(path);
    // The exact name is tried first, so the directory is listed only when that fails.
    if (QFileInfo::exists(path))
        return path;
    return DirectoryNames(QFileInfo(path).path()).findAnyCase(path);
}

OpenedRecords openRecords(const QString& path, const DirectoryNames* listed) {
    FileBytes file = readRegularFile(path, listed);
    if (file.error != ErrorNumber::None)
        return {std::nullopt, file.error};
    return {RecordReader::fromBytes(file.bytes), ErrorNumber::None};
}

namespace {

// The text field around a position of the record text: its characters, and the position in it.
std::pair<QString, int> enclosingText(const QString& records, int index) {
    // For 1,"abc" and index 4 (the b), the quotes are at 2 and 6, which gives abc and position 2,
    // counted from 1. With no quote on one side, the character stands alone at position 1.
    const qsizetype open = records.lastIndexOf(QLatin1Char('"'), index);
    qsizetype close = records.indexOf(QLatin1Char('"'), index);
    if (open < 0 || close < 0)
        return {records.mid(index, 1), 1};
    return {records.mid(open + 1, close - open - 1), int(index - open)};
}

} // namespace

EncodedRecords encodeRecords(const QString& path, const RecordWriter& records) {
    cp932::Encoded encoded = cp932::encode(records.contents());
    if (!encoded.failure)
        return {std::move(encoded.bytes), std::nullopt};
    WriteError e;
    e.kind = WriteError::Kind::Unencodable;
    e.file = path;
    std::tie(e.text, e.position) = enclosingText(records.contents(), encoded.failure->position);
    e.character = encoded.failure->character;
    e.fileWasThere = QFileInfo::exists(path);
    return {{}, e};
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    bool failedAfterRename = false;
    if (const QString failure = replaceFile(path, bytes, &failedAfterRename); !failure.isEmpty()) {
        WriteError e;
        e.kind = WriteError::Kind::Io;
        e.file = path;
        e.systemMessage = failure;
        e.fileWasThere = QFileInfo::exists(path);
        e.replacedUnsynced = failedAfterRename;
        return WriteResult::failed(e);
    }
    return WriteResult::written();
}

WriteResult writeRecords(const QString& path, const RecordWriter& records) {
    const QString target = findFileAnyCase(path);
    const EncodedRecords encoded = encodeRecords(target, records);
    if (encoded.error)
        return WriteResult::failed(*encoded.error);
    return writeBytes(target, encoded.bytes);
}

} // namespace core
