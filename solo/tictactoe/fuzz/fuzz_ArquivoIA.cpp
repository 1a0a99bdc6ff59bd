// Arbitrary bytes as learning files: what the reader accepts writes back as a file it reads the same, and can be
// learned from and used.
#include <cstdint>
#include <cstdlib>

#include "solo/tictactoe/ArquivoIA.h"
#include "platform/Services.h"

namespace {

// A fixed sequence of fractions, so that a finding replays.
class Fracoes : public plat::Random {
public:
    void Randomize(double) override {}
    float Rnd() override { return (n_ = (n_ * 37 + 11) % 100) / 100.0f; }

private:
    int n_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dadid;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto tabela = DecodificarIA(bytes);
    if (!tabela) return 0;
    // Entries no game could have stored are dropped on reading, so what is written back reads as itself.
    const QByteArray escrito = CodificarIA(*tabela);
    const auto relida = DecodificarIA(escrito);
    if (!relida || CodificarIA(*relida) != escrito) std::abort();
    Fracoes aleatorio;
    for (const char* partida : {"5", "51", "1234", "73916"})
        for (int s = SimboloX; s <= SimboloO; ++s) {
            const Jogada j = UsarIA(*tabela, partida, s, aleatorio);
            if (j.encontrou && (j.x < 0 || j.x > 2 || j.y < 0 || j.y > 2)) std::abort();
        }
    JogoSalvar(*tabela, "14253");
    JogoSalvar(*tabela, "519372");
    for (int t = 1; t <= 2; ++t)
        if (tabela->Quantidade(t) > MaxEntradas) std::abort();
    if (!DecodificarIA(CodificarIA(*tabela))) std::abort();
    return 0;
}
