// The ".cpe" saved game: its bytes, a game written and read back, and every way a file is refused.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>

#include "controls/Contato.h"
#include "platform/Cp1252.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "wordsearch/ArquivoCPE.h"
#include "wordsearch/GeradorCP.h"
#include "wordsearch/tests/JogoExemplo.h"

using namespace ruvuzeze;
using plat::Variant;
using teste::JogoExemplo;

namespace {

const QDateTime Quando(QDate(2024, 5, 17), QTime(9, 5, 7));

QByteArray Bytes(const JogoCPE& jogo, const QString& caminho = "/jogos/partida.cpe") {
    return MontarCPE(jogo, caminho, Quando).Encode();
}

// The elements of a good file with one change made to them.
QByteArray Alterado(const std::function<void(plat::JogoSalvo&)>& mudar) {
    plat::JogoSalvo e = MontarCPE(JogoExemplo(), "/jogos/partida.cpe", Quando);
    mudar(e);
    return e.Encode();
}

QByteArray Texto(const char* latin1) {
    const QByteArray t(latin1);
    QByteArray b;
    b.append('\x08').append('\0').append(static_cast<char>(t.size())).append('\0').append(t);
    return b;
}

// The first word's text claims 65535 bytes.
QByteArray ComprimentoFalso(QByteArray bytes) {
    const qsizetype i = bytes.indexOf(Texto("CASA"));
    bytes[i + 2] = bytes[i + 3] = '\xff';
    return bytes;
}

}  // namespace

TEST(ArquivoCPE, TheFileStartsWithTheSignatureTheDateThePathAndTheGridSize) {
    const QByteArray bytes = Bytes(JogoExemplo(), "/j/a.cpe");
    const QByteArray inicio = Texto("Orlim Quarvenich - Zovu-Zudadore 1.0 ~ 5.0") + Texto("Data: 17/05/2024 - 09:05:07") +
                              Texto("/j/a.cpe") + QByteArray(6, '\0') + Texto("Grande") + QByteArray(4, '\0');
    ASSERT_EQ(bytes.left(inicio.size()).toHex(' '), inicio.toHex(' '));
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("08002a00"));

    // Word 1 follows: its text, six bytes (first column and row, last column and row, direction, length), found.
    QByteArray palavra = Texto("CASA");
    for (const int v : {1, 1, 4, 1, 1, 4}) palavra.append('\x11').append('\0').append(static_cast<char>(v));
    palavra.append(QByteArray::fromHex("0b000000"));
    EXPECT_EQ(bytes.mid(inicio.size(), palavra.size()).toHex(' '), palavra.toHex(' '));

    // The end, read backwards: 91 empty elements, six contact texts, True, difficulty, found count, elapsed
    // seconds, then the grid's last cells (column 22, rows 24 and 25).
    QByteArray contatos;
    for (const QLatin1String c : {ctl::Contato::Fabricante, ctl::Contato::Email, ctl::Contato::Web,
                                  ctl::Contato::Telefone, ctl::Contato::Telefone, ctl::Contato::Telefone})
        contatos += Texto((" " + QByteArray(c.data(), c.size()) + " ").constData());
    float decorridos = 690;
    QByteArray fim = QByteArray::fromHex("1100") + char(JogoExemplo().GradeCP(22, 24)) + QByteArray::fromHex("1100") +
                     char(JogoExemplo().GradeCP(22, 25)) + QByteArray::fromHex("0400") +
                     QByteArray(reinterpret_cast<const char*>(&decorridos), 4) + QByteArray::fromHex("110002110002") +
                     QByteArray::fromHex("0b00ffff") + contatos + QByteArray(182, '\0');
    EXPECT_EQ(bytes.right(fim.size()).toHex(' '), fim.toHex(' '));
    EXPECT_EQ(JogoExemplo().GradeCP(22, 25), 'F') << "the first letter of word 30";
}

TEST(ArquivoCPE, AGameComesBackAsItWasWritten) {
    for (const JogoCPE& jogo : {JogoExemplo(), teste::JogoExemploPequeno()}) {
        const LeituraCPE leitura = DecodificarCPE(Bytes(jogo));
        ASSERT_EQ(leitura.resultado, ResultadoLeituraCPE::Carregado);
        EXPECT_TRUE(*leitura.jogo == jogo);
    }
    // Accented letters travel as their code-page bytes.
    EXPECT_TRUE(Bytes(JogoExemplo()).contains(Texto("\xc1RVORE")));
}

