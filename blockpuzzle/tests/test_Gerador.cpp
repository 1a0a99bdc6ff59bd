// The tiling search and the puzzle built from it, without a window: the tiling, the quotas, the locked pieces,
// the symbols, the counters, the candidate scan, the progress steps and the cancel.
#include <gtest/gtest.h>

#include <set>

#include "blockpuzzle/Gerador.h"
#include "blockpuzzle/Pecas.h"
#include "testing/Fakes.h"

using namespace tessalyne;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

// A generator whose every draw moves the fake clock, so that the search sees time pass.
class RelogioAndante : public plat::Random {
public:
    RelogioAndante(plat::testing::FakeClock& relogio, std::int64_t passoMs) : relogio_(relogio), passo_(passoMs) {}
    void Randomize(double seed) override { base_.Randomize(seed); }
    float Rnd() override {
        relogio_.Advance(passo_);
        return base_.Rnd();
    }

private:
    plat::testing::FakeClock& relogio_;
    std::int64_t passo_;
    plat::testing::FakeRandom base_;
};

struct Opcoes {
    int nivel;
    bool travar, rotacaoLivre, simbolos;
};

// The kind and origin of the piece whose anchor is (c, r) in a solution.
int OrigemDaAncora(int codigo, int c) { return codigo == 6 ? c - 1 : c; }

void VerificarPuzzle(const ModTessalyne& m, const Ladrilhamento& l, const Opcoes& o) {
    // Each cell covered exactly once, the anchor holding the code and the others 70.
    std::array<std::array<int, 10>, 9> cobertura{};
    std::array<int, 4> classes{};
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = m.Solucao[I(c)][I(r)];
            ASSERT_NE(codigo, 0) << c << "," << r;
            if (codigo == CodigoOutraCelula) continue;
            ASSERT_GE(codigo, 1);
            ASSERT_LE(codigo, 7);
            ++classes[I(ClasseDoTipo(codigo - 1))];
            for (const CelulaPeca& p : CelulasDaPeca(codigo - 1, OrigemDaAncora(codigo, c), r)) {
                ASSERT_TRUE(p.c >= 1 && p.c <= 7 && p.r >= 1 && p.r <= 8);
                ++cobertura[I(p.c)][I(p.r)];
                if (p.c != c || p.r != r) {
                    EXPECT_EQ(m.Solucao[I(p.c)][I(p.r)], CodigoOutraCelula);
                }
            }
        }
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) ASSERT_EQ(cobertura[I(c)][I(r)], 1) << c << "," << r;
    const std::array<int, 4> cotas = CotasDoNivel(o.nivel);
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_LE(classes[k], cotas[k] + 1);
        EXPECT_EQ(classes[k], l.Classes[k]);
    }

    // The locked pieces: distinct anchors, recorded on the board, left out of every counter.
    const int travadas = o.travar ? o.nivel * 3 : 0;
    std::set<std::pair<int, int>> ancoras;
    std::array<int, 9> travadasPorTipo{};
    for (int t = 1; t <= 9; ++t) {
        const int c = m.ColunasTravadas[I(t)], r = m.LinhasTravadas[I(t)];
        if (t > travadas) {
            EXPECT_EQ(c, 0);
            continue;
        }
        const int codigo = m.Solucao[I(c)][I(r)];
        ASSERT_TRUE(codigo >= 1 && codigo <= 7);
        EXPECT_TRUE(ancoras.insert({c, r}).second);
        ++travadasPorTipo[I(codigo - 1)];
        for (const CelulaPeca& p : CelulasDaPeca(codigo - 1, OrigemDaAncora(codigo, c), r)) {
            EXPECT_EQ(m.Montagem[I(p.c)][I(p.r)], codigo);
            EXPECT_EQ(m.GradePartes[I(p.c)][I(p.r)], p.parte);
        }
    }
    int ocupadas = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 9; ++r) ocupadas += m.Montagem[I(c)][I(r)] != 0;
    int celulasTravadas = 0;
    for (int k = 0; k < 7; ++k) celulasTravadas += travadasPorTipo[I(k)] * (k == 0 ? 1 : k <= 2 ? 2 : 3);
    EXPECT_EQ(ocupadas, celulasTravadas);

    // The counters: per kind the pieces less the locked ones, reversed dominoes moved to 7 and 8.
    int invertidosV = 0, invertidosH = 0;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = m.Solucao[I(c)][I(r)];
            if ((codigo == 2 || codigo == 3) && m.GradeSimbolos[I(c)][I(r)] == 2 && m.GradePartes[I(c)][I(r)] == 0)
                ++(codigo == 2 ? invertidosV : invertidosH);
        }
    EXPECT_EQ(m.PecasRestantes[7], invertidosV);
    EXPECT_EQ(m.PecasRestantes[8], invertidosH);
    EXPECT_EQ(m.PecasRestantes[1] + invertidosV, l.Pecas[1] - travadasPorTipo[1]);
    EXPECT_EQ(m.PecasRestantes[2] + invertidosH, l.Pecas[2] - travadasPorTipo[2]);
    for (size_t k : {0u, 3u, 4u, 5u, 6u}) EXPECT_EQ(m.PecasRestantes[k], l.Pecas[k] - travadasPorTipo[k]);
    EXPECT_EQ(m.ClassesRestantes[1], m.PecasRestantes[0]);
    EXPECT_EQ(m.ClassesRestantes[2], m.PecasRestantes[1] + m.PecasRestantes[2] + m.PecasRestantes[7] + m.PecasRestantes[8]);
    EXPECT_EQ(m.ClassesRestantes[3], m.PecasRestantes[3] + m.PecasRestantes[4] + m.PecasRestantes[5] + m.PecasRestantes[6]);
    EXPECT_EQ(m.ClassesIniciais, m.ClassesRestantes);
    EXPECT_EQ(m.PecasIniciais, m.PecasRestantes);

    // The symbols: each piece's pattern, or none at all.
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = m.Solucao[I(c)][I(r)];
            if (!o.simbolos) {
                EXPECT_EQ(m.GradeSimbolos[I(c)][I(r)], 0);
                continue;
            }
            if (codigo < 1 || codigo > 7) continue;
            const int tipo = codigo - 1, x = OrigemDaAncora(codigo, c);
            for (const CelulaPeca& s : CelulasDosSimbolos(m, tipo, x, r))
                EXPECT_EQ(m.GradeSimbolos[I(s.c)][I(s.r)], s.parte) << codigo << " at " << c << "," << r;
        }
    EXPECT_EQ(m.GradeSimbolos[8], (std::array<std::uint8_t, 10>{}));
    const std::set<int> ordem{m.OrdemSimbolos[1], m.OrdemSimbolos[2], m.OrdemSimbolos[3]};
    EXPECT_EQ(ordem.size(), 3u);
    for (int v : ordem) EXPECT_LE(v, 3);
}

