// Storing won games under their symmetric forms, the tables' limits, and choosing a move from them.
#include <gtest/gtest.h>

#include <vector>

#include "solo/tictactoe/TabelaIA.h"
#include "testing/Fakes.h"

using namespace dadid;

namespace {

std::vector<std::pair<std::int32_t, int>> Entradas(const TabelaIA& tabela, int t) {
    std::vector<std::pair<std::int32_t, int>> v;
    for (int i = 1; i <= tabela.Quantidade(t); ++i) v.emplace_back(tabela.Registro(t, i).codigo, tabela.Registro(t, i).contagem);
    return v;
}

void Acrescentar(TabelaIA& tabela, int t, std::int32_t codigo, std::int16_t contagem) {
    RegistroIA& cabecalho = tabela.Registro(t, 0);
    ++cabecalho.contagem;
    tabela.Registro(t, cabecalho.contagem) = {codigo, contagem};
}

TEST(JogoSalvar, AWinIsStoredUnderItsEightFormsAndRaisedWhenPlayedAgain) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    const std::vector<std::pair<std::int32_t, int>> formas = {{14253, 1}, {12457, 1}, {74859, 1}, {78451, 1},
                                                              {36251, 1}, {32659, 1}, {96857, 1}, {98653, 1}};
    EXPECT_EQ(Entradas(tabela, 1), formas);
    EXPECT_EQ(tabela.Quantidade(2), 0);
    JogoSalvar(tabela, "14253");
    auto dobradas = formas;
    for (auto& f : dobradas) f.second = 2;
    EXPECT_EQ(Entradas(tabela, 1), dobradas);
    EXPECT_EQ(tabela.Registro(1, 0).codigo, CabecalhoIA);
    // A game of even length was won by O and goes to table 2.
    JogoSalvar(tabela, "123546");
    EXPECT_EQ(tabela.Quantidade(2), 8);
    EXPECT_EQ(tabela.Registro(2, 1).codigo, 123546);
}

TEST(JogoSalvar, AFormRepeatingAnEarlierOneRaisesItAgain) {
    // Cells 5 and 5 again under every symmetry: one entry, raised by each later form.
    TabelaIA tabela;
    JogoSalvar(tabela, "5");
    EXPECT_EQ(Entradas(tabela, 1), (std::vector<std::pair<std::int32_t, int>>{{5, 8}}));
    // Cells 1, 5 and 9 are fixed by the reflection in the diagonal 1-5-9: forms 1 and 2 meet.
    JogoSalvar(tabela, "159");
    EXPECT_EQ(tabela.Registro(1, 2).codigo, 159);
    EXPECT_EQ(tabela.Registro(1, 2).contagem, 2);
}

TEST(JogoSalvar, CountsStopAt10000AndAFullTableChangesNoMore) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    tabela.Registro(1, 1).contagem = 9999;
    JogoSalvar(tabela, "14253");
    JogoSalvar(tabela, "14253");
    EXPECT_EQ(tabela.Registro(1, 1).contagem, 10000);
    EXPECT_EQ(tabela.Registro(1, 2).contagem, 3);

    // A table of 4999 entries takes one more form and drops the rest.
    TabelaIA quase;
    for (int i = 1; i <= MaxEntradas - 1; ++i) Acrescentar(quase, 1, 100000 + i, 1);
    JogoSalvar(quase, "14253");
    EXPECT_EQ(quase.Quantidade(1), MaxEntradas);
    EXPECT_EQ(quase.Registro(1, MaxEntradas).codigo, 14253);
    // Full: even a form already there is not raised.
    const TabelaIA cheia = quase;
    JogoSalvar(quase, "14253");
    EXPECT_TRUE(quase == cheia);
}

TEST(UsarIA, NothingBeforeTheFirstMoveNorAfterOneWithEmptyTables) {
    const TabelaIA vazia;
    plat::testing::FakeRandom aleatorio;
    aleatorio.Script({0.5f});
    EXPECT_FALSE(UsarIA(vazia, "", SimboloX, aleatorio).encontrou);
    EXPECT_FALSE(UsarIA(vazia, "5", SimboloO, aleatorio).encontrou);
    // Neither call drew: the scripted fraction is still the next one.
    EXPECT_EQ(aleatorio.Rnd(), 0.5f);
}

TEST(UsarIA, EmptyTablesGiveARandomEmptyCellOnceTwoMovesAreMade) {
    const TabelaIA vazia;
    // List B is every empty cell: 2 3 4 6 7 8 9 after "51"; 0.1 x 36 = 3.6 -> 4 -> the fifth, cell 7.
    plat::testing::FakeRandom aleatorio;
    aleatorio.Script({0.1f, 0.0f});
    const Jogada j = UsarIA(vazia, "51", SimboloX, aleatorio);
    EXPECT_TRUE(j.encontrou);
    EXPECT_EQ(j.x + 3 * j.y, 6);
    EXPECT_EQ(j.texto, "IA Não");
    const Jogada primeira = UsarIA(vazia, "51", SimboloX, aleatorio);
    EXPECT_EQ(primeira.x + 3 * primeira.y, 1);
}

// After "5", the computer plays O: two O wins and one X win went on with cell 1.
TabelaIA Preparada() {
    TabelaIA tabela;
    Acrescentar(tabela, 2, 519283, 2);
    Acrescentar(tabela, 2, 517384, 2);
    Acrescentar(tabela, 1, 51234, 1);
    // Other openings and the game so far itself are not counted.
    Acrescentar(tabela, 1, 62345, 4);
    Acrescentar(tabela, 2, 5, 1);
    return tabela;
}

TEST(UsarIA, ListAHoldsCellsWhereTheComputerWonAtLeastAsHeavily) {
    // Balance: cell 1 +1, the other eight -1 = -7; list B holds 2 3 4 6 7 8 9, so -7 + 7 keeps list A, "1".
    plat::testing::FakeRandom aleatorio;
    aleatorio.Script({0.7f});
    const Jogada j = UsarIA(Preparada(), "5", SimboloO, aleatorio);
    EXPECT_TRUE(j.encontrou);
    EXPECT_EQ(j.x + 3 * j.y, 0);
    EXPECT_EQ(j.texto, "IA Sim");

    // A heavier average for the other side keeps cell 1 out of list A, which is then empty.
    TabelaIA pesada = Preparada();
    pesada.Registro(1, 1).contagem = 3;
    EXPECT_FALSE(UsarIA(pesada, "5", SimboloO, aleatorio).encontrou);
}

TEST(UsarIA, TheOtherSidesWinsTipTheBalanceToListB) {
    TabelaIA tabela = Preparada();
    Acrescentar(tabela, 1, 52134, 1);
    // Cell 2 leaves list B: balance -7 + 6 = -1 still takes list A.
    plat::testing::FakeRandom aleatorio;
    aleatorio.Script({0.0f});
    EXPECT_EQ(UsarIA(tabela, "5", SimboloO, aleatorio).texto, "IA Sim");
    // One more: -7 + 5 = -2 takes list B, 4 6 7 8 9; the first is cell 3.
    Acrescentar(tabela, 1, 53124, 1);
    aleatorio.Script({0.0f});
    const Jogada j = UsarIA(tabela, "5", SimboloO, aleatorio);
    EXPECT_EQ(j.x + 3 * j.y, 3);
    EXPECT_EQ(j.texto, "IA Não");
}

}  // namespace
