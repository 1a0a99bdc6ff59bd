// Timing of the largest outline: a diagonal over the whole 418 x 475 grid, blended, shaped, framed and masked.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Application.h"
#include "statusbar/ContornoCtl.h"
#include "testing/Fakes.h"

namespace {

void BM_DesenharContorno(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    QImage grade(418, 475, QImage::Format_RGB32);
    for (int y = 0; y < grade.height(); ++y)
        for (int x = 0; x < grade.width(); ++x)
            grade.setPixel(x, y, (x % 19 == 0 || y % 19 == 0) ? qRgb(150, 150, 170) : qRgb(255, 255, 255));
    sb::ContornoCtl contorno;
    contorno.SetBackColor(plat::RGB(255, 200, 0));
    contorno.SetRaio(11);
    contorno.SetLeftDown(true);
    contorno.SetClipHDC(&grade);
    contorno.resize(418, 475);
    for (auto _ : state) {
        contorno.Refresh();
        benchmark::DoNotOptimize(contorno.Image().constBits());
    }
}
BENCHMARK(BM_DesenharContorno)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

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
