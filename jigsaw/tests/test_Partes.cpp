// Dealing pieces and cutting their outlines: edges, tray, and pieces that tile the grid exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "jigsaw/Partes.h"
#include "testing/Fakes.h"

using namespace dazove;

namespace {

DazoveModulo Modulo(int colunas, int linhas, bool pequenas) {
    DazoveModulo m;
    m.Pequenas = pequenas;
    m.Geo = GeometriaDasPartes(pequenas);
    m.Colunas = static_cast<std::int16_t>(colunas);
    m.Linhas = static_cast<std::int16_t>(linhas);
    return m;
}

// The pieces' regions moved to their places on the board must cover the grid's cells once each, and nothing else.
void EsperarMosaico(const DazoveModulo& m) {
    const Geometria& g = m.Geo;
    plat::Region uniao;
    long long soma = 0;
    for (int i = 0; i < m.NumeroDePartes(); ++i) {
        const Parte& p = m.Partes[static_cast<size_t>(i)];
        const plat::Region r = RegiaoParte(p, m.Pequenas, g).Offsetted(p.Coluna * g.Celula, p.Linha * g.Celula);
        ASSERT_TRUE((uniao & r).IsEmpty()) << "piece " << i << " overlaps another";
        soma += r.Area();
        uniao = uniao | r;
    }
    const plat::Region grade = plat::Region::FromRect(g.Meio(), g.Meio(), g.Meio() + m.Colunas * g.Celula,
                                                      g.Meio() + m.Linhas * g.Celula);
    EXPECT_EQ(soma, grade.Area());
    EXPECT_EQ(uniao, grade);
}

}  // namespace

TEST(DazovePartes, ATwoByTwoPuzzleHasFourRandomEdgesAndStraightSides) {
    plat::testing::FakeServices fakes;
    DazoveModulo m = Modulo(2, 2, false);
    m.ArquivoAtual = "/jogo.qce";
    m.TempoDecorrido = 99;
    m.BytesImagem = "abc";
    m.Partes[50].LadoSuperior = 7;
    fakes.random.Script({0.1f, 0.2f, 0.3f, 0.4f});
    CriarPartes(m, fakes.random, 4321.5f);
    ASSERT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_EQ(fakes.random.Seeds()[0], 4321.5);
    // Draw order: piece 0 bottom, piece 0 right, piece 1 bottom, piece 2 right.
    const auto& p = m.Partes;
    EXPECT_EQ((std::vector<int>{p[0].LadoSuperior, p[0].LadoInferior, p[0].LadoDireito, p[0].LadoEsquerdo}),
              (std::vector<int>{0, 1, 1, 0}));  // round(10000) mod 40 + 1, round(20000) mod 40 + 1
    EXPECT_EQ(p[1].LadoInferior, 1);
    EXPECT_EQ(p[2].LadoDireito, 1);
    EXPECT_EQ(p[1].LadoEsquerdo, p[0].LadoDireito);
    EXPECT_EQ(p[2].LadoSuperior, p[0].LadoInferior);
    EXPECT_EQ(p[3].LadoSuperior, p[1].LadoInferior);
    EXPECT_EQ(p[3].LadoEsquerdo, p[2].LadoDireito);
    for (int i = 0; i < 4; ++i) {
        const Parte& q = p[static_cast<size_t>(i)];
        EXPECT_EQ(q.Coluna, i % 2);
        EXPECT_EQ(q.Linha, i / 2);
        EXPECT_EQ(q.Encaixada, 0);
        EXPECT_EQ(i < 2 ? q.LadoSuperior : q.LadoInferior, 0);
        EXPECT_EQ(i % 2 == 0 ? q.LadoEsquerdo : q.LadoDireito, 0);
    }
    EXPECT_EQ(p[50], Parte{});
    EXPECT_TRUE(m.ArquivoAtual.isEmpty());
    EXPECT_EQ(m.TempoDecorrido, 0);
    EXPECT_EQ(m.BytesImagem, QByteArray(2, '\0'));
}

TEST(DazovePartes, ShapesRunFromOneToFortyAtBothEndsOfTheFraction) {
    plat::testing::FakeServices fakes;
    fakes.random.Script({0.0f, 0.99999f, 0.000004f, 0.0004f, 0.00041f});
    EXPECT_EQ(SortearFormato(fakes.random), 1);   // 0
    EXPECT_EQ(SortearFormato(fakes.random), 40);  // round(99999) = 99999, mod 40 = 39
    EXPECT_EQ(SortearFormato(fakes.random), 1);   // round(0.4) = 0
    EXPECT_EQ(SortearFormato(fakes.random), 1);   // 40 mod 40 = 0
    EXPECT_EQ(SortearFormato(fakes.random), 2);   // 41
}

