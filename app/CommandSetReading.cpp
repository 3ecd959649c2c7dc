#include "app/CommandSetReading.h"

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"

namespace app {

namespace {

class CollectedMessages : public core::Dialogs {
public:
    explicit CollectedMessages(QStringList& messages) : messages_(messages) {}
    void message(const QString& text) override { messages_ << text; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}

private:
    QStringList& messages_;
};

} // namespace

CommandSet readSetForCommand(const QString& path) {
    CommandSet read;
    CollectedMessages dialogs(read.problems);
    read.d.set.MonFile = path;
    read.d.record.KojinStat = 1;
    core::LoadQuestionSet(read.d, dialogs);
    return read;
}

} // namespace app
