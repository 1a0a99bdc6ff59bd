// The ".tsy" saved game without a window: the round trip, the bytes of the layout, the files refused and the
// finished or given-up games that must still open.
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "blockpuzzle/ArquivoTSY.h"
#include "blockpuzzle/tests/PartidaTSY.h"
#include "testing/FileHelpers.h"

using namespace tessalyne;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

const QDateTime Quando(QDate(2024, 3, 9), QTime(14, 5, 7));

// The element of Montagem(c, r); GradePartes(c, r) follows it.
int ElementoMontagem(int c, int r) { return 10 + 16 * (c - 1) + 2 * (r - 1); }

// A piece of the solution drawn from its anchor (c, r) into the board's grids.
void RegistrarPecaEm(JogoTSY& j, int codigo, int c, int r) {
    for (const CelulaPeca& p : CelulasDaPeca(codigo - 1, codigo == 6 ? c - 1 : c, r)) {
        j.Montagem[I(p.c)][I(p.r)] = static_cast<std::uint8_t>(codigo);
        j.GradePartes[I(p.c)][I(p.r)] = static_cast<std::uint8_t>(p.parte);
    }
}

class ArquivoTSY : public ::testing::Test {
protected:
    void SetUp() override {
        teste::MontarPartida(m, fakes);
        m.TempoInicial = Relogio() - 123.25;
        jogo = JogoAtual(m, Relogio());
    }
    QByteArray Bytes(const std::function<void(plat::JogoSalvo&)>& mudar = {}) const {
        plat::JogoSalvo e = MontarTSY(jogo, QString(), Quando);
        if (mudar) mudar(e);
        return e.Encode();
    }

    plat::testing::FakeServices fakes;
    ModTessalyne m;
    JogoTSY jogo;
};

TEST_F(ArquivoTSY, AGameInPlayComesBackEqualAndItsClockGoesOn) {
    ASSERT_NE(m.ColunasTravadas[9], 0);
    EXPECT_FLOAT_EQ(jogo.SegundosDecorridos, 123.25f);
    const LeituraTSY lido = DecodificarTSY(Bytes());
    ASSERT_EQ(lido.resultado, ResultadoLeituraTSY::Carregado);
    ASSERT_TRUE(lido.jogo);
    EXPECT_EQ(*lido.jogo, jogo);

    ModTessalyne outro;
    fakes.clock.Advance(5000);
    InstalarJogo(outro, *lido.jogo, Relogio());
    EXPECT_EQ(outro.Montagem, m.Montagem);
    EXPECT_EQ(outro.PecasRestantes, m.PecasRestantes);
    EXPECT_EQ(outro.LinhasTravadas, m.LinhasTravadas);
    EXPECT_EQ(outro.OrdemSimbolos, m.OrdemSimbolos);
    EXPECT_FALSE(outro.RotacaoLivre);
    EXPECT_NEAR(Relogio() - outro.TempoInicial, 123.25, 1e-3);
    fakes.clock.Advance(2000);
    EXPECT_NEAR(Relogio() - outro.TempoInicial, 125.25, 1e-3);
}

