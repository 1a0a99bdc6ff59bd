// The raster canvas: a full board of 550 cells of 19 × 19 filled, framed and copied with AND; a smooth stretch.
#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/RasterCanvas.h"

namespace {

void FullBoard(benchmark::State& state) {
    QImage board(418, 475, QImage::Format_RGB32);
    board.fill(Qt::white);
    QImage cell(19, 19, QImage::Format_RGB32);
    plat::RasterCanvas cellDc(cell);
    plat::RasterCanvas dc(board);
    const plat::Brush face = plat::Brush::SolidColor(plat::RGB(223, 223, 236));
    const plat::Brush rim = plat::Brush::SolidColor(plat::RGB(200, 199, 212));
    for (auto _ : state) {
        // 22 columns by 25 rows fill the 418 × 475 picture exactly.
        for (int c = 0; c < 22; ++c)
            for (int r = 0; r < 25; ++r) {
                cellDc.FillRect({0, 0, 19, 19}, face);
                cellDc.FrameRect({0, 0, 19, 19}, rim);
                dc.BitBlt(c * 19, r * 19, 19, 19, cell, 0, 0, plat::SRCAND);
            }
        benchmark::DoNotOptimize(board.constBits());
    }
}

// The crossword's hint panel on a large screen: its 237 × 415 background stretched smooth to 393 × 635.
void HalftonePanel(benchmark::State& state) {
    QImage background(237, 415, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x, y % 256, (x * y) % 256));
    QImage panel(393, 635, QImage::Format_RGB32);
    plat::RasterCanvas dc(panel);
    dc.SetStretchMode(plat::StretchMode::Halftone);
    for (auto _ : state) {
        dc.StretchBlt(0, 0, 393, 635, background, 0, 0, 237, 415, plat::SRCCOPY);
        benchmark::DoNotOptimize(panel.constBits());
    }
}

}  // namespace

BENCHMARK(HalftonePanel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(FullBoard)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
