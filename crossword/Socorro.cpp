// Help: choosing and revealing a letter.
#include "crossword/Socorro.h"

#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

bool Desconhecida(const ZadoriraModulo& modulo, int c, int r) {
    return EhLetra(modulo.GradeSolucao(c, r)) && modulo.GradeDigitada(c, r) == 0;
}

}  // namespace

std::optional<Celula> SortearCelulaNaPalavra(const ZadoriraModulo& modulo, plat::Random& random) {
    const PalavraColocada& p = modulo.RuvuzezeColocadas(modulo.PalavraAtual);
    if (p.Tamanho <= 0) return std::nullopt;
    for (int i = 0; i < TentativasSocorro; ++i) {
        const double u = random.Rnd();
        const int deslocamento = static_cast<int>(plat::CLng(u * p.Tamanho * 100) % p.Tamanho);
        const Celula c = CelulaLetra(p, deslocamento + 1);
        if (Desconhecida(modulo, c.Coluna, c.Linha)) return c;
    }
    return std::nullopt;
}

std::optional<Celula> SortearCelulaNoTabuleiro(const ZadoriraModulo& modulo, plat::Random& random) {
    for (int i = 0; i < TentativasSocorro; ++i) {
        const double u = random.Rnd();
        const double v = random.Rnd();
        const int c = static_cast<int>(plat::Int(u * Colunas)) + 1;
        const int r = static_cast<int>(plat::Int(v * Linhas)) + 1;
        if (Desconhecida(modulo, c, r)) return Celula{c, r};
    }
    std::optional<Celula> ultima;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (Desconhecida(modulo, c, r)) ultima = Celula{c, r};
    return ultima;
}

std::uint8_t LetraConhecida(int codigo) {
    return CodigoLetra(SemAcentos(QString(plat::Chr(codigo & 0xFF))).at(0));
}

void RevelarLetra(ZadoriraModulo& modulo, Celula celula) {
    modulo.GradeDigitada(celula.Coluna, celula.Linha) = LetraConhecida(modulo.GradeSolucao(celula.Coluna, celula.Linha));
}

void ConcluirSocorro(ZadoriraModulo& modulo, Celula celula) {
    modulo.GradeSocorro(celula.Coluna, celula.Linha) = CelulaSocorro;
    modulo.TempoInicial -= static_cast<float>(modulo.Dificuldade * 60);
}

}  // namespace zadorira
