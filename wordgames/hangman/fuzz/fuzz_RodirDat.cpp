// Arbitrary bytes as the word file: the pick always ends with a playable word or one of its two messages.
#include <cstdint>
#include <cstdlib>

#include "platform/Records.h"
#include "platform/Services.h"
#include "wordgames/hangman/Regras.h"

namespace {

// A fixed sequence of fractions, so that a finding replays.
class Fracoes : public plat::Random {
public:
    void Randomize(double) override {}
    float Rnd() override { return (n_ = (n_ * 37 + 11) % 1000) / 1000.0f; }

private:
    int n_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rodir;
    // Decoded from memory, as the file's bytes once read: no disk write slows the run.
    const QString caminho = QStringLiteral("/jogo/Rodir.Dat");
    const plat::RecordFile arquivo =
        plat::RecordFile::FromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Fracoes aleatorio;
    // Words wider than nine characters do not fit, so both outcomes are reached.
    const Sorteio s = SortearDeArquivo(arquivo, caminho, aleatorio, [](const QString& p) { return 68 * int(p.size()); });
    if (s.palavra.has_value() == s.falha.has_value()) std::abort();
    if (s.palavra) {
        if (s.palavra->palavra.isEmpty() || s.palavra->palavra.size() > 9) std::abort();
        ModuloRodir m;
        ColocarPalavra(m, *s.palavra, aleatorio);
        if (m.Mascara.size() != m.RuvuzezEorteada.size() || m.RuvuzezEemAcentos.size() != m.Mascara.size()) std::abort();
    } else if (!s.falha->titulo.startsWith(QStringLiteral("É impossível")) || !s.falha->texto.startsWith(caminho)) {
        std::abort();
    }
    return 0;
}
