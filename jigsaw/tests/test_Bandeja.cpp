// The tray's order, layout and scroll range, the snap test, the clock and the texts, without a window.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "jigsaw/Bandeja.h"
#include "jigsaw/ConfiguracaoDazove.h"
#include "jigsaw/ModuloDazove.h"
#include "testing/Fakes.h"

using namespace dazove;

namespace {

// A 6 x 4 big-piece board at (260, 40), every piece in the tray in board order.
DazoveModulo Tabuleiro(int colunas = 6, int linhas = 4, bool pequenas = false) {
    DazoveModulo m;
    m.Geo = GeometriaDasPartes(pequenas);
    m.Colunas = static_cast<std::int16_t>(colunas);
    m.Linhas = static_cast<std::int16_t>(linhas);
    m.EsquerdaTabuleiro = 260;
    m.TopoTabuleiro = 40;
    m.ListaRolagem.fill(-1);
    for (int i = 0; i < colunas * linhas; ++i) {
        m.Partes[size_t(i)].Coluna = std::int16_t(i % colunas);
        m.Partes[size_t(i)].Linha = std::int16_t(i / colunas);
        m.ListaRolagem[size_t(i)] = std::int16_t(i);
    }
    m.PartesNaRolagem = std::int16_t(colunas * linhas);
    return m;
}

}  // namespace

TEST(Bandeja, RemovingSlotZeroMovesEveryoneUp) {
    DazoveModulo m = Tabuleiro();
    m.ListaRolagem[0] = -1;
    EXPECT_EQ(CompactarRolagem(m), 23);
    EXPECT_EQ(m.PartesNaRolagem, 23);
    for (int s = 0; s < 23; ++s) EXPECT_EQ(m.ListaRolagem[size_t(s)], s + 1);
    EXPECT_EQ(m.ListaRolagem[23], -1);
}

TEST(Bandeja, CompactionKeepsInsideTheArrayWithEveryPiece) {
    DazoveModulo m = Tabuleiro(9, 9, true);
    m.ListaRolagem[80] = -1;
    EXPECT_EQ(CompactarRolagem(m), 80);
    EXPECT_EQ(m.ListaRolagem[79], 79);
    EXPECT_EQ(m.ListaRolagem[80], -1);
    m.ListaRolagem[40] = -1;
    EXPECT_EQ(CompactarRolagem(m), 79);
    EXPECT_EQ(m.ListaRolagem[40], 41);
}

TEST(Bandeja, ScrollRangeByPieceSize) {
    const Geometria grande = GeometriaDasPartes(false), pequena = GeometriaDasPartes(true);
    EXPECT_EQ(PartesVisiveis(grande), 8);
    EXPECT_EQ(PartesVisiveis(pequena), 15);
    EXPECT_EQ(MaximoRolagem(9, grande), 1);
    EXPECT_EQ(MaximoRolagem(24, grande), 8);
    EXPECT_EQ(MaximoRolagem(16, pequena), 1);
}

TEST(Bandeja, LayoutPlacesTheRowsShown) {
    DazoveModulo m = Tabuleiro();
    const auto lugares = LayoutRolagem(m, 0);
    ASSERT_EQ(lugares.size(), 8u);
    const int xs[] = {12, 100}, ys[] = {11, 110, 209, 308};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(lugares[i].slot, int(i));
        EXPECT_EQ(lugares[i].posicao, QPoint(xs[i % 2], ys[i / 2]));
    }
    const auto fim = LayoutRolagem(m, 9);
    ASSERT_EQ(fim.size(), 6u);
    EXPECT_EQ(fim[0].parte, 18);
    EXPECT_EQ(fim[0].posicao, QPoint(12, 11));

    DazoveModulo p = Tabuleiro(9, 9, true);
    const auto pequenas = LayoutRolagem(p, 0);
    ASSERT_EQ(pequenas.size(), 15u);
    EXPECT_EQ(pequenas[14].posicao, QPoint(140, 347));
}

