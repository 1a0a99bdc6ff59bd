// Timing of a full redraw of the word search's big grid (22 x 25 cells of 19 pixels) into its picture box, in the
// buttons and relief styles and in the custom style with grid lines and shaded letters, a third of the words found.
#include <benchmark/benchmark.h>

#include "bench/ExecutarBench.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "wordsearch/CPmodulo.h"
#include "wordsearch/DesenhoCP.h"

namespace {

using namespace ruvuzeze;

void Redesenho(benchmark::State& state, int tipo) {
    plat::testing::FakeServices fakes;
    CPmodulo m;
    m.GradeGrande = true;
    m.TelaGrande = true;
    m.JogoIniciado = true;
    TipoTelaCP& t = m.TelaCP;
    t.Tipo = static_cast<std::uint8_t>(tipo);
    t.Borda = t.Grade = t.Personalizado3D = true;
    t.CorBorda = static_cast<std::int32_t>(plat::RGB(78, 168, 222));
    t.CorFundo = static_cast<std::int32_t>(plat::RGB(248, 252, 252));
    t.CorSolucao = static_cast<std::int32_t>(plat::RGB(255, 0, 0));
    t.PersonalizadoCor3D = static_cast<std::int32_t>(plat::RGB(96, 96, 96));
    t.SolucaoCor3D = static_cast<std::int32_t>(plat::RGB(128, 0, 0));
    t.Cor3D = static_cast<std::int32_t>(plat::RGB(0, 64, 128));
    t.CorLetra3D = static_cast<std::int32_t>(plat::RGB(192, 192, 192));
    for (int i = 1; i <= ColunasGrande; ++i)
        for (int j = 1; j <= LinhasGrande; ++j) m.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i * 7 + j * 3) % 26);
    // Ten words of five letters across, found.
    for (int n = 1; n <= 10; ++n) {
        PalavraCP& p = m.RuvuzezeCP(n);
        p.Tamanho = 5, p.Direcao = 1, p.ColunaInicial = 2, p.LinhaInicial = static_cast<std::uint8_t>(2 * n);
        p.ColunaFinal = 6, p.LinhaFinal = p.LinhaInicial, p.Achou = true;
    }
    plat::PictureBox figura;
    figura.SetBorderStyle(plat::PictureBox::vbBSNone);
    figura.SetScaleMode(plat::PictureBox::vbPixels);
    figura.resize(444, 502);
    figura.SetFont(plat::Font{QStringLiteral("Courier New"), 10});
    for (auto _ : state) {
        ExibirCP(figura, m);
        benchmark::DoNotOptimize(figura.Image().constBits());
    }
}

// The buttons style drawn through the picture box's own methods (Line, Line B, PSet, Print, TextWidth), as a
// program without the canvas would draw it: they should cost no more than the canvas calls they wrap.
void BM_BotoesPelosMetodosDaFigura(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    plat::PictureBox figura;
    figura.SetBorderStyle(plat::PictureBox::vbBSNone);
    figura.SetScaleMode(plat::PictureBox::vbPixels);
    figura.resize(444, 502);
    figura.SetFont(plat::Font{QStringLiteral("Courier New"), 10});
    const int t = 19;
    const plat::OleColor claro = plat::RGB(64, 128, 192), escuro = plat::RGB(32, 32, 64);
    for (auto _ : state) {
        figura.SetBackColor(plat::vbButtonFace);
        figura.Line(0, 0, 22 * t, 25 * t, plat::RGB(0, 64, 128), plat::PictureBox::BoxFilled);
        for (int i = 1; i <= 22; ++i)
            for (int j = 1; j <= 25; ++j) {
                const double x0 = (i - 1) * t, y0 = (j - 1) * t, x1 = i * t, y1 = j * t;
                figura.Line(x0, y0, x1, y1, plat::RGB(32, 32, 32), plat::PictureBox::Box);
                figura.Line(x0 + 1, y0 + 1, x1 - 1, y1 - 1, claro, plat::PictureBox::Box);
                figura.Line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, escuro);
                figura.Line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, escuro);
                figura.PSet(x1 - 1, y1 - 1, escuro);
                const QString letra(QChar(u'A' + (i * 7 + j * 3) % 26));
                figura.SetCurrentX((t - figura.TextWidth(letra)) / 2 + x0);
                figura.SetCurrentY((t - figura.TextHeight(letra)) / 2 + y0 + 1);
                figura.Print(letra);
            }
        benchmark::DoNotOptimize(figura.Image().constBits());
    }
}

void BM_RedesenharBotoes(benchmark::State& state) { Redesenho(state, 1); }
void BM_RedesenharRelevo(benchmark::State& state) { Redesenho(state, 2); }
void BM_RedesenharPersonalizado(benchmark::State& state) { Redesenho(state, 3); }
BENCHMARK(BM_BotoesPelosMetodosDaFigura)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedesenharBotoes)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedesenharRelevo)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedesenharPersonalizado)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
