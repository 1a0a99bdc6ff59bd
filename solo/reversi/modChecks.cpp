// The rules of reversi over the module data.
#include "solo/reversi/modChecks.h"

#include <array>

namespace reversi {

namespace {

constexpr int Coluna(int s) { return s % 8; }
constexpr int Linha(int s) { return s / 8; }

// Which edges end a direction: the same set is the start exclusion and the edge where a run stops unclosed.
struct Direcao {
    std::int16_t passo;
    bool coluna0, coluna7, linha0, linha7;
    constexpr bool NaBorda(int s) const {
        return (coluna0 && Coluna(s) == 0) || (coluna7 && Coluna(s) == 7) || (linha0 && Linha(s) == 0) ||
               (linha7 && Linha(s) == 7);
    }
};

// In the order the rules walk them: -9, -8, -7, -1, +1, +7, +8, +9.
constexpr std::array<Direcao, 8> Direcoes = {{
    {-9, true, false, true, false},
    {-8, false, false, true, false},
    {-7, false, true, true, false},
    {-1, true, false, false, false},
    {+1, false, true, false, false},
    {+7, true, false, false, true},
    {+8, false, false, false, true},
    {+9, false, true, false, true},
}};

std::int16_t Contar(const ReversiModulo& m, std::int16_t s, const Direcao& d) {
    if (d.NaBorda(s)) return 0;
    int i = s + d.passo;
    std::int16_t n = 0;
    for (;;) {
        const std::int16_t v = m.Casas[static_cast<std::size_t>(i)];
        if (v == Vazia) return 0;
        if (v == m.JogadorAtual) return n;
        if (d.NaBorda(i)) return 0;
        i += d.passo;
        ++n;
    }
}

constexpr bool EhCantoTabuleiro(int s) { return s == 0 || s == 7 || s == 56 || s == 63; }

}  // namespace

std::int16_t ContarCimaEsquerda(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[0]); }
std::int16_t ContarCima(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[1]); }
std::int16_t ContarCimaDireita(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[2]); }
std::int16_t ContarEsquerda(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[3]); }
std::int16_t ContarDireita(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[4]); }
std::int16_t ContarBaixoEsquerda(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[5]); }
std::int16_t ContarBaixo(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[6]); }
std::int16_t ContarBaixoDireita(const ReversiModulo& m, std::int16_t s) { return Contar(m, s, Direcoes[7]); }

bool CalcularPotenciais(ReversiModulo& m) {
    m.TemJogada = true;
    LimparPotenciais(m);
    int k = 0;
    for (std::int16_t s = 0; s < NumCasas; ++s) {
        if (m.Casas[static_cast<std::size_t>(s)] != Vazia) continue;
        for (const Direcao& d : Direcoes) {
            const std::int16_t n = Contar(m, s, d);
            if (n > 0) {
                m.Potenciais[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(m.Potenciais[static_cast<std::size_t>(s)] + n);
                ++k;
            }
        }
    }
    if (k != 0) return false;
    if (ContarPedras(m, m.JogadorAtual) == 0 || ContarVazias(m) == 0) return true;
    m.TemJogada = false;
    return false;
}

void ExecutarJogada(ReversiModulo& m, std::int16_t s) {
    if (m.Potenciais[static_cast<std::size_t>(s)] < 1) return;
    for (const Direcao& d : Direcoes) {
        // Each direction is counted on the board as the earlier directions left it.
        const std::int16_t n = Contar(m, s, d);
        for (int j = 0, i = s; j <= n; ++j, i += d.passo) m.Casas[static_cast<std::size_t>(i)] = m.JogadorAtual;
    }
}

std::int16_t ContarPedras(const ReversiModulo& m, std::int16_t cor) {
    std::int16_t n = 0;
    for (const std::int16_t v : m.Casas) n = static_cast<std::int16_t>(n + (v == cor));
    return n;
}

std::int16_t ContarVazias(const ReversiModulo& m) { return ContarPedras(m, Vazia); }

void LimparPotenciais(ReversiModulo& m) { m.Potenciais.fill(0); }

std::int16_t IndicePeca(std::int16_t valor) {
    switch (valor) {
    case Vazia: return FiguraCasa;
    case Branco: return FiguraBranca;
    case Preto: return FiguraPreta;
    default: return 0;
    }
}

bool BordaDireita(std::int16_t s) { return Coluna(s) == 7; }

bool AdversarioAlem(const ReversiModulo& m, std::int16_t inicio, std::int16_t passo, std::int16_t adversario,
                    std::int16_t proprio) {
    int c = inicio;
    while (c >= 0 && c < NumCasas && m.Casas[static_cast<std::size_t>(c)] != adversario) {
        if (m.Casas[static_cast<std::size_t>(c)] != proprio) return false;
        if (EhCantoTabuleiro(c)) return false;
        c += passo;
    }
    // A walk can only leave the board when a caller passes a step off its edge line.
    return c >= 0 && c < NumCasas;
}

}  // namespace reversi
