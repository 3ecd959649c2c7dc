#include "SharedSetSave.h"

#include "FileLock.h"
#include "QuestionSetFile.h"
#include "RecordFile.h"
#include "SharedFileChange.h"

#include <QFileInfo>

namespace core {

WriteResult SaveSharedQuestionSet(SharedData& d, Dialogs& dialogs) {
    const QString& path = d.set.MonFile;
    const FileLock lock(path);
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(path));
    const FileStamp& loaded = d.setAsLoaded;
    if (loaded.path == QFileInfo(path).absoluteFilePath() && loaded.changedOnDisk()) {
        const QDateTime changed = loaded.modifiedNow();
        const QString when = changed.isValid() ? changed.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
                                               : QStringLiteral("（削除されました）");
        if (!dialogs.askChoice(
                QStringLiteral("問題集ファイル %1 は、読み込んだ後 %2 に別のところで記録されています。"
                               "上書きすると、その変更は失われます。")
                    .arg(QFileInfo(path).fileName(), when),
                kOverwriteAnswer, kCancelAnswer))
            return WriteResult::refused();
    }
    const WriteResult written = SaveQuestionSet(d);
    if (written.isWritten())
        d.setAsLoaded = FileStamp::ofFile(path);
    return written;
}

} // namespace core