TEST(DazovePartes, TheDealIsAPermutationAndNeighboursShareTheirEdges) {
    plat::testing::FakeServices fakes;
    for (const auto& [colunas, linhas] : {std::pair{2, 2}, {6, 4}, {9, 9}, {9, 5}}) {
        SCOPED_TRACE(testing::Message() << colunas << " x " << linhas);
        DazoveModulo m = Modulo(colunas, linhas, colunas > 6);
        CriarPartes(m, fakes.random, 100.0f);
        const int n = colunas * linhas;
        EXPECT_EQ(m.PartesNaRolagem, n);
        std::vector<int> bandeja(m.ListaRolagem.begin(), m.ListaRolagem.begin() + n);
        std::sort(bandeja.begin(), bandeja.end());
        for (int k = 0; k < n; ++k) EXPECT_EQ(bandeja[static_cast<size_t>(k)], k);
        EXPECT_EQ(m.ListaInicial, m.ListaRolagem);
        for (int k = n; k < TamanhoLista; ++k) EXPECT_EQ(m.ListaRolagem[static_cast<size_t>(k)], -1);
        for (int i = 0; i < n; ++i) {
            const Parte& p = m.Partes[static_cast<size_t>(i)];
            const int c = i % colunas, r = i / colunas;
            if (c < colunas - 1) {
                EXPECT_EQ(p.LadoDireito, m.Partes[static_cast<size_t>(i + 1)].LadoEsquerdo);
                EXPECT_TRUE(p.LadoDireito >= 1 && p.LadoDireito <= 40);
            } else {
                EXPECT_EQ(p.LadoDireito, 0);
            }
            if (r < linhas - 1) {
                EXPECT_EQ(p.LadoInferior, m.Partes[static_cast<size_t>(i + colunas)].LadoSuperior);
                EXPECT_TRUE(p.LadoInferior >= 1 && p.LadoInferior <= 40);
            } else {
                EXPECT_EQ(p.LadoInferior, 0);
            }
        }
        for (int i = n; i < MaximoPartes; ++i) EXPECT_EQ(m.Partes[static_cast<size_t>(i)], Parte{});
    }
}

TEST(DazovePartes, RandomDealsTileTheGridExactly) {
    plat::testing::FakeServices fakes;
    for (const auto& [colunas, linhas, pequenas] : {std::tuple{2, 2, false}, {6, 6, false}, {9, 9, true}}) {
        for (int rodada = 0; rodada < 3; ++rodada) {
            SCOPED_TRACE(testing::Message() << colunas << " x " << linhas << " deal " << rodada);
            DazoveModulo m = Modulo(colunas, linhas, pequenas);
            CriarPartes(m, fakes.random, static_cast<float>(1000 + rodada));
            EsperarMosaico(m);
        }
    }
}

TEST(DazovePartes, EveryShapeTilesOnAHorizontalAndAVerticalEdge) {
    // Two pieces side by side and two stacked, every dealt shape on the edge between them, in both sizes.
    for (const bool pequenas : {false, true}) {
        for (int s = 1; s <= FormatosSorteados; ++s) {
            SCOPED_TRACE(testing::Message() << "shape " << s << (pequenas ? " small" : " big"));
            DazoveModulo lado = Modulo(2, 1, pequenas);
            lado.Partes[0] = Parte{0, 0, static_cast<std::int16_t>(s), 0, 0, 0, 0};
            lado.Partes[1] = Parte{0, 0, 0, static_cast<std::int16_t>(s), 1, 0, 0};
            EsperarMosaico(lado);
            DazoveModulo pilha = Modulo(1, 2, pequenas);
            pilha.Partes[0] = Parte{0, static_cast<std::int16_t>(s), 0, 0, 0, 0, 0};
            pilha.Partes[1] = Parte{static_cast<std::int16_t>(s), 0, 0, 0, 0, 1, 0};
            EsperarMosaico(pilha);
        }
    }
}

TEST(DazovePartes, ShapesMeetAtACornerWithoutGapOrOverlap) {
    // The four edges around one inner corner, every pairing of a horizontal and a vertical group.
    for (const bool pequenas : {false, true}) {
        for (int a = 1; a <= FormatosSorteados; a += 1) {
            for (int b = 1; b <= FormatosSorteados; b += 3) {
                SCOPED_TRACE(testing::Message() << a << " and " << b << (pequenas ? " small" : " big"));
                DazoveModulo m = Modulo(2, 2, pequenas);
                const auto sa = static_cast<std::int16_t>(a), sb = static_cast<std::int16_t>(b);
                const auto sc = static_cast<std::int16_t>((a + 17) % 40 + 1), sd = static_cast<std::int16_t>((b + 5) % 40 + 1);
                m.Partes[0] = Parte{0, sa, sb, 0, 0, 0, 0};
                m.Partes[1] = Parte{0, sc, 0, sb, 1, 0, 0};
                m.Partes[2] = Parte{sa, 0, sd, 0, 0, 1, 0};
                m.Partes[3] = Parte{sc, 0, 0, sd, 1, 1, 0};
                EsperarMosaico(m);
            }
        }
    }
}