TEST(ArquivoCPE, TheModuleGivesAndTakesTheGameWithItsClock) {
    CPmodulo modulo;
    InstalarJogoCPE(modulo, JogoExemplo(), 1000);
    EXPECT_EQ(modulo.TempoInicial, 310);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_TRUE(modulo.GradeGrande);
    EXPECT_EQ(modulo.RuvuzezeCP(9).Palavra, "ÁRVORE");
    EXPECT_EQ(modulo.GradeCP(1, 9), 0xC1);
    // Five more minutes played, and the fraction of a second is not counted.
    EXPECT_EQ(JogoAtualCPE(modulo, 1300.75f).SegundosDecorridos, 990);
    JogoCPE esperado = JogoExemplo();
    esperado.SegundosDecorridos = 990;
    EXPECT_TRUE(JogoAtualCPE(modulo, 1300.75f) == esperado);
    // A game that began before midnight and is saved after it counts on into the next day.
    modulo.TempoInicial = 86000;
    EXPECT_EQ(JogoAtualCPE(modulo, 100).SegundosDecorridos, 500);
}

TEST(ArquivoCPE, OlderFilesAndOtherNamesOpenAlike) {
    // A missing grid size is the big grid; any other text than "Grande" the small one.
    const auto tamanho = [](const Variant& v) { return Alterado([&](plat::JogoSalvo& e) { e(7) = v; }); };
    EXPECT_TRUE(DecodificarCPE(tamanho(Variant())).jogo->GradeGrande);
    EXPECT_FALSE(DecodificarCPE(tamanho(Variant::Text("grande"))).jogo.has_value()) << "small, and words lie outside it";
    // Only the first 36 characters of the signature count, and the other elements are not looked at.
    const QByteArray antigo = Alterado([](plat::JogoSalvo& e) {
        e(1) = Variant::Text("Orlim Quarvenich - Zovu-Zudadore 1.0");
        e(3) = Variant();
        e(803) = Variant::Byte(0);
        e(900) = Variant::Text("resto");
    });
    EXPECT_EQ(DecodificarCPE(antigo).resultado, ResultadoLeituraCPE::Carregado);
    // Bytes after the 900th element are ignored.
    EXPECT_EQ(DecodificarCPE(Bytes(JogoExemplo()) + "lixo").resultado, ResultadoLeituraCPE::Carregado);
    // Elapsed seconds saved negative, across midnight, count on by a day.
    const QByteArray negativo = Alterado([](plat::JogoSalvo& e) { e(800) = Variant::Single(-100); });
    EXPECT_EQ(DecodificarCPE(negativo).jogo->SegundosDecorridos, 86300);
}

TEST(ArquivoCPE, FilesOfAnotherKindAreInvalidAndDamagedOnesAreRefused) {
    using R = ResultadoLeituraCPE;
    const QByteArray bom = Bytes(JogoExemplo());
    const auto palavra = [](int n, int campo, const Variant& v) {
        return Alterado([=](plat::JogoSalvo& e) { e(10 + 8 * (n - 1) + campo) = v; });
    };
    const struct {
        const char* caso;
        QByteArray bytes;
        R esperado;
    } casos[] = {
        {"a crossword game", Alterado([](plat::JogoSalvo& e) { e(1) = Variant::Text("Orlim Quarvenich - Zedizovo-Deruvuru 8.0"); }),
         R::AssinaturaInvalida},
        {"another letter case", Alterado([](plat::JogoSalvo& e) { e(1) = Variant::Text("orlim Quarvenich - Zovu-Zudadore 1.0"); }),
         R::AssinaturaInvalida},
        {"a short file", bom.left(30), R::AssinaturaInvalida},
        {"an empty file", QByteArray(), R::AssinaturaInvalida},
        {"a truncated file", bom.left(bom.size() / 2), R::Danificado},
        {"a text's length past the end", ComprimentoFalso(bom), R::Danificado},
        {"an unknown type code", Alterado([](plat::JogoSalvo& e) { e(400) = Variant::Integer(3); }), R::Danificado},
        {"a text where a byte is wanted", palavra(5, 1, Variant::Text("1")), R::Danificado},
        {"a text where a grid byte is wanted", Alterado([](plat::JogoSalvo& e) { e(250) = Variant::Text("A"); }), R::Danificado},
        {"a byte where the found flag is wanted", palavra(5, 7, Variant::Byte(1)), R::Danificado},
        {"a byte where the word is wanted", palavra(5, 0, Variant::Byte(1)), R::Danificado},
        {"direction 9", palavra(5, 5, Variant::Byte(9)), R::Danificado},
        {"direction 0", palavra(5, 5, Variant::Byte(0)), R::Danificado},
        {"a word off the board", palavra(1, 1, Variant::Byte(0)), R::Danificado},
        {"a last cell off the board", palavra(26, 3, Variant::Byte(23)), R::Danificado},
        {"a last cell off the word's line", palavra(2, 4, Variant::Byte(3)), R::Danificado},
        {"a length that is not the word's", palavra(2, 6, Variant::Byte(5)), R::Danificado},
        // Row 9 holds word 9, "ÁRVORE", from column 1; column c's 25 rows start at element 250 + 25 (c - 1).
        {"a grid letter under a word changed", Alterado([](plat::JogoSalvo& e) { e(250 + 25 * 2 + 8) = Variant::Byte('X'); }),
         R::Danificado},
        {"an accented letter stored unaccented", Alterado([](plat::JogoSalvo& e) { e(250 + 8) = Variant::Byte('A'); }),
         R::Danificado},
        {"the word's text changed, its cells not", palavra(9, 0, Variant::Text("ARVORE")), R::Danificado},
        {"an empty word", Alterado([](plat::JogoSalvo& e) {
             e(10) = Variant::Text("");
             e(16) = Variant::Byte(0);
             e(13) = Variant::Byte(1);
         }),
         R::Danificado},
        {"the big grid's words on the small grid", Alterado([](plat::JogoSalvo& e) { e(7) = Variant::Text("Pequeno"); }),
         R::Danificado},
        {"a found count that disagrees", Alterado([](plat::JogoSalvo& e) { e(801) = Variant::Byte(3); }), R::Danificado},
        {"difficulty 0", Alterado([](plat::JogoSalvo& e) { e(802) = Variant::Byte(0); }), R::Danificado},
        {"difficulty 4", Alterado([](plat::JogoSalvo& e) { e(802) = Variant::Byte(4); }), R::Danificado},
        {"an elapsed time that is not a number",
         Alterado([](plat::JogoSalvo& e) { e(800) = Variant::Single(std::numeric_limits<float>::quiet_NaN()); }), R::Danificado},
        {"an endless elapsed time",
         Alterado([](plat::JogoSalvo& e) { e(800) = Variant::Single(std::numeric_limits<float>::infinity()); }), R::Danificado},
        {"an elapsed time of a year", Alterado([](plat::JogoSalvo& e) { e(800) = Variant::Single(3.2e7f); }), R::Danificado},
        {"a byte where the elapsed time is wanted", Alterado([](plat::JogoSalvo& e) { e(800) = Variant::Byte(5); }),
         R::Danificado},
    };
    for (const auto& c : casos) {
        const LeituraCPE leitura = DecodificarCPE(c.bytes);
        EXPECT_EQ(leitura.resultado, c.esperado) << c.caso;
        EXPECT_FALSE(leitura.jogo.has_value()) << c.caso;
    }
}

