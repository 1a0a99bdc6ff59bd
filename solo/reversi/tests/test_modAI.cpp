// The computer player: square bonuses, the corner's pull and the coin between equal best squares.
#include <gtest/gtest.h>

#include <string>

#include "solo/reversi/modAI.h"
#include "solo/reversi/modChecks.h"
#include "testing/Fakes.h"

using namespace reversi;

namespace {

ReversiModulo Posicao(const std::string& linhas, std::int16_t jogador) {
    ReversiModulo m;
    std::size_t s = 0;
    for (const char c : linhas) {
        if (c == ' ') continue;
        m.Casas[s++] = c == 'W' ? Branco : c == 'B' ? Preto : Vazia;
    }
    EXPECT_EQ(s, 64u);
    m.JogadorAtual = jogador;
    return m;
}

std::string Linhas(std::initializer_list<const char*> primeiras) {
    std::string r;
    for (const char* l : primeiras) r.append(l).append(" ");
    for (std::size_t i = primeiras.size(); i < 8; ++i) r.append("........ ");
    return r;
}

TEST(ComputadorBonus, CornersSafeEdgesAndSquaresBetweenOpponents) {
    struct Caso {
        const char* nome;
        std::string tabuleiro;
        std::int16_t casa;
        std::int16_t bonus;
    };
    // Black to move throughout; the bonus does not ask whether the square is legal.
    const Caso casos[] = {
        {"corner", Linhas({".W......", "W......."}), 0, 50},
        {"empty edge line both ways", Linhas({}), 16, 10},
        {"opponent right below", Linhas({"........", "........", "........", "W......."}), 16, 0},
        {"flipped run closed by own then empty", Linhas({"........", "........", "........", "W.......", "B......."}), 16, 10},
        {"opponent above", Linhas({"........", "W......."}), 16, 0},
        {"own run ends at an opponent", Linhas({"........", "........", "........", "B.......", "W......."}), 16, 0},
        {"row edge, both sides free", Linhas({}), 3, 10},
        {"row edge, opponent past own run", Linhas({"....BBW."}), 3, 0},
        {"inner square between two in a row", Linhas({"........", "........", "...W.W.."}), 20, 7},
        {"inner square between two in a column", Linhas({"........", "....W...", "........", "....W..."}), 20, 7},
        {"inner square, one side only", Linhas({"........", "........", "...W...."}), 20, 0},
        {"edge between two on its edge", Linhas({".W.W...."}), 2, 7},
        {"safe edge plus between", Linhas({"B.......", "W.......", "........", "W.......", "B......."}), 16, 17},
        {"edge across its edge does not count", Linhas({".......W", ".W......"}), 8, 10},
    };
    for (const Caso& c : casos) {
        const ReversiModulo m = Posicao(c.tabuleiro, Preto);
        EXPECT_EQ(BonusPosicao(m, c.casa), c.bonus) << c.nome;
    }
    EXPECT_TRUE(EhCanto(0) && EhCanto(7) && EhCanto(56) && EhCanto(63));
    EXPECT_FALSE(EhCanto(1) || EhCanto(8) || EhCanto(62));
}

TEST(ComputadorEscolha, EqualBestScoresFollowTheCoin) {
    struct Caso {
        float fracao;
        std::int16_t casa;
    };
    // From the start every legal square flips one and earns no bonus.
    for (const Caso c : {Caso{0.51f, 19}, Caso{0.99f, 19}, Caso{0.50f, 44}, Caso{0.0f, 44}}) {
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script({c.fracao});
        ReversiModulo m;
        PosicaoInicial(m);
        EXPECT_EQ(EscolherJogada(m, aleatorio).casa, c.casa) << c.fracao;
        EXPECT_EQ(m.ListaJogadas, (std::vector<std::int16_t>{19, 26, 37, 44}));
    }
}

TEST(ComputadorEscolha, ALegalCornerBeatsASquareScoringLess) {
    // Black: the corner 0 flips one (9, closed at 18); the safe edge square 5 flips the five White discs down to 53.
    ReversiModulo m = Posicao(Linhas({".....W..", ".W...W..", "..B..W..", ".....W..", ".....W..", ".....W..",
                                      ".....B..", "........"}),
                              Preto);
    m.Casas[5] = Vazia;
    for (const float fracao : {0.2f, 0.8f}) {
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script({fracao});
        ReversiModulo copia = m;
        EXPECT_EQ(EscolherJogada(copia, aleatorio).casa, 0) << fracao;
        EXPECT_EQ(copia.Potenciais[0], 1 + 50);
        EXPECT_EQ(copia.Potenciais[5], 5 + 10);
    }
}

TEST(ComputadorEscolha, NoLegalSquareChoosesNothing) {
    plat::testing::FakeRandom aleatorio;
    aleatorio.Script({0.9f});
    ReversiModulo passa = Posicao(Linhas({"WW.....B"}), Branco);
    EXPECT_EQ(EscolherJogada(passa, aleatorio).casa, -1);
    EXPECT_FALSE(passa.TemJogada);

    ReversiModulo cheio;
    cheio.Casas.fill(Preto);
    EXPECT_EQ(EscolherJogada(cheio, aleatorio).casa, -1);
}

TEST(ComputadorEscolha, AWholeGameAgainstItselfEndsWithAFullOrBlockedBoard) {
    plat::testing::FakeRandom aleatorio;
    ReversiModulo m;
    PosicaoInicial(m);
    int lances = 0;
    for (;; ++lances) {
        ASSERT_LT(lances, 200);
        const Escolha e = EscolherJogada(m, aleatorio);
        if (e.casa == -1) {
            // The side to move is stuck; if the other is too, the game is over.
            m.JogadorAtual = static_cast<std::int16_t>(-m.JogadorAtual);
            if (EscolherJogada(m, aleatorio).casa == -1) break;
            continue;
        }
        const std::int16_t antes = ContarPedras(m, m.JogadorAtual);
        ExecutarJogada(m, e.casa);
        EXPECT_GT(ContarPedras(m, m.JogadorAtual), antes + 1);
        m.JogadorAtual = static_cast<std::int16_t>(-m.JogadorAtual);
    }
    EXPECT_GE(lances, 9);
    EXPECT_EQ(ContarPedras(m, Branco) + ContarPedras(m, Preto) + ContarVazias(m), 64);
}

}  // namespace
