// Every writer of the program on a full disk: a child process saves under a file-size limit (as a
// full file system refuses the bytes past its end), and the save must be reported as failed, the
// old file left byte for byte, and no temporary left behind.
#include "core/FileFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "app/ListCommands.h"
#include "core/PreferencesFile.h"
#include "screens/editor/TextEditorWindow.h"

#include "core/BestData.h"
#include "core/PassCode.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "core/SettingsFile.h"
#include "screens/home/MemberListFile.h"

#include <QDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_files;
using testing_support::ScriptedDialogs;

namespace {

// Runs the save in a child process whose files may not grow past limit bytes; true when the
// child saw the save fail with a message naming the file.
bool failsUnderSizeLimit(const std::function<core::WriteResult()>& save, const QString& file, rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead of ending the process
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const core::WriteResult result = save();
        const bool reported = result.isFailed() && result.error() && result.error()->message().contains(file);
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The files of the directory but the lock files, which stay beside the files they lock.
QStringList filesIn(const QTemporaryDir& dir) {
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString& name) { return name.startsWith('.') && name.endsWith(".lock"); });
    return files;
}

struct Writer {
    const char* name;
    QString file; // the file it writes, in the directory
    std::function<core::WriteResult()> save;
};

} // namespace

TEST(FailedWrite, EveryWriterReportsAFullDiskAndKeepsTheOldFile) {
    QTemporaryDir dir;
    core::SharedData d;
    d.settings.AppDir = dir.path() + "/";
    d.member.MemberCode = "001";
    d.member.MemberName = "ﾃｽﾄ";
    ScriptedDialogs dialogs;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    writeBytes(dir.filePath("kotoba.001"), readBytes(fixturePath("sets/kotoba.000")));
    testing_support::loadAsHomeScreen(d, dialogs, mon);
    ASSERT_EQ(d.record.KojinStat, 1) << oneLine(dialogs.messages);
    d.record.Kaisu += 1; // something new to save
    ASSERT_TRUE(core::CreateIni(d).isWritten());
    ASSERT_TRUE(screens::WriteMemberList(d.settings.AppDir, {"001-ﾃｽﾄ", "002-花子"}).isWritten());
    ASSERT_TRUE(core::AppendPassCode(d, "002", QString(64, 'a')).isWritten());
    d.best.Kijun = core::FieldValue::number(10);
    ASSERT_TRUE(core::SaveRankFile(d).isWritten());

    const std::vector<Writer> writers = {
        {"personal record", "kotoba.001", [&] { return core::SavePersonalFile(d, dialogs); }},
        {"settings", "norel.ini", [&] { return core::SaveIni(d, "花子"); }},
        {"question set", "kotoba.mon", [&] { return core::SaveQuestionSet(d); }},
        {"rank file", core::rankFileName(d).section('/', -1), [&] { return core::SaveRankFile(d); }},
        {"member list", "member",
         [&] {
             return screens::WriteMemberList(d.settings.AppDir, {"001-ﾃｽﾄ", "002-花子", "003-次郎"});
         }},
        {"pass codes", "men_id", [&] { return core::AppendPassCode(d, "001", QString(64, 'b')); }},
    };
    const QStringList before = filesIn(dir);
    for (const Writer& w : writers) {
        const QString path = dir.filePath(w.file);
        const QByteArray old = readBytes(path);
        ASSERT_FALSE(old.isEmpty()) << w.name;
        // Smaller than the new content, so the last bytes cannot be written.
        EXPECT_TRUE(failsUnderSizeLimit(w.save, path, rlim_t(old.size() / 2))) << w.name;
        EXPECT_EQ(readBytes(path), old) << w.name;
        EXPECT_EQ(filesIn(dir), before) << w.name;
    }
}

// A new personal record or settings file on a full disk leaves no file at all, not an empty one.
TEST(FailedWrite, NewFilesOnAFullDiskAreNotLeftEmpty) {
    QTemporaryDir dir;
    core::SharedData d;
    d.settings.AppDir = dir.path() + "/";
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &none);
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        testing_support::loadAsHomeScreen(d, dialogs, mon);
        // One message, which promises no old file.
        const bool recordRefused = d.record.KojinStat == 2 && dialogs.messages.size() == 1 &&
                                   !dialogs.messages[0].contains("元のファイル");
        const bool iniRefused = core::CreateIni(d).isFailed();
        ::_exit(recordRefused && iniRefused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(filesIn(dir), QStringList{"kotoba.mon"});
}

// The writers whose files are no set or record: preferences.ini, the editor's word-list export and
// norrel export, each over an old file on a full disk.
TEST(FailedWrite, ListsAndPreferencesReportAFullDiskAndKeepTheOldFile) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    core::SharedData d;
    core::InitStartUpConstants(d);
    ScriptedDialogs dialogs;
    d.set.MonFile = copyFixtures(dir, {"sets/kotoba.mon"});
    d.record.KojinStat = 1;
    dialogs.answers = {true}; // the personal file is created
    screens::TextEditorWindow editor(d, dialogs);
    const QString preferences = dir.filePath("preferences.ini");
    writeBytes(preferences, "[sound]\nmuted=false\n[window]\nzoom=" + QByteArray(64, '1') + "\n");
    core::PreferencesFile preferencesFile(preferences);
    QString exportErrors;

    struct Case {
        const char* name;
        QString file;
        std::function<bool()> failsAndSays;
    };
    const std::vector<Case> cases = {
        {"preferences", "preferences.ini", [&] { return !preferencesFile.setMuted(true); }},
        {"editor word list", "editor.csv",
         [&] {
             const qsizetype said = dialogs.messages.size();
             return !editor.exportList(dir.filePath("editor.csv")) && dialogs.messages.size() == said + 1 &&
                    dialogs.messages.last().contains(dir.filePath("editor.csv"));
         }},
        {"norrel export", "export.csv",
         [&] {
             QString out;
             QTextStream outStream(&out), errStream(&exportErrors);
             return app::runExport({"--force", d.set.MonFile, dir.filePath("export.csv")}, outStream,
                                   errStream) == 1 &&
                    exportErrors.contains(dir.filePath("export.csv"));
         }},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.file);
        if (!QFile::exists(path))
            writeBytes(path, QByteArray(40, 'o'));
        const QByteArray old = readBytes(path);
        const QStringList before = filesIn(dir);
        {
            const testing_support::FileSizeLimit full(rlim_t(old.size() / 2));
            EXPECT_TRUE(c.failsAndSays()) << c.name << " " << exportErrors.toStdString();
        }
        EXPECT_EQ(readBytes(path), old) << c.name;
        EXPECT_EQ(filesIn(dir), before) << c.name;
    }
}
