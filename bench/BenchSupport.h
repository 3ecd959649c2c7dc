#pragma once

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace bench_support {

// Shows nothing and gives every question the same answer.
class QuietDialogs : public core::Dialogs {
public:
    explicit QuietDialogs(bool answer) : answer_(answer) {}
    void message(const QString&) override {}
    bool askYesNo(const QString&) override { return answer_; }
    void beep() override {}

private:
    bool answer_;
};

// One of the bundled sample sets copied into dir and loaded with a new personal record, as the
// home screen loads it once the member agrees to the new file (dialogs should say yes).
inline void loadSample(const QTemporaryDir& dir, const QString& name, core::SharedData& d,
                       core::Dialogs& dialogs) {
    const QString monFile = dir.filePath(name);
    QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + name, monFile);
    QFile::setPermissions(monFile, QFile::ReadOwner | QFile::WriteOwner);
    core::InitStartUpConstants(d);
    d.settings.AppDir = dir.path() + u'/';
    d.set.MonFile = monFile;
    core::LoadQuestionSet(d, dialogs);
}

} // namespace bench_support