TEST(ArquivoCPE, FilesAreReadFromDiskWithTheSameChecks) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString bom = pasta.filePath("bom.cp2");
    plat::testing::WriteBytes(bom, Bytes(JogoExemplo()));
    EXPECT_TRUE(*LerArquivoCPE(bom).jogo == JogoExemplo());
    const QString curto = pasta.filePath("curto.cpe");
    plat::testing::WriteBytes(curto, Bytes(JogoExemplo()).left(500));
    EXPECT_EQ(LerArquivoCPE(curto).resultado, ResultadoLeituraCPE::Danificado);
    EXPECT_EQ(LerArquivoCPE(pasta.filePath("nenhum.cpe")).resultado, ResultadoLeituraCPE::Danificado);
    EXPECT_EQ(LerArquivoCPE(pasta.path()).resultado, ResultadoLeituraCPE::Danificado) << "a folder";
}

TEST(ArquivoCPE, EveryPuzzleTheGeneratorMakesIsAccepted) {
    plat::testing::FakeServices fakes;
    struct Pool : AcompanhamentoCP {
        // Lower case and blanks round a word, as a word file may hold them.
        QStringList LerPalavras() override {
            return teste::PalavrasExemplo() + QStringList{"BANANA", "ÇÃO", "CÉU", " maçã "};
        }
    } pool;
    for (const bool grande : {true, false})
        for (int direcao = 0; direcao <= 8; ++direcao) {
            const int nivel = direcao == 0 ? 3 : 1 + direcao % 3;
            SCOPED_TRACE(testing::Message() << grande << " " << direcao);
            const ResultadoGeradorCP r = GerarCP({nivel, grande, direcao}, fakes.random, fakes.clock, pool);
            ASSERT_EQ(r.fim, FimGeradorCP::Pronto);
            JogoCPE jogo;
            jogo.RuvuzezeCP = r.puzzle.RuvuzezeCP;
            jogo.GradeCP = r.puzzle.GradeCP;
            jogo.GradeGrande = grande;
            jogo.Dificuldade = static_cast<std::uint8_t>(nivel);
            const LeituraCPE leitura = DecodificarCPE(Bytes(jogo));
            ASSERT_EQ(leitura.resultado, ResultadoLeituraCPE::Carregado) << grande << nivel;
            EXPECT_TRUE(leitura.jogo->RuvuzezeCP == jogo.RuvuzezeCP);
        }
}
