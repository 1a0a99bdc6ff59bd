// The board's line test and moves.
#include "solo/tictactoe/Tabuleiro.h"

namespace dadid {

namespace {

constexpr std::array<std::array<int, 3>, NumLinhas> Linhas = {{
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},
    {0, 4, 8}, {6, 4, 2},
}};

}  // namespace

const std::array<int, 3>& CelulasDaLinha(Linha linha) { return Linhas[static_cast<size_t>(linha)]; }

std::optional<Linha> VerLinha(const Celulas& celulas) {
    std::optional<Linha> ultima;
    for (int i = 0; i < NumLinhas; ++i) {
        const auto& l = Linhas[static_cast<size_t>(i)];
        const int s = celulas[static_cast<size_t>(l[0])];
        if (s != Vazio && celulas[static_cast<size_t>(l[1])] == s && celulas[static_cast<size_t>(l[2])] == s)
            ultima = static_cast<Linha>(i);
    }
    return ultima;
}

bool TabuleiroCheio(const Celulas& celulas) {
    for (const std::uint8_t c : celulas)
        if (c == Vazio) return false;
    return true;
}

Traco TracoDaLinha(Linha linha) {
    const int i = static_cast<int>(linha);
    if (i <= 2) return {96 * i + 48, 24, 96 * i + 48, 264};
    if (i <= 5) return {24, 96 * (i - 3) + 48, 264, 96 * (i - 3) + 48};
    if (linha == Linha::DiagonalBaixo) return {24, 24, 264, 264};
    return {24, 264, 264, 24};
}

void Jogo::Limpar() {
    celulas.fill(Vazio);
    Simbolo = SimboloX;
    Partida.clear();
    JogoAtivo = true;
}

void Jogo::Jogar(int x, int y) {
    celulas[static_cast<size_t>(x + 3 * y)] = static_cast<std::uint8_t>(Simbolo);
    Simbolo = Oposto(Simbolo);
    Partida.push_back(DigitoCelula(x, y));
}

}  // namespace dadid
