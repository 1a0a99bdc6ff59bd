// The computer player's searches.
#include "solo/tictactoe/Computador.h"

#include <array>
#include <string>

#include "platform/Runtime.h"
#include "platform/Services.h"
#include "solo/tictactoe/TabelaIA.h"

namespace dadid {

namespace {

float Sorteio(plat::Random& aleatorio) { return aleatorio.Rnd() * 100.0f; }

int Arredondado(float valor) { return static_cast<int>(plat::RoundHalfEven(valor)); }

int Em(const Celulas& c, int i) { return c[static_cast<size_t>(i)]; }

// Three cells of a column or a row, from the top or from the left.
std::array<int, 3> Coluna(int x) { return {x, x + 3, x + 6}; }
std::array<int, 3> Fileira(int y) { return {3 * y, 3 * y + 1, 3 * y + 2}; }

// The empty cell of a line holding two of s and none of the other symbol, or -1.
int Completa(const Celulas& c, const std::array<int, 3>& linha, int s) {
    int meus = 0, vazia = -1;
    for (const int i : linha) {
        if (Em(c, i) == s) ++meus;
        else if (Em(c, i) == Vazio) vazia = i;
        else return -1;
    }
    return meus == 2 ? vazia : -1;
}

// A column or row that is all empty, or holds s and two empty cells: its first empty cell, moved on to a later
// empty cell when a fresh draw exceeds 50; -1 when the line is no candidate.
int Candidata(const Celulas& c, const std::array<int, 3>& linha, int s, plat::Random& aleatorio) {
    int vazias = 0, meus = 0;
    for (const int i : linha) {
        if (Em(c, i) == Vazio) ++vazias;
        else if (Em(c, i) == s) ++meus;
    }
    if (!(vazias == 3 || (vazias == 2 && meus == 1))) return -1;
    int escolhida = -1;
    for (const int i : linha) {
        if (Em(c, i) != Vazio) continue;
        if (escolhida < 0) escolhida = i;
        else if (Sorteio(aleatorio) > 50) escolhida = i;
    }
    return escolhida;
}

int CandidataEntre(const Celulas& c, bool colunas, int s, plat::Random& aleatorio) {
    std::array<int, 3> candidatas{};
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const int i = Candidata(c, colunas ? Coluna(k) : Fileira(k), s, aleatorio);
        if (i >= 0) candidatas[static_cast<size_t>(n++)] = i;
    }
    if (n == 0) return -1;
    return candidatas[static_cast<size_t>(Arredondado(Sorteio(aleatorio)) % n)];
}

// s on the first cell of a pattern with the other two empty takes the third.
struct Padrao {
    int dono, vazia1, vazia2, toma;
};

int Diagonal(const Celulas& c, const std::array<Padrao, 3>& padroes, int s) {
    for (const Padrao& p : padroes)
        if (Em(c, p.dono) == s && Em(c, p.vazia1) == Vazio && Em(c, p.vazia2) == Vazio) return p.toma;
    return -1;
}

}  // namespace

Jogada VerVencer(const Celulas& c, int s) {
    for (int x = 0; x < 3; ++x)
        if (const int i = Completa(c, Coluna(x), s); i >= 0) return Jogada::Em(i, QStringLiteral("Vencer Para Baixo"));
    for (int y = 0; y < 3; ++y)
        if (const int i = Completa(c, Fileira(y), s); i >= 0) return Jogada::Em(i, QStringLiteral("Vencer Para Direita"));
    struct Par {
        int a, b, toma;
    };
    static constexpr std::array<Par, 6> Diagonais = {{{0, 4, 8}, {0, 8, 4}, {4, 8, 0}, {6, 4, 2}, {2, 4, 6}, {2, 6, 4}}};
    for (size_t k = 0; k < Diagonais.size(); ++k) {
        const Par& p = Diagonais[k];
        if (Em(c, p.a) == s && Em(c, p.b) == s && Em(c, p.toma) == Vazio)
            return Jogada::Em(p.toma, k < 3 ? QStringLiteral("Vencer Diagonal Baixo") : QStringLiteral("Vencer Diagonal Cima"));
    }
    return {};
}

Jogada VerComum(const Celulas& c, int s, plat::Random& aleatorio) {
    if (Sorteio(aleatorio) > 50 && Em(c, 4) == Vazio) return Jogada::Em(4, QStringLiteral("Comum Centro"));
    if (Sorteio(aleatorio) > 30) {
        const int i = Diagonal(c, {{{0, 4, 8, 4}, {4, 0, 8, 8}, {8, 0, 4, 0}}}, s);
        if (i >= 0) return Jogada::Em(i, QStringLiteral("Comum Diagonal Baixo"));
    }
    if (Sorteio(aleatorio) > 20) {
        const int i = Diagonal(c, {{{6, 4, 2, 4}, {4, 6, 2, 2}, {2, 6, 4, 6}}}, s);
        if (i >= 0) return Jogada::Em(i, QStringLiteral("Comum Diagonal Cima"));
    }
    if (Sorteio(aleatorio) > 30) {
        const int i = CandidataEntre(c, true, s, aleatorio);
        if (i >= 0) return Jogada::Em(i, QStringLiteral("Comum Baixo"));
    }
    if (Sorteio(aleatorio) > 20) {
        const int i = CandidataEntre(c, false, s, aleatorio);
        if (i >= 0) return Jogada::Em(i, QStringLiteral("Comum Direita"));
    }
    return {};
}

Jogada VerRND(const Celulas& c, plat::Random& aleatorio) {
    std::string vazias;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (Em(c, x + 3 * y) == Vazio) {
                vazias.push_back(static_cast<char>('0' + x));
                vazias.push_back(static_cast<char>('0' + y));
            }
    const int n = static_cast<int>(vazias.size() / 2);
    if (n == 0) return {};
    const int k = Arredondado(aleatorio.Rnd() * 36.0f) % n;
    const int x = vazias[static_cast<size_t>(2 * k)] - '0';
    const int y = vazias[static_cast<size_t>(2 * k + 1)] - '0';
    return {x, y, true, QStringLiteral("RND")};
}

int NivelEfetivo(int dificuldade) { return dificuldade >= 1 && dificuldade <= 3 ? dificuldade : 2; }

Jogada ComputadorJoga(const Jogo& jogo, int dificuldade, const TabelaIA& tabela, plat::Random& aleatorio) {
    const int proprio = jogo.Simbolo;
    const int outro = Oposto(proprio);
    if (Jogada j = VerVencer(jogo.celulas, proprio); j.encontrou) return j;
    const int nivel = NivelEfetivo(dificuldade);
    static constexpr std::array<float, 4> Limiar = {0, 70, 30, 4};
    const float r = Sorteio(aleatorio);
    if (r > Limiar[static_cast<size_t>(nivel)])
        if (Jogada j = VerVencer(jogo.celulas, outro); j.encontrou) return j;
    if (nivel == 3)
        if (Jogada j = UsarIA(tabela, jogo.Partida, proprio, aleatorio); j.encontrou) return j;
    if (nivel >= 2)
        if (Jogada j = VerComum(jogo.celulas, proprio, aleatorio); j.encontrou) return j;
    return VerRND(jogo.celulas, aleatorio);
}

}  // namespace dadid