TEST_F(ArquivoTSY, TheBytesFollowTheLayout) {
    const QByteArray b = Bytes();
    auto u16 = [&](int at) { return static_cast<int>(static_cast<std::uint8_t>(b[at])) | static_cast<std::uint8_t>(b[at + 1]) << 8; };
    auto byteEm = [&](int at) { return static_cast<int>(static_cast<std::uint8_t>(b[at + 2])); };
    // 1: the signature; 2: the date; 3: the empty path; 4 to 9 empty.
    EXPECT_EQ(u16(0), plat::vbString);
    EXPECT_EQ(u16(2), 32);
    EXPECT_EQ(b.mid(4, 32), QByteArray(AssinaturaTSY));
    EXPECT_EQ(b.mid(40, 27), QByteArray("Data: 09/03/2024 - 14:05:07"));
    EXPECT_EQ(u16(67), plat::vbString);
    EXPECT_EQ(u16(69), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(u16(71 + 2 * i), plat::vbEmpty);
    // 10 and 11: Montagem(1, 1) and GradePartes(1, 1); 122: Solucao(1, 1); 178: ClassesRestantes(1).
    EXPECT_EQ(u16(83), plat::vbByte);
    EXPECT_EQ(byteEm(83), m.Montagem[1][1]);
    EXPECT_EQ(byteEm(86), m.GradePartes[1][1]);
    EXPECT_EQ(byteEm(83 + 3 * 3), m.GradePartes[1][2]);  // value 13
    EXPECT_EQ(byteEm(83 + 3 * 16), m.Montagem[2][1]);   // value 26
    EXPECT_EQ(byteEm(419), m.Solucao[1][1]);
    EXPECT_EQ(byteEm(419 + 3 * 9), m.Solucao[2][2]);  // value 131
    EXPECT_EQ(byteEm(587), m.ClassesRestantes[1]);
    EXPECT_EQ(byteEm(587 + 3 * 6 + 3 * 15), m.PecasIniciais[7]);  // value 199
    // 202: ColunasTravadas(1) as an Integer; 220 the elapsed time; 222 TravarPecas as Boolean True.
    EXPECT_EQ(u16(659), plat::vbInteger);
    EXPECT_EQ(u16(661), m.ColunasTravadas[1]);
    EXPECT_EQ(u16(663 + 2), m.LinhasTravadas[1]);
    EXPECT_EQ(u16(731), plat::vbSingle);
    float decorridos = 0;
    std::memcpy(&decorridos, b.constData() + 733, 4);
    EXPECT_FLOAT_EQ(decorridos, 123.25f);
    EXPECT_EQ(byteEm(737), 3);
    EXPECT_EQ(u16(740), plat::vbBoolean);
    EXPECT_EQ(u16(742), 0xFFFF);
    EXPECT_EQ(u16(746), 0);  // RotacaoLivre False
    EXPECT_EQ(byteEm(752), 3);
    // 228: GradeSimbolos(1, 1), and the file ends after GradeSimbolos(7, 8).
    EXPECT_EQ(u16(761), plat::vbByte);
    EXPECT_EQ(byteEm(761), m.GradeSimbolos[1][1]);
    EXPECT_EQ(byteEm(761 + 3 * 55), m.GradeSimbolos[7][8]);
    EXPECT_EQ(b.size(), 761 + 3 * 56);
}

TEST_F(ArquivoTSY, RefusedFiles) {
    using Mudar = std::function<void(plat::JogoSalvo&)>;
    using plat::Variant;
    struct Caso {
        const char* nome;
        std::function<QByteArray()> bytes;
        ResultadoLeituraTSY esperado;
    };
    const auto com = [this](Mudar mudar) { return [this, mudar] { return Bytes(mudar); }; };
    const std::vector<Caso> casos = {
        {"another program's file", [] { return QByteArray("\x08\x00\x20\x00Orlim Quarvenich - Ravazuziv 2.0", 36) + QByteArray(900, '\0'); },
         ResultadoLeituraTSY::AssinaturaInvalida},
        {"a text file", [] { return QByteArray("Lista de compras:\r\narroz, feijao\r\n"); }, ResultadoLeituraTSY::AssinaturaInvalida},
        {"35 bytes", [this] { return Bytes().left(35); }, ResultadoLeituraTSY::AssinaturaInvalida},
        {"truncated", [this] { return Bytes().chopped(4); }, ResultadoLeituraTSY::Danificado},
        {"a wrong type code", com([](plat::JogoSalvo& e) { e(150) = Variant::Integer(1); }), ResultadoLeituraTSY::Danificado},
        {"level 0", com([](plat::JogoSalvo& e) { e(221) = Variant::Byte(0); }), ResultadoLeituraTSY::Danificado},
        {"level 4", com([](plat::JogoSalvo& e) { e(221) = Variant::Byte(4); }), ResultadoLeituraTSY::Danificado},
        {"symbol 4", com([](plat::JogoSalvo& e) { e(228 + 20) = Variant::Byte(4); }), ResultadoLeituraTSY::Danificado},
        {"two equal symbol rows", com([](plat::JogoSalvo& e) { e(227) = Variant::Byte(3); }), ResultadoLeituraTSY::Danificado},
        {"a NaN elapsed time",
         com([](plat::JogoSalvo& e) { e(220) = Variant::Single(std::numeric_limits<float>::quiet_NaN()); }),
         ResultadoLeituraTSY::Danificado},
        {"an incomplete solution", com([](plat::JogoSalvo& e) { e(122 + 10) = Variant::Byte(0); }), ResultadoLeituraTSY::Danificado},
        {"a locked piece off an anchor", com([](plat::JogoSalvo& e) { e(202) = Variant::Integer(8); }),
         ResultadoLeituraTSY::Danificado},
        // GradeSimbolos(3, 5) turned into another symbol: the piece over it could never be placed.
        {"a symbol changed under a piece of the solution",
         com([this](plat::JogoSalvo& e) { e(228 + 20) = Variant::Byte(static_cast<std::uint8_t>(jogo.GradeSimbolos[3][5] % 3 + 1)); }),
         ResultadoLeituraTSY::Danificado},
        {"a cell of the solution without its symbol", com([](plat::JogoSalvo& e) { e(283) = Variant::Byte(0); }),
         ResultadoLeituraTSY::Danificado},
        {"symbols in a puzzle without them", com([](plat::JogoSalvo& e) { e(224) = Variant::Boolean(false); }),
         ResultadoLeituraTSY::Danificado},
    };
    for (const Caso& c : casos) {
        const LeituraTSY lido = DecodificarTSY(c.bytes());
        EXPECT_EQ(lido.resultado, c.esperado) << c.nome;
        EXPECT_FALSE(lido.jogo) << c.nome;
    }

    // The board's own faults: a vertical domino in row 8, a part number that does not fit, one piece over another.
    for (int c = 1; c <= Colunas; ++c) {
        if (m.Montagem[I(c)][8] != 0) continue;
        const auto linha8 = [c](plat::JogoSalvo& e) {
            e(ElementoMontagem(c, 8)) = Variant::Byte(2);
            e(ElementoMontagem(c, 8) + 1) = Variant::Byte(1);
        };
        EXPECT_EQ(DecodificarTSY(Bytes(linha8)).resultado, ResultadoLeituraTSY::Danificado);
        break;
    }
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            if (m.Montagem[I(c)][I(r)] < 2) continue;
            const int parte = m.GradePartes[I(c)][I(r)];
            const auto outraParte = [&](plat::JogoSalvo& e) {
                e(ElementoMontagem(c, r) + 1) = Variant::Byte(static_cast<std::uint8_t>(parte == 4 ? 3 : parte + 1));
            };
            EXPECT_EQ(DecodificarTSY(Bytes(outraParte)).resultado, ResultadoLeituraTSY::Danificado) << c << "," << r;
            c = Colunas + 1;
            break;
        }
    // A monomino recorded where a placed piece already lies, in the cell its anchor does not cover.
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            if (m.Montagem[I(c)][I(r)] < 2 || m.GradePartes[I(c)][I(r)] == 1) continue;
            const auto sobre = [&](plat::JogoSalvo& e) {
                e(ElementoMontagem(c, r)) = Variant::Byte(1);
                e(ElementoMontagem(c, r) + 1) = Variant::Byte(1);
            };
            EXPECT_EQ(DecodificarTSY(Bytes(sobre)).resultado, ResultadoLeituraTSY::Danificado) << c << "," << r;
            c = Colunas + 1;
            break;
        }
}

