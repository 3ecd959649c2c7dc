#include "SharedFileChange.h"

#include "RecordFile.h"

#include <QFileInfo>

namespace core {

bool mayChangeSharedFile(const FileLock& lock, const QString& path, SharedData& d, Dialogs& dialogs) {
    switch (lock.state()) {
    case FileLock::State::Held:
    case FileLock::State::NoLockFile:
        return true;
    case FileLock::State::TimedOut:
        dialogs.message(QStringLiteral("%1 は他のコンピューターが記録中のため、いま記録できませんでした。"
                                       "変更は覚えてあり、次に記録するときにもう一度記録します。")
                            .arg(QFileInfo(path).fileName()));
        return false;
    case FileLock::State::Unavailable:
        if (!d.lockingUnavailableSaid) {
            d.lockingUnavailableSaid = true;
            dialogs.message(
                QStringLiteral("このフォルダではファイルをロックできません。"
                               "他のコンピューターで同時に行われた変更は失われることがあります。"));
        }
        return true;
    }
    return true;
}

WriteError lockedByAnother(const QString& path) {
    WriteError e;
    e.kind = WriteError::Kind::Io;
    e.file = path;
    e.systemMessage = QStringLiteral("他のコンピューターが記録中です。少し待ってからもう一度どうぞ");
    e.fileWasThere = QFileInfo::exists(path);
    return e;
}

WriteResult createMissingSharedFile(const QString& path, const std::function<WriteResult()>& create) {
    const FileLock lock(path);
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(path));
    if (QFileInfo::exists(findFileAnyCase(path)))
        return WriteResult::written();
    return create();
}

} // namespace core
