// Reading word lists: a 300-question flash-card export (header lines, HTML, a tags column), and
// a list at the size limit, whose peak memory is reported beside its time.
#include "core/WordList.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QByteArray flashCards(int rows) {
    QByteArray list = "#separator:tab\n#html:true\n#tags column:3\n";
    for (int i = 1; i <= rows; ++i)
        list +=
            QStringLiteral("<b>word %1</b>\t意味%1<br>例文：これは%1番目の単語です&nbsp;。\tvocab::unit%2\n")
                .arg(i)
                .arg(i % 12)
                .toUtf8();
    return list;
}

QByteArray listOfBytes(qint64 size) {
    QByteArray list;
    list.reserve(size);
    for (int i = 1;; ++i) {
        const QByteArray row =
            QStringLiteral("word%1,\"意味%1, 例文です\",%2\r\n").arg(i).arg(i % 999 + 1).toUtf8();
        if (list.size() + row.size() > size)
            return list;
        list += row;
    }
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ReadFlashCardExport(benchmark::State& state) {
    const QByteArray list = flashCards(300);
    core::WordListOptions options;
    options.replaceLookAlikes = true;
    for (auto _ : state) {
        const core::WordListRead read = core::readWordList(list, options);
        benchmark::DoNotOptimize(read.list.entries.size());
    }
    state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_ReadFlashCardExport)->Unit(benchmark::kMicrosecond);

// Once: the peak the process reaches above what it held before is this read's (the flash-card
// reads before it are small).
void BM_ReadListAtTheSizeLimit(benchmark::State& state) {
    const QByteArray list = listOfBytes(core::kMaxWordListBytes);
    const long before = peakKiB();
    std::size_t rows = 0;
    for (auto _ : state)
        rows = core::readWordList(list).list.entries.size();
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB_above_list"] = double(peakKiB() - before) / 1024;
    state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_ReadListAtTheSizeLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
