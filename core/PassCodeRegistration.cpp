#include "PassCodeRegistration.h"

#include "FileLock.h"
#include "PassCode.h"
#include "RecordFile.h"
#include "SharedFileChange.h"

#include <QFileInfo>

namespace core {
namespace {

QString passCodePath(const SharedData& d) {
    return d.settings.AppDir + QStringLiteral("men_id");
}

} // namespace

WriteResult RegisterPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm) {
    const QString path = passCodePath(d);
    const FileLock lock(path);
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(findFileAnyCase(path)));
    // Without men_id there is no code yet (and reading would make the file, under this lock).
    SharedData now;
    if (QFileInfo::exists(findFileAnyCase(path))) {
        now.settings.AppDir = d.settings.AppDir;
        now.member.MemberCode = memberCode;
        RecordingDialogs quiet;
        ReadPassCode(now, quiet);
    }
    if (!now.pass.PassStored.isEmpty()) {
        WriteError e;
        e.file = findFileAnyCase(path);
        e.systemMessage =
            QStringLiteral("ｺｰﾄﾞ[%1]の暗唱記号は他のコンピューターで登録されました").arg(memberCode);
        return WriteResult::failed(e);
    }
    return AppendPassCode(d, memberCode, storedForm);
}

WriteResult RenewPassCode(const SharedData& d, const QString& memberCode, const QString& storedForm) {
    const FileLock lock(passCodePath(d));
    if (lock.state() == FileLock::State::TimedOut)
        return WriteResult::failed(lockedByAnother(findFileAnyCase(passCodePath(d))));
    return RewritePassCode(d, memberCode, storedForm);
}

} // namespace core