TEST(Bandeja, SnapTest) {
    struct Caso {
        const char* nome;
        int dx, dy;
        std::vector<int> colocadas;
        int parte;
        bool encaixa;
    };
    // Piece 7 is column 1, row 1; piece 0 the corner.
    const std::vector<Caso> casos = {
        {"20 right and above", 20, -20, {1}, 7, true},
        {"21 right", 21, 0, {1}, 7, false},
        {"21 above", 0, -21, {1}, 7, false},
        {"20 left and below", -20, 20, {8}, 7, true},
        {"only a diagonal neighbour", 0, 0, {14}, 7, true},
        {"no neighbour placed", 0, 0, {3, 20}, 7, false},
        {"corner, right neighbour", 0, 0, {1}, 0, true},
        {"corner, clipped block does not wrap", 0, 0, {5}, 0, false},
        {"last column does not reach the next row", 0, 0, {6}, 5, false},
        {"last piece, diagonal", 0, 0, {16}, 23, true},
    };
    for (const Caso& c : casos) {
        DazoveModulo m = Tabuleiro();
        m.PartesIniciais = 0;
        for (int i : c.colocadas) m.Partes[size_t(i)].Encaixada = -1;
        const QPoint lugar = LugarDaParte(m, c.parte);
        EXPECT_EQ(VerificarEncaixe(m, c.parte, lugar + QPoint(c.dx, c.dy)), c.encaixa) << c.nome;
    }
    DazoveModulo inicio = Tabuleiro();
    inicio.PartesIniciais = 1;
    EXPECT_TRUE(VerificarEncaixe(inicio, 7, QPoint(0, 0)));
}

