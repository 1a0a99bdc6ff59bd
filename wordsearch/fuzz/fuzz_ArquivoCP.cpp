// Arbitrary bytes as word files: what the reader accepts writes back the same and makes a puzzle or stops cleanly.
#include <cstdint>
#include <cstdlib>

#include "platform/Cp1252.h"
#include "platform/Services.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/GeradorCP.h"

namespace {

// A fixed sequence of fractions, so that a finding replays; its full 24-bit period reaches every pool number.
class Fracoes : public plat::Random {
public:
    void Randomize(double) override {}
    float Rnd() override {
        n_ = (n_ * 1103515245u + 12345u) & 0xFFFFFFu;
        return static_cast<float>(n_) / 16777216.0f;
    }

private:
    std::uint32_t n_ = 0;
};

// Time moves on a second at every read, so that a pool that never fits is cancelled at the first report.
class Relogio : public plat::Clock {
public:
    float Timer() const override { return 43201.0f; }
    QDateTime Now() const override { return {}; }
    std::int64_t MonotonicMs() const override { return t_ += 1000; }

private:
    mutable std::int64_t t_ = 0;
};

class Pool : public ruvuzeze::AcompanhamentoCP {
public:
    explicit Pool(QStringList palavras) : palavras_(std::move(palavras)) {}
    QStringList LerPalavras() override { return palavras_; }
    bool Mensagens() override { return true; }

private:
    QStringList palavras_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvuzeze;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto palavras = DecodificarCP(bytes);
    if (!palavras) return 0;
    if (palavras->isEmpty() || palavras->size() > MaximoPalavrasCP) std::abort();
    // The entries come back byte for byte; only the trailer may differ.
    const QByteArray escrito = CodificarCP(*palavras);
    const qsizetype corpo = escrito.size() - TrailerCP().size();
    if (corpo > bytes.size() || bytes.first(corpo) != QByteArrayView(escrito).first(corpo)) std::abort();
    if (DecodificarCP(escrito) != palavras) std::abort();

    Fracoes aleatorio;
    Relogio relogio;
    Pool pool(*palavras);
    for (const OpcoesGeradorCP opcoes : {OpcoesGeradorCP{3, true, 0}, OpcoesGeradorCP{1, false, 7}}) {
        const ResultadoGeradorCP r = GerarCP(opcoes, aleatorio, relogio, pool);
        if (r.fim != FimGeradorCP::Pronto) continue;
        for (const PalavraCP& p : r.puzzle.RuvuzezeCP)
            if (p.Tamanho < 1 || p.Tamanho > LinhasGrande || p.Direcao < 1 || p.Direcao > 8) std::abort();
        for (int c = 1; c <= ColunasGrande; ++c)
            for (int l = 1; l <= LinhasGrande; ++l)
                if (r.puzzle.GradeCP(c, l) < 65) std::abort();
    }
    return 0;
}
