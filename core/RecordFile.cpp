#include "RecordFile.h"

#include "Cp932.h"
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

QString findFileAnyCase(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    const QStringList matches = dir.entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System,
                                              QDir::Name);
    for (const QString& name : matches)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return path;
}

OpenedRecords openRecords(const QString& path) {
    const QString actual = findFileAnyCase(path);
    QFile file;
    if (!openByNativeName(file, actual)) {
        const QFileInfo info(actual);
        if (!info.dir().exists())
            return {std::nullopt, ErrorNumber::PathNotFound};
        if (!info.exists())
            return {std::nullopt, ErrorNumber::FileNotFound};
        return {std::nullopt, ErrorNumber::PathFileAccessError};
    }
    return {RecordReader::fromBytes(file.readAll()), ErrorNumber::None};
}

namespace {

// The text field around a position of the record text: its characters, and the position in it.
std::pair<QString, int> enclosingText(const QString& records, int index) {
    const qsizetype open = records.lastIndexOf(QLatin1Char('"'), index);
    qsizetype close = records.indexOf(QLatin1Char('"'), index);
    if (open < 0 || close < 0)
        return {records.mid(index, 1), 1};
    return {records.mid(open + 1, close - open - 1), int(index - open)};
}

// Replaces the file whole through QSaveFile; empty on success, else what the system said.
QString saveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

WriteResult writeRecords(const QString& path, const RecordWriter& records) {
    const QString target = findFileAnyCase(path);
    const cp932::Encoded encoded = cp932::encode(records.contents());
    if (encoded.failure) {
        WriteError e;
        e.kind = WriteError::Kind::Unencodable;
        e.file = target;
        std::tie(e.text, e.position) = enclosingText(records.contents(), encoded.failure->position);
        e.character = encoded.failure->character;
        return WriteResult::failed(e);
    }
    // A Shift-JIS name of the earlier program's is one that QSaveFile cannot name.
    const QByteArray native = nativeFilePath(target);
    const QString said = native == QFile::encodeName(target) ? saveWhole(target, encoded.bytes)
                                                             : replaceByNativeName(native, encoded.bytes);
    if (!said.isEmpty()) {
        WriteError e;
        e.kind = WriteError::Kind::Io;
        e.file = target;
        e.systemMessage = said;
        return WriteResult::failed(e);
    }
    return WriteResult::written();
}

} // namespace core