TEST(Bandeja, Relogio) {
    const std::pair<int, const char*> casos[] = {{0, "00:00:00"},      {59, "00:00:59"},  {60, "00:01:00"},
                                                 {3600, "01:00:00"},   {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [s, texto] : casos) EXPECT_EQ(SegundosParaHora(s), QString::fromLatin1(texto)) << s;
    EXPECT_EQ(SegundosDe(1500), 2);
    EXPECT_EQ(SegundosDe(2500), 2);
    EXPECT_EQ(SegundosDe(2499), 2);
    // Past the 24.8 days a signed 32-bit millisecond count holds.
    EXPECT_EQ(SegundosDe(3'000'000'000'000LL), 3'000'000'000LL);
}

TEST(Bandeja, Textos) {
    struct Caso {
        int dificuldade, partes;
        const char* texto;
    };
    const Caso casos[] = {
        {1, 3, "Selecione três peças para iniciar o jogo!"},
        {1, 2, "Selecione a penúltima peça para iniciar o jogo!"},
        {1, 1, "Selecione a última peça para iniciar o jogo!"},
        {1, 4, ""},
        {2, 2, "Selecione duas peças para iniciar o jogo!"},
        {2, 1, "Selecione a última peça para iniciar o jogo!"},
        {2, 3, ""},
        {3, 1, "Selecione uma peça para iniciar o jogo!"},
        {3, 0, ""},
        {2, 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoPartesIniciais(c.dificuldade, c.partes), QString::fromUtf8(c.texto)) << c.dificuldade << c.partes;
    EXPECT_EQ(RotuloTabuleiro(1, 4, 3), QStringLiteral("Fácil - 12 peças - 4 x 3"));
    EXPECT_EQ(RotuloTabuleiro(2, 6, 4), QStringLiteral("Médio - 24 peças - 6 x 4"));
    EXPECT_EQ(RotuloTabuleiro(3, 9, 9), QStringLiteral("Difícil - 81 peças - 9 x 9"));
}

TEST(Bandeja, SorteioESons) {
    EXPECT_EQ(SortearFigura(0.999f, 3), 0);
    EXPECT_EQ(SortearFigura(0.0f, 3), 0);
    EXPECT_EQ(SortearFigura(0.0034f, 3), 1);
    EXPECT_EQ(SortearFigura(0.0066f, 3), 2);
    EXPECT_EQ(SomFinal(0.0f), 1);
    EXPECT_EQ(SomFinal(0.1f), 2);
    EXPECT_EQ(SomFinal(0.25f), 1);  // 2.5 rounds to 2
}

TEST(Bandeja, AreaDoJogoOnePixelOutsideTheCells) {
    DazoveModulo m = Tabuleiro();
    const QRect a = AreaDoJogo(m);
    EXPECT_EQ(a.left(), 260 + 25 - 2);
    EXPECT_EQ(a.top(), 40 + 25 - 2);
    EXPECT_EQ(a.right(), 260 + 25 - 1 + 6 * 64);
    EXPECT_EQ(a.bottom(), 40 + 25 - 1 + 4 * 64);
}

TEST(Bandeja, Preview) {
    EXPECT_EQ(ClientePreview(2, 6), QSize(129, 152));
    EXPECT_EQ(ClientePreview(6, 2), QSize(152, 65));
    EXPECT_EQ(OrigemMiniatura(QSize(129, 152), 2, 6), QPoint(40, 4));  // 40.5 to even
    EXPECT_EQ(PosicaoPreview(5000, 72, QSize(1024, 768)), QPoint(56, 72));
    EXPECT_EQ(PosicaoPreview(992, 736, QSize(1024, 768)), QPoint(992, 736));
    EXPECT_EQ(PosicaoPreview(993, 737, QSize(1024, 768)), QPoint(56, 72));
    EXPECT_EQ(PosicaoPreview(-300, -20, QSize(1024, 768)), QPoint(-300, -20));
}

TEST(Configuracao, FirstStartDefaults) {
    plat::testing::FakeServices fakes;
    DazoveModulo m;
    m.Dificuldade = 9;
    m.Pequenas = true;
    m.Adaptar = false;
    m.BorderColor = 1;
    m.PreviewTop = m.PreviewLeft = 0;
    LerCFG(m);
    EXPECT_EQ(m.Dificuldade, 2);
    EXPECT_FALSE(m.Pequenas);
    EXPECT_TRUE(m.Adaptar);
    EXPECT_EQ(m.BorderColor, 8388608);
    EXPECT_EQ(m.PreviewLeft, 56);
    EXPECT_EQ(m.PreviewTop, 72);
}

TEST(Configuracao, RoundTripAndBadValues) {
    plat::testing::FakeServices fakes;
    DazoveModulo m;
    m.Dificuldade = 3;
    m.Pequenas = true;
    m.Adaptar = false;
    m.BorderColor = 255;
    m.PreviewTop = 300;
    m.PreviewLeft = -40;
    ASSERT_TRUE(SalvarCFG(m));
    const QString app = QStringLiteral("Zambrix Zoz"), sec = QStringLiteral("Redeze-Deriru 3.0");
    EXPECT_EQ(fakes.settings.Stored(app, sec, "Pequenas"), QStringLiteral("True"));
    EXPECT_EQ(fakes.settings.Stored(app, sec, "Adaptar"), QStringLiteral("False"));
    EXPECT_EQ(fakes.settings.Stored(app, sec, "BorderColor"), QStringLiteral("255"));
    DazoveModulo lido;
    LerCFG(lido);
    EXPECT_EQ(lido.Dificuldade, 3);
    EXPECT_TRUE(lido.Pequenas);
    EXPECT_FALSE(lido.Adaptar);
    EXPECT_EQ(lido.BorderColor, 255);
    EXPECT_EQ(lido.PreviewTop, 300);
    EXPECT_EQ(lido.PreviewLeft, -40);

    const std::pair<const char*, const char*> ruins[] = {
        {"Dificuldade", "abc"}, {"Dificuldade", "5"}, {"BorderColor", "-1"}, {"BorderColor", "16777216"},
        {"Pequenas", "talvez"}, {"PreviewTop", "1e12"}};
    for (const auto& [chave, valor] : ruins) {
        plat::testing::FakeServices f;
        f.settings.SaveSetting(app, sec, chave, valor);
        DazoveModulo r;
        r.Pequenas = true;
        LerCFG(r);
        EXPECT_EQ(r.Dificuldade, 2) << chave;
        EXPECT_EQ(r.BorderColor, 8388608) << chave;
        EXPECT_FALSE(r.Pequenas) << chave;
        EXPECT_EQ(r.PreviewTop, 72) << chave;
        EXPECT_FALSE(f.exit.ended);
    }
    fakes.settings.failWrites = true;
    EXPECT_FALSE(SalvarCFG(m));
}

TEST(ModuloDazove, TemporaryFolderAndLongNames) {
    plat::testing::FakeServices fakes;
    EXPECT_EQ(PastaTemporaria(), fakes.shell.TempFolder() + "/");
    QDir().mkpath(fakes.shell.Root() + "/Jogos Salvos");
    QFile(fakes.shell.Root() + "/Jogos Salvos/Praia.qce").open(QIODevice::WriteOnly);
    EXPECT_EQ(NomeLongo(fakes.shell.Root() + "/jogos salvos/Praia.qce"), fakes.shell.Root() + "/Jogos Salvos/Praia.qce");
}
