// The file work around a game: loading a full 300-question set with its personal record, and
// writing the record and the set back, in a temporary directory.
#include "BenchSupport.h"

#include "core/FileLock.h"
#include "core/PersonalFile.h"
#include "core/PersonalFileReader.h"
#include "core/QuestionSetFile.h"
#include "core/RecordChange.h"
#include "core/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

using bench_support::QuietDialogs;

// A full set: 300 questions of about 40 full-width characters, answers of a few words, and a
// record with 30 games of history and a trail on every question, written into dir. Nothing, and
// the benchmark skipped, when it cannot be written.
std::unique_ptr<core::SharedData> fullSet(benchmark::State& state, const QString& dir) {
    auto d = std::make_unique<core::SharedData>();
    core::QuestionSet& s = d->set;
    s.MonFile = dir + QStringLiteral("/full.mon");
    s.Nmax = core::kMaxQuestions;
    s.Zokusei = QStringLiteral("j42");
    s.Taitoru = core::FieldValue::text(QStringLiteral("三百問の問題集"));
    s.Janru = core::FieldValue::text(QStringLiteral("計測用"));
    core::PersonalRecord& r = d->record;
    for (int i = 1; i <= s.Nmax; ++i) {
        s.Mochibyo[i] = 30;
        s.Kaito[i] = QStringLiteral("答えその%1").arg(i);
        s.Mondai[i] =
            QStringLiteral("第%1問　次の文のうち、もっとも適切な説明になっているものを一つ選びなさい。")
                .arg(i);
        r.Hhindo[i] = qint16(1 + i % 300);
        r.Hsettei[i] = qint16(i % 3);
        r.Hkaisu[i] = 4;
        r.Hbyo[i] = 3210;
        r.Hrireki[i] = QStringLiteral("1005010145099300980110011");
    }
    for (int i = 1; i < core::kHistorySlots; ++i) {
        r.Hgohin[i] = 30000 - i * 10;
        r.RirekiBi[i] = QStringLiteral("26/12/19.10:15");
        r.RirekiByo[i] = 4000;
        r.RirekiHou[i] = QStringLiteral("標準");
    }
    r.Kaisu = 30;
    QuietDialogs dialogs(false);
    if (!core::SaveQuestionSet(*d).isWritten() || !core::SavePersonalFile(*d, dialogs).isWritten()) {
        state.SkipWithError("could not write the set");
        return nullptr;
    }
    return d;
}

void LoadQuestionSetWithRecord(benchmark::State& state) {
    QTemporaryDir dir;
    const auto saved = fullSet(state, dir.path());
    if (!saved)
        return;
    QuietDialogs dialogs(false);
    for (auto _ : state) {
        auto d = std::make_unique<core::SharedData>();
        d->set.MonFile = saved->set.MonFile;
        d->record.KojinStat = 1;
        core::LoadQuestionSet(*d, dialogs);
        benchmark::DoNotOptimize(d->record.Hhindo[300]);
    }
}
BENCHMARK(LoadQuestionSetWithRecord)->Unit(benchmark::kMillisecond);

// The record saved again and again, as after every game, in a directory with the given number of
// other sets beside it.
void SavePersonalFile(benchmark::State& state) {
    QTemporaryDir dir;
    for (int i = 0; i < state.range(0); ++i)
        QFile(dir.filePath(QStringLiteral("s%1.mon").arg(i))).open(QIODevice::WriteOnly);
    const auto d = fullSet(state, dir.path());
    if (!d)
        return;
    QuietDialogs dialogs(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SavePersonalFile(*d, dialogs).isWritten());
}
BENCHMARK(SavePersonalFile)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// The save as it was before the record was shared between computers: the same records written
// with the checked writer, with no lock and no reading again. bench/startup.py gives the save's
// difference to it, measured interleaved.
void SavePersonalFileWithoutLock(benchmark::State& state) {
    QTemporaryDir dir;
    const auto d = fullSet(state, dir.path());
    if (!d)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            core::writeRecords(d->set.KojinFile, core::personalFileRecords(*d)).isWritten());
}
BENCHMARK(SavePersonalFileWithoutLock)->Unit(benchmark::kMillisecond);

// What the shared save adds, alone: the lock, the record read again and a game's change applied.
void LockAndRereadOfTheRecord(benchmark::State& state) {
    QTemporaryDir dir;
    const auto d = fullSet(state, dir.path());
    if (!d)
        return;
    core::PersonalRecord played = d->record;
    for (int q = 1; q <= 8; ++q)
        ++played.Hkaisu[q];
    ++played.Kaisu;
    for (auto _ : state) {
        const core::FileLock lock(d->set.KojinFile);
        std::optional<core::PersonalRecord> now = core::readPersonalRecordNow(*d);
        core::RecordChange::between(d->record, played, d->set).applyTo(*now, d->set);
        benchmark::DoNotOptimize(now->Kaisu);
    }
}
BENCHMARK(LockAndRereadOfTheRecord)->Unit(benchmark::kMillisecond);

// The floor for a save: the same bytes the record save writes, put in place durably with nothing
// else (write to a temporary, fdatasync, rename over the file), and with the directory synced as
// well, which the save does so that the rename itself survives a crash. bench/startup.py reports
// the save as a ratio to both, measured in the same run.
void bareDurableWrite(benchmark::State& state, bool syncDirectory) {
    QTemporaryDir dir;
    const auto d = fullSet(state, dir.path());
    if (!d)
        return;
    QFile saved(core::personalFileName(d->set.MonFile, d->member.MemberCode));
    if (!saved.open(QIODevice::ReadOnly)) {
        state.SkipWithError("could not read the record back");
        return;
    }
    const QByteArray bytes = saved.readAll();
    const QByteArray target = QFile::encodeName(saved.fileName());
    const QByteArray temporary = target + ".new";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written = fd >= 0 &&
                             ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                             ::fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!written || std::rename(temporary.constData(), target.constData()) != 0) {
            state.SkipWithError("the bare write failed");
            return;
        }
        if (syncDirectory) {
            const int directory = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
            ::fsync(directory);
            ::close(directory);
        }
    }
}

void BareDurableWriteOfTheRecord(benchmark::State& state) {
    bareDurableWrite(state, false);
}
BENCHMARK(BareDurableWriteOfTheRecord)->Unit(benchmark::kMillisecond);

void BareDurableWriteOfTheRecordAndItsDirectory(benchmark::State& state) {
    bareDurableWrite(state, true);
}
BENCHMARK(BareDurableWriteOfTheRecordAndItsDirectory)->Unit(benchmark::kMillisecond);

void SaveQuestionSet(benchmark::State& state) {
    QTemporaryDir dir;
    const auto d = fullSet(state, dir.path());
    if (!d)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SaveQuestionSet(*d).isWritten());
}
BENCHMARK(SaveQuestionSet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