TEST_F(ArquivoTSY, OddButHarmlessValuesAreRead) {
    using plat::Variant;
    // Any type in the informative values, counters above the board's, a clock that ran backwards.
    const LeituraTSY lido = DecodificarTSY(Bytes([](plat::JogoSalvo& e) {
        e(2) = Variant::Integer(7);
        e(3) = Variant();
        e(5) = Variant::Text(QStringLiteral("nada"));
        e(184) = Variant::Byte(250);
        e(220) = Variant::Single(-40);
    }));
    ASSERT_TRUE(lido.jogo);
    EXPECT_EQ(lido.jogo->PecasRestantes[0], 250);
    EXPECT_EQ(lido.jogo->SegundosDecorridos, 0.0f);
    // No puzzle at all (the hidden key filled the counters on an empty board).
    jogo = JogoTSY{};
    jogo.ClassesRestantes = {0, 12, 24, 48};
    EXPECT_TRUE(DecodificarTSY(Bytes()).jogo);
}

TEST_F(ArquivoTSY, AGivenUpGameOpensVoidedEvenWithAStrayPieceOfThePlayers) {
    // What giving up leaves when the player's pieces are not cleared first: a monomino of the player's drawn over
    // the solution in a cell that holds no anchor of it.
    JogoTSY desistido = jogo;
    desistido.ClassesRestantes = {};
    desistido.PecasRestantes = {};
    desistido.SegundosDecorridos = 50123;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = jogo.Solucao[I(c)][I(r)];
            if (codigo >= 1 && codigo <= 7) RegistrarPecaEm(desistido, codigo, c, r);
        }
    // A finished board is consistent; one with a stray monomino is not, yet opens when voided.
    jogo = desistido;
    ASSERT_TRUE(DecodificarTSY(Bytes()).jogo);
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (desistido.Solucao[I(c)][I(r)] == CodigoOutraCelula && desistido.GradePartes[I(c)][I(r)] != 1) {
                desistido.Montagem[I(c)][I(r)] = 1;
                desistido.GradePartes[I(c)][I(r)] = 1;
                c = Colunas + 1;
                break;
            }
    jogo = desistido;
    const LeituraTSY lido = DecodificarTSY(Bytes());
    ASSERT_TRUE(lido.jogo);
    EXPECT_GT(lido.jogo->SegundosDecorridos, SegundosAnulados);
    // The same board in play, or with its clock running, is refused.
    jogo.SegundosDecorridos = 100;
    EXPECT_EQ(DecodificarTSY(Bytes()).resultado, ResultadoLeituraTSY::Danificado);
    jogo.SegundosDecorridos = 50123;
    jogo.ClassesRestantes[2] = 1;
    EXPECT_EQ(DecodificarTSY(Bytes()).resultado, ResultadoLeituraTSY::Danificado);
}

