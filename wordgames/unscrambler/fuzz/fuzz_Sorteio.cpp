// Feeds arbitrary bytes as a word file to the word pick and the shuffle: it must end with a usable word or a
// damaged file, never divide by zero, never loop without end.
#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "wordgames/unscrambler/Regras.h"

namespace {

// Fractions from the input's first bytes, then a fixed sequence.
class Fracoes : public plat::Random {
public:
    explicit Fracoes(std::uint32_t semente) : s_(semente) {}
    void Randomize(double) override {}
    float Rnd() override {
        s_ = s_ * 1664525u + 1013904223u;
        return float(s_ >> 8) / float(1u << 24);
    }

private:
    std::uint32_t s_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::uint32_t semente = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 4); ++i) semente = semente << 8 | data[i];
    Fracoes random(semente);
    const shuffrel::Sorteio s = shuffrel::SortearDeBytes(bytes, random);
    if (s.Ok()) {
        if (s.palavra.size() < shuffrel::MenorPalavra || s.palavra.size() > shuffrel::MaiorPalavra) std::abort();
        QString a = shuffrel::MixarPalavra(s.palavra, random), b = s.palavra;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) std::abort();
    } else if (s.falha != shuffrel::Sorteio::Falha::Danificado) {
        std::abort();
    }
    return 0;
}
