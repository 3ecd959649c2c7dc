#include "app/CommandSetReading.h"

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"

namespace app {

CommandSet readSetForCommand(const QString& path, const QString& memberCode) {
    CommandSet read;
    core::RecordingDialogs dialogs;
    read.d.set.MonFile = path;
    if (!memberCode.isEmpty())
        read.d.member.MemberCode = memberCode;
    read.d.record.KojinStat = 1;
    core::LoadQuestionSet(read.d, dialogs);
    read.problems = dialogs.messages;
    return read;
}

} // namespace app
