// Timing of a full drawing of the word-search window's status bar (627 x 21, two panels, style 1).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Application.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

namespace {

void BM_DrawStatusBar(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraCacaPalavras();
    barra->SetPanelCaption(1, QStringLiteral("Faltam 30 palavras"));
    barra->SetPanelCaption(2, QStringLiteral("10:15:30"));
    for (auto _ : state) {
        barra->DrawStatusBar(true);
        benchmark::DoNotOptimize(barra->Image().constBits());
    }
}
BENCHMARK(BM_DrawStatusBar)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
