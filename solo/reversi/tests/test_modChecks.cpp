// The rule engine: scans, the legal-move table with pass and end, moves and the edge walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "solo/reversi/modChecks.h"
#include "solo/reversi/modDisplay.h"

using namespace reversi;

namespace {

// A board from 8 rows of "W", "B" and ".", row 0 first.
ReversiModulo Posicao(const std::string& linhas, std::int16_t jogador = Branco) {
    ReversiModulo m;
    std::size_t s = 0;
    for (const char c : linhas) {
        if (c == ' ' || c == '\n') continue;
        m.Casas[s++] = c == 'W' ? Branco : c == 'B' ? Preto : Vazia;
    }
    EXPECT_EQ(s, 64u);
    m.JogadorAtual = jogador;
    return m;
}

// Up to eight rows; the rows not given are empty.
std::string Linhas(std::initializer_list<const char*> linhas) {
    std::string r;
    for (const char* l : linhas) r.append(l).append(" ");
    for (std::size_t i = linhas.size(); i < 8; ++i) r.append("........ ");
    return r;
}

ReversiModulo Inicial() {
    ReversiModulo m;
    PosicaoInicial(m);
    return m;
}

TEST(Regras, StartPositionHasFourLegalSquaresOfOneDiscEach) {
    for (const std::int16_t jogador : {Branco, Preto}) {
        ReversiModulo m = Inicial();
        m.JogadorAtual = jogador;
        EXPECT_FALSE(CalcularPotenciais(m));
        EXPECT_TRUE(m.TemJogada);
        const std::array<int, 4> legais = jogador == Branco ? std::array<int, 4>{19, 26, 37, 44}
                                                              : std::array<int, 4>{20, 29, 34, 43};
        for (int s = 0; s < 64; ++s) {
            const bool legal = std::find(legais.begin(), legais.end(), s) != legais.end();
            EXPECT_EQ(m.Potenciais[static_cast<std::size_t>(s)], legal ? 1 : 0) << "square " << s;
        }
    }
}

TEST(Regras, ScansStopAtTheEdgeAtEmptySquaresAndAtOwnNeighbours) {
    struct Caso {
        const char* nome;
        std::string tabuleiro;
        std::int16_t casa;
        std::int16_t (*scan)(const ReversiModulo&, std::int16_t);
        std::int16_t esperado;
    };
    const Caso casos[] = {
        // White on 5, Black on 6 and 7: the run reaches the edge unclosed; square 8 (White) is never reached.
        {"edge unclosed", Linhas({".....WBB", "W......."}), 5, ContarDireita, 0},
        {"closed right", Linhas({"....WBBW"}), 4, ContarDireita, 2},
        {"own neighbour", Linhas({"....WW.."}), 4, ContarDireita, 0},
        {"gap", Linhas({"...W.B.W"}), 3, ContarDireita, 0},
        {"left edge start", Linhas({"B......."}), 0, ContarEsquerda, 0},
        // Column 0 to column 7 of the row above never wraps.
        {"no wrap left", Linhas({".......W", "B......."}), 9, ContarEsquerda, 0},
        {"up", Linhas({"...W....", "...B....", "...B....", "...W...."}), 27, ContarCima, 2},
        {"down-right", Linhas({"W.......", ".B......", "..B.....", "...W...."}), 0, ContarBaixoDireita, 2},
        {"up-left", Linhas({"W.......", ".B......", "..B.....", "...W...."}), 27, ContarCimaEsquerda, 2},
        {"up-left gap", Linhas({"........", ".B......", "..B.....", "...W...."}), 27, ContarCimaEsquerda, 0},
        {"down-left edge", Linhas({"...W....", "..B.....", ".B......", "B......."}), 3, ContarBaixoEsquerda, 0},
        {"up-right", Linhas({"........", "........", "........", "........", "...W....", "..B.....", ".B......", "W......."}), 56, ContarCimaDireita, 2},
        {"down", Linhas({"W.......", "B.......", "B.......", "B.......", "B.......", "B.......", "B.......", "W......."}), 0, ContarBaixo, 6},
    };
    for (const Caso& c : casos) {
        ReversiModulo m = Posicao(c.tabuleiro);
        EXPECT_EQ(c.scan(m, c.casa), c.esperado) << c.nome;
    }
}

TEST(Regras, IllegalOrOccupiedSquareLeavesTheBoardAlone) {
    ReversiModulo m = Inicial();
    ASSERT_FALSE(CalcularPotenciais(m));
    const Tabuleiro antes = m.Casas;
    for (const std::int16_t s : {0, 18, 27, 28, 63}) {
        ExecutarJogada(m, s);
        EXPECT_EQ(m.Casas, antes) << s;
    }
}

TEST(Regras, MoveFlipsEveryClosedDirectionAndNothingPastAGap) {
    // White plays 27: up two Black closed by White, right one Black closed, down-left one Black then a gap.
    ReversiModulo m = Posicao(
        "...W.... "
        "...B.... "
        "...B.... "
        "...WBW.. "
        "..B..... "
        "........ "
        "........ "
        "........");
    m.Casas[27] = Vazia;
    ASSERT_FALSE(CalcularPotenciais(m));
    EXPECT_EQ(m.Potenciais[27], 3);
    ExecutarJogada(m, 27);
    const ReversiModulo depois = Posicao(
        "...W.... "
        "...W.... "
        "...W.... "
        "...WWW.. "
        "..B..... "
        "........ "
        "........ "
        "........");
    EXPECT_EQ(m.Casas, depois.Casas);
    EXPECT_EQ(m.JogadorAtual, Branco);
    EXPECT_EQ(ContarPedras(m, Branco), 6);
    EXPECT_EQ(ContarPedras(m, Preto), 1);
    EXPECT_EQ(ContarVazias(m), 57);
}

TEST(Regras, PassAndEndOfGame) {
    // White has discs and empty squares remain but no move: a pass.
    ReversiModulo passa = Posicao(Linhas({"WB......"}));
    passa.Casas[1] = Branco;
    passa.Casas[7] = Preto;
    EXPECT_FALSE(CalcularPotenciais(passa));
    EXPECT_FALSE(passa.TemJogada);

    // The side to move owns no disc: over, and TemJogada stays True.
    ReversiModulo semPedras = Posicao(Linhas({"BB......"}));
    EXPECT_TRUE(CalcularPotenciais(semPedras));
    EXPECT_TRUE(semPedras.TemJogada);

    // A full board: over.
    ReversiModulo cheio;
    cheio.Casas.fill(Branco);
    cheio.Casas[10] = Preto;
    cheio.JogadorAtual = Preto;
    EXPECT_TRUE(CalcularPotenciais(cheio));
    EXPECT_TRUE(cheio.TemJogada);
    EXPECT_EQ(cheio.Potenciais, Tabuleiro{});
}

TEST(Regras, AdversarioAlemEndsAtEmptySquaresCornersAndOpponents) {
    struct Caso {
        std::string linhas;
        std::int16_t inicio, passo;
        bool esperado;
    };
    const Caso casos[] = {
        {Linhas({"..WW...."}), 2, -1, false},                 // own run ends at an empty square
        {Linhas({"WWWW...."}), 3, -1, false},                 // own run ends at an own corner
        {Linhas({"BWWW...."}), 3, -1, true},                  // opponent on the corner
        {Linhas({"...B...."}), 3, -1, true},                  // opponent on the start square
        {Linhas({".....WWB"}), 5, 1, true},
        {Linhas({"B.......", "W.......", "W......."}), 16, -8, true},
    };
    for (const Caso& c : casos) {
        const ReversiModulo m = Posicao(c.linhas);
        EXPECT_EQ(AdversarioAlem(m, c.inicio, c.passo, Preto, Branco), c.esperado) << c.linhas;
    }
}

TEST(Regras, PicturesOfSquaresAndMarkers) {
    EXPECT_EQ(IndicePeca(0), FiguraCasa);
    EXPECT_EQ(IndicePeca(1), FiguraBranca);
    EXPECT_EQ(IndicePeca(-1), FiguraPreta);
    EXPECT_EQ(IndicePeca(5), 0);
    EXPECT_TRUE(BordaDireita(63));
    EXPECT_FALSE(BordaDireita(56));

    ReversiModulo m = Inicial();
    ASSERT_FALSE(CalcularPotenciais(m));
    FigurasCasas figuras{};
    figuras[0] = FiguraSugestao;
    DesenharPedras(m, figuras);
    EXPECT_EQ(figuras[0], 0);
    EXPECT_EQ(figuras[27], FiguraPreta);
    EXPECT_EQ(figuras[28], FiguraBranca);
    m.ExibirPotenciais = false;
    FigurasCasas semMarcas = figuras;
    MostrarPotenciais(m, semMarcas);
    EXPECT_EQ(semMarcas, figuras);
    m.ExibirPotenciais = true;
    MostrarPotenciais(m, figuras);
    for (const std::size_t s : {19u, 26u, 37u, 44u}) EXPECT_EQ(figuras[s], FiguraPotencial);
    EXPECT_EQ(figuras[20], 0);
}

}  // namespace
