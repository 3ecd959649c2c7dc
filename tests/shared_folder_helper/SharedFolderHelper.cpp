// One computer of a class, as the shared-folder tests start it several times at once: it reads,
// plays, registers or records with the program's own functions and reports on stdout.
//
//   play SET MEMBER WAIT_MS SEED   loads the set with the member's record, commits answers to a
//                                  few questions, ends the game, waits, saves; prints the
//                                  questions asked
//   register DIR CODE NAME PASS    adds the member to the member list and registers the pass code
//   hold FILE                      takes the lock of FILE, prints "held" and waits to be killed
//   record SET QUESTION ANSWER     loads the set, adds a question and records the set
#include "core/FileLock.h"
#include "core/FrequencyModel.h"
#include "core/PassCode.h"
#include "core/PassCodeRegistration.h"
#include "core/PersonalFile.h"
#include "core/QuestionSetFile.h"
#include "screens/home/MemberListFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

// Says every message on stderr and answers yes: a new record is created.
class ConsoleDialogs : public core::Dialogs {
public:
    void message(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool askYesNo(const QString&) override { return true; }
    void beep() override {}
};

int exitCode(const core::WriteResult& result) {
    if (result.isFailed() && result.error())
        std::fprintf(stderr, "%s\n", qPrintable(result.error()->message()));
    return result.isWritten() ? 0 : result.isRefused() ? 2 : 1;
}

void loadSet(core::SharedData& d, core::Dialogs& dialogs, const QString& set) {
    d.settings.AppDir = QFileInfo(set).absolutePath() + QLatin1Char('/');
    d.set.MonFile = set;
    d.record.KojinStat = 1;
    core::LoadQuestionSet(d, dialogs);
}

int play(const QString& set, const QString& member, int waitMs, quint32 seed) {
    core::SharedData d;
    ConsoleDialogs dialogs;
    d.member.MemberCode = member;
    loadSet(d, dialogs, set);
    if (d.set.Nmax < 1)
        return 3;
    QRandomGenerator random(seed);
    const int answers = 3 + random.bounded(5);
    QStringList asked;
    double remaining = 0;
    for (int k = 0; k < answers; ++k) {
        const int q = 1 + random.bounded(int(d.set.Nmax));
        const auto elapsed = qint16(random.bounded(core::kTicksPerQuestion));
        const auto left = qint16(core::kTicksPerQuestion - elapsed);
        core::Commit(d.record, q, core::Change(d.record.Hhindo[q], elapsed).newFrequency, left);
        remaining += left;
        asked << QString::number(q);
    }
    core::GameEnd(d.record, d.set.Nmax, remaining, answers, QStringLiteral("標準"),
                  QStringLiteral("27/01/03.%1").arg(seed % 100, 5, 10, QLatin1Char('0')));
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    const int code = exitCode(core::SavePersonalFile(d, dialogs));
    std::printf("%s\n", qPrintable(asked.join(QLatin1Char(' '))));
    return code;
}

int registerMember(const QString& dir, const QString& code, const QString& name, const QString& pass) {
    core::SharedData d;
    ConsoleDialogs dialogs;
    d.settings.AppDir = dir + QLatin1Char('/');
    QStringList entries = screens::ReadMemberList(d.settings.AppDir, dialogs);
    entries << screens::memberEntry(code, name);
    if (const int listed = exitCode(screens::WriteMemberList(d.settings.AppDir, entries)); listed != 0)
        return listed;
    return exitCode(core::RegisterPassCode(d, code, core::newPassCodeForm(pass)));
}

int hold(const QString& file) {
    const core::FileLock lock(file);
    if (!lock.held())
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

int record(const QString& set, const QString& question, const QString& answer) {
    core::SharedData d;
    ConsoleDialogs dialogs;
    loadSet(d, dialogs, set);
    const int n = d.set.Nmax + 1;
    d.set.Nmax = qint16(n);
    d.set.Mondai[n] = question;
    d.set.Kaito[n] = answer;
    d.set.Mochibyo[n] = 30;
    return exitCode(core::SaveQuestionSet(d));
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString command = args.value(0);
    if (command == QLatin1String("play") && args.size() == 5)
        return play(args[1], args[2], args[3].toInt(), args[4].toUInt());
    if (command == QLatin1String("register") && args.size() == 5)
        return registerMember(args[1], args[2], args[3], args[4]);
    if (command == QLatin1String("hold") && args.size() == 2)
        return hold(args[1]);
    if (command == QLatin1String("record") && args.size() == 4)
        return record(args[1], args[2], args[3]);
    std::fprintf(stderr, "usage: play SET MEMBER WAIT_MS SEED | register DIR CODE NAME PASS | hold FILE | "
                         "record SET QUESTION ANSWER\n");
    return 64;
}
