#pragma once

#include "ui/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench_support {

// main() of a benchmark of windows: the offscreen platform unless another one is asked for, the
// program's font substitutions, then the benchmarks.
inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
