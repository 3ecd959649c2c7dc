// The editor's file work on a full set: ファイル記録 of 300 questions (the set and its ranking file
// three times), and norrel import of a 300-line word list, in a temporary directory.
#include "BenchSupport.h"

#include "app/ListCommands.h"
#include "screens/editor/editing/RecordCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

using bench_support::QuietDialogs;

// The question's number goes in for %1, so no two of the questions are the same text.
const QString kQuestion =
    QStringLiteral("第%1問　次の文のうち、もっとも適切な説明になっているものを一つ選びなさい。");

// Only the loop over state is timed; the set, the boxes and the preparation are made once before
// it.
void RecordQuestionSet(benchmark::State& state) {
    QTemporaryDir dir;
    core::SharedData d;
    core::InitStartUpConstants(d);
    d.set.Nmax = core::kMaxQuestions;
    d.set.Taitoru = core::FieldValue::text(QStringLiteral("三百問の問題集"));
    d.set.Tate = 4;
    d.set.Yoko = 2;
    // Questions are numbered from 1 to Nmax, and entry 0 is left alone.
    for (int i = 1; i <= d.set.Nmax; ++i) {
        d.set.Mochibyo[i] = 30;
        d.set.Kaito[i] = QStringLiteral("答えその%1").arg(i);
        d.set.Mondai[i] = kQuestion.arg(i);
    }
    // The boxes hold text, as typed in the editor, and repeat the set's own values: 4 rows, 2
    // columns and 30 seconds.
    screens::RecordBoxes boxes;
    boxes.fileName = dir.filePath(QStringLiteral("full.mon"));
    boxes.modeLetter = u'j';
    boxes.rows = QStringLiteral("4");
    boxes.columns = QStringLiteral("2");
    boxes.uniformSeconds = QStringLiteral("30");
    boxes.displaySeconds = QStringLiteral("0");
    const screens::TextRecordPreparation preparation(boxes, {0, 0, 0, 0});
    QuietDialogs dialogs(true);
    screens::ChangeFlags flags;
    for (auto _ : state) {
        // Marked again in every round, so that each one starts with a change to record whatever
        // the round before did to the flags.
        flags.markContentChanged();
        if (!screens::recordQuestionSet(d, dialogs, flags, preparation))
            state.SkipWithError("could not record the set");
    }
}
BENCHMARK(RecordQuestionSet)->Unit(benchmark::kMillisecond);

void ImportWordList(benchmark::State& state) {
    QTemporaryDir dir;
    QByteArray csv;
    // The fields are quoted because the answer holds a comma, which would otherwise split it into
    // a further column.
    for (int i = 1; i <= core::kMaxQuestions; ++i)
        csv += QStringLiteral("\"%1\",\"答え, その%2\",30\r\n").arg(kQuestion.arg(i)).arg(i).toUtf8();
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    QFile file(list);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        state.SkipWithError("could not write the list");
        return;
    }
    // Closing writes out what is still buffered; the import opens the file by its name and must
    // find all 300 lines.
    file.close();
    // Every round writes the same list.mon, so without --force the second one would be refused.
    const QStringList args = {QStringLiteral("--force"), list, dir.filePath(QStringLiteral("list.mon"))};
    QString said;
    QTextStream out(&said);
    QTextStream err(&said);
    for (auto _ : state) {
        if (app::runImport(args, out, err) != 0)
            state.SkipWithError("the import was refused");
        // Both streams append to this string, which would otherwise grow with each round.
        said.clear();
    }
}
BENCHMARK(ImportWordList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