TEST(Gerador, EveryLevelAndOptionMakesAWholeTilingWithItsInvariants) {
    plat::testing::FakeClock relogio;
    for (int nivel = 1; nivel <= 3; ++nivel)
        for (int opcoes = 0; opcoes < 8; ++opcoes) {
            const Opcoes o{nivel, (opcoes & 1) != 0, (opcoes & 2) == 0, (opcoes & 4) != 0};
            for (int semente = 0; semente < 25; ++semente) {
                plat::testing::FakeRandom aleatorio;
                aleatorio.Randomize(semente * 131.7 + opcoes + nivel * 1000);
                Ladrilhamento l;
                ASSERT_TRUE(BuscarLadrilhamento(nivel, aleatorio, relogio, nullptr, l));
                ModTessalyne m;
                m.Nivel = static_cast<std::uint8_t>(nivel);
                m.TravarPecas = o.travar;
                m.RotacaoLivre = o.rotacaoLivre;
                m.ExibirSimbolosJogo = o.simbolos;
                MontarPuzzle(m, l, aleatorio);
                SCOPED_TRACE(testing::Message() << "level " << nivel << " options " << opcoes << " seed " << semente);
                VerificarPuzzle(m, l, o);
                if (HasFatalFailure()) return;
            }
        }
}

TEST(Gerador, TheCandidateScanRunsDownTheColumnsAndStopsAtTwenty) {
    Grade vazia{};
    std::array<std::array<int, 2>, 20> lista{};
    ASSERT_EQ(Candidatos(vazia, 1, lista), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lista[I(i)][0], i / 8 + 1);
        EXPECT_EQ(lista[I(i)][1], i % 8 + 1);
    }
    // Code 6 never tests its origin cell: an occupied (1, 1) still takes it.
    Grade g{};
    g[1][1] = 1;
    ASSERT_GE(Candidatos(g, 6, lista), 1);
    EXPECT_EQ(lista[0], (std::array<int, 2>{1, 1}));
    ASSERT_GE(Candidatos(g, 5, lista), 1);
    EXPECT_EQ(lista[0], (std::array<int, 2>{1, 2}));
    GravarNaSolucao(g, 6, 1, 1);
    EXPECT_EQ(g[2][1], 6);
    EXPECT_EQ(g[2][2], CodigoOutraCelula);
    EXPECT_EQ(g[1][2], CodigoOutraCelula);
    EXPECT_EQ(g[1][1], 1);
    // A full column 7 leaves no origin for a horizontal domino there; a board with one free cell, one place.
    Grade cheia{};
    for (auto& coluna : cheia) coluna.fill(CodigoOutraCelula);
    for (int c = 1; c <= 7; ++c) cheia[I(c)][9] = 0;
    for (int r = 1; r <= 8; ++r) cheia[8][I(r)] = 0;
    cheia[7][8] = 0;
    EXPECT_EQ(Candidatos(cheia, 1, lista), 1);
    EXPECT_EQ(Candidatos(cheia, 2, lista), 0);
    EXPECT_EQ(Candidatos(cheia, 3, lista), 0);
}

TEST(Gerador, ProgressComesAtMostEveryThreeTenthsBelowOneHundredAndCanCancel) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
        plat::testing::FakeClock relogio;
        RelogioAndante aleatorio(relogio, 7);
        aleatorio.Randomize(nivel);
        std::vector<std::int64_t> momentos;
        Ladrilhamento l;
        ASSERT_TRUE(BuscarLadrilhamento(nivel, aleatorio, relogio,
                                        [&](int valor) {
                                            EXPECT_GE(valor, 0);
                                            EXPECT_LE(valor, 99);
                                            momentos.push_back(relogio.MonotonicMs());
                                            return false;
                                        },
                                        l));
        ASSERT_FALSE(momentos.empty());
        for (size_t i = 1; i < momentos.size(); ++i) EXPECT_GE(momentos[i] - momentos[i - 1], 300);
    }
    // The first progress step that asks to stop ends the search with no tiling.
    plat::testing::FakeClock relogio;
    RelogioAndante aleatorio(relogio, 50);
    int chamadas = 0;
    Ladrilhamento l;
    EXPECT_FALSE(BuscarLadrilhamento(3, aleatorio, relogio, [&](int) { return ++chamadas == 1; }, l));
    EXPECT_EQ(chamadas, 1);
    // A clock that stands still never reports progress.
    plat::testing::FakeClock parado;
    plat::testing::FakeRandom fixo;
    EXPECT_TRUE(BuscarLadrilhamento(2, fixo, parado, [&](int) { return true; }, l));
}

}  // namespace
