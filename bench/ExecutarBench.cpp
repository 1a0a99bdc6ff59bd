// The main of the benchmarks that need Qt: an offscreen application set up as the programs set theirs up.
#include "bench/ExecutarBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Application.h"

namespace zzbench {

int ExecutarComQt(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zzbench