TEST_F(ArquivoTSY, EveryPuzzleTheGeneratorMakesIsReadInPlayAndGivenUp) {
    // Each level with and without symbols, a few puzzles each, so that dominoes come both ways round.
    int invertidos = 0;
    for (int nivel = 1; nivel <= 3; ++nivel)
        for (const bool simbolos : {true, false})
            for (int vez = 0; vez < 3; ++vez) {
                SCOPED_TRACE(testing::Message() << "nivel " << nivel << " simbolos " << simbolos << " vez " << vez);
                ModTessalyne p;
                Ladrilhamento l;
                ASSERT_TRUE(BuscarLadrilhamento(nivel, fakes.random, fakes.clock, nullptr, l));
                p.Nivel = static_cast<std::uint8_t>(nivel);
                p.TravarPecas = vez != 1;
                p.ExibirSimbolosJogo = simbolos;
                MontarPuzzle(p, l, fakes.random);
                for (int c = 1; c <= Colunas; ++c)
                    for (int r = 1; r <= Linhas; ++r) {
                        const int codigo = p.Solucao[I(c)][I(r)];
                        if ((codigo == 2 || codigo == 3) && p.GradeSimbolos[I(c)][I(r)] == 2) ++invertidos;
                    }
                jogo = JogoAtual(p, Relogio());
                EXPECT_EQ(DecodificarTSY(Bytes()).resultado, ResultadoLeituraTSY::Carregado);
                JogoTSY desistido = jogo;
                desistido.Montagem = desistido.GradePartes = Grade{};
                for (int c = 1; c <= Colunas; ++c)
                    for (int r = 1; r <= Linhas; ++r) {
                        const int codigo = jogo.Solucao[I(c)][I(r)];
                        if (codigo >= 1 && codigo <= 7) RegistrarPecaEm(desistido, codigo, c, r);
                    }
                desistido.ClassesRestantes = {};
                desistido.PecasRestantes = {};
                desistido.SegundosDecorridos = 50000 + 60;
                jogo = desistido;
                EXPECT_EQ(DecodificarTSY(Bytes()).resultado, ResultadoLeituraTSY::Carregado);
            }
    EXPECT_GT(invertidos, 0);
}

TEST_F(ArquivoTSY, TheFileReaderReadsWhatWasWrittenAndCountsAnUnreadableFileAsDamaged) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("jogo.tsy");
    plat::testing::WriteBytes(caminho, Bytes());
    EXPECT_EQ(LerArquivoTSY(caminho).jogo, jogo);
    EXPECT_EQ(LerArquivoTSY(dir.filePath("nenhum.tsy")).resultado, ResultadoLeituraTSY::Danificado);
}

}  // namespace

namespace {

TEST(ArquivoTSYSementes, TheFuzzersSeedsAreWhatTheirNamesSay) {
    // The seeds lie beside the tests, two folders up from their data folder.
    const QString corpus = QDir::cleanPath(qEnvironmentVariable("ZZ_TEST_DATA") + QStringLiteral("/../../fuzz/corpus")) + u'/';
    for (const char* nome : {"em-jogo", "desistido", "monominos"}) {
        const LeituraTSY lido = LerArquivoTSY(corpus + QString::fromLatin1(nome));
        EXPECT_EQ(lido.resultado, ResultadoLeituraTSY::Carregado) << nome;
    }
    EXPECT_EQ(LerArquivoTSY(corpus + QStringLiteral("outro-programa")).resultado, ResultadoLeituraTSY::AssinaturaInvalida);
    const LeituraTSY desistido = LerArquivoTSY(corpus + QStringLiteral("desistido"));
    ASSERT_TRUE(desistido.jogo);
    EXPECT_GT(desistido.jogo->SegundosDecorridos, SegundosAnulados);
}

}  // namespace
