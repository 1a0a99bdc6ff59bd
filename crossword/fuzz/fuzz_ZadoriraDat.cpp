// Arbitrary bytes as the word file: the generator's reading, the editor's check and, on 26 or more records,
// a bounded crossword built from them, whose words lie inside the board.
#include <cstdint>
#include <cstdlib>

#include <QDateTime>

#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/Gerador.h"
#include "platform/Services.h"

namespace {

// A fixed sequence of fractions, so that a finding replays.
class Fracoes : public plat::Random {
public:
    void Randomize(double) override {}
    float Rnd() override { return (n_ = (n_ * 389 + 71) % 1009) / 1009.0f; }

private:
    int n_ = 0;
};

class Relogio : public plat::Clock {
public:
    float Timer() const override { return 0.0f; }
    QDateTime Now() const override { return {}; }
    std::int64_t MonotonicMs() const override { return 0; }
};

// Gives up after a few hundred draws: words that never cross would otherwise be drawn for ever.
class Limitado : public zadorira::AcompanhamentoGerador {
public:
    bool Cancelar(int) override { return ++sorteios_ > 400; }

private:
    int sorteios_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zadorira;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Vetor<PalavraComDicas> lista = LerRegistros(bytes);
    if (lista.Tamanho() != ContarRegistros(bytes.size())) std::abort();
    (void)ConteudoRuvuzezeValido(bytes);
    const QByteArray reorganizado = ConteudoReorganizado(bytes);
    if (reorganizado.size() % TamanhoRegistro != 0 || reorganizado.size() > bytes.size() + TamanhoRegistro) std::abort();
    if (lista.Tamanho() < NumRuvuzeze) return 0;
    Fracoes aleatorio;
    Relogio relogio;
    Limitado acompanhamento;
    const std::optional<Cruzada> cruzada = ColocarRuvuzeze(lista, aleatorio, relogio, acompanhamento);
    if (!cruzada) return 0;
    for (int j = 1; j <= NumRuvuzeze; ++j) {
        const PalavraColocada& p = cruzada->RuvuzezeColocadas(j);
        if (p.IndiceLista < 1 || p.IndiceLista > lista.Tamanho() || p.Tamanho < 1) std::abort();
        // The marks before and after the word lie on the solution grid's border at most.
        for (const Celula c : {CelulaIdentificador(p), CelulaFinal(p)})
            if (c.Coluna < 0 || c.Linha < 0 || c.Coluna > Colunas + 1 || c.Linha > Linhas + 1) std::abort();
    }
    return 0;
}
